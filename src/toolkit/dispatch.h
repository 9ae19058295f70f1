// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where faults stop: every handler that an event runs is
// called through dispatch(), so no exception crosses into Qt's event loop.
#pragma once

#include <functional>

namespace vantorel {

using Handler = std::function<void()>;

// Runs the handler. A fault that escapes it is shown in the error box (its
// message, with a full stop where its last character sorts after ".") and the
// floating-point state is reset, so the next operation starts clean. When
// the outermost handler has ended, a focus left on a control that can no
// longer hold it moves on (settleFocus() in focus_tracking.h).
void dispatch(const Handler& handler) noexcept;

// True while a handler runs, nested ones included.
bool handlerRunning() noexcept;

} // namespace vantorel
