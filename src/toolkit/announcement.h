// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Words for screen readers about what a user action changed elsewhere than
// at the focus: "z 5" after "x + y", spoken without the focus moving.
//
// A screen reader presents text changes of the focused control only, and
// none of a box the user is not in. What it does present is a change of the
// focused control's accessible description, which is how the words are
// given: they become the focused control's description, with a
// description-changed event, until the focus leaves it; then its own
// description comes back (told to the bus after the focus has moved on, so
// it is not spoken).
//
// User actions are the outermost handlers that dispatch() runs: watchers
// registered here hear when one starts and when it has ended (after the
// focus has settled), so that one action gives one announcement, however
// many handlers it runs.
#pragma once

#include "toolkit/dispatch.h"

#include <QString>
#include <optional>

class QObject;

namespace vantorel {

// Gives the words to screen readers through the focused control, as above.
// Does nothing without words, without a focused control, or while no
// screen reader (no accessibility bridge) is active.
void announce(const QString& words);

// Runs `starting` before each outermost handler and `ended` after it, for
// as long as `owner` lives, while a screen reader (an accessibility
// bridge) is active.
void watchUserActions(QObject* owner, Handler starting, Handler ended);

// Tests: whether a screen reader listens is taken as `listening`, not
// from the accessibility bridge; std::nullopt asks the bridge again.
void assumeScreenReader(std::optional<bool> listening);

// Called by dispatch() around the outermost handler, as handlers are: the
// watchers run as part of it.
void userActionStarting();
void userActionEnded();

} // namespace vantorel
