// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/dispatch.h"

#include "numbers/faults.h"
#include "toolkit/message_box.h"

#include <exception>
#include <new>

namespace vantorel {

namespace {
void report(const char* message) noexcept {
    resetFloatingPointState();
    try {
        messageSink().showError(QString::fromStdString(errorBoxText(message)));
    } catch (...) {
        // Nothing sensible is left to do if even the box cannot be shown.
    }
}
} // namespace

void dispatch(const Handler& handler) noexcept {
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::bad_alloc&) {
        // The library's own text for it means nothing to a user.
        report("Out of memory");
    } catch (const std::exception& fault) {
        report(fault.what());
    } catch (...) {
        report("Unknown fault");
    }
}

} // namespace vantorel
