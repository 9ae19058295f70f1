// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/dispatch.h"

#include "numbers/faults.h"
#include "toolkit/announcement.h"
#include "toolkit/focus_tracking.h"
#include "toolkit/message_box.h"

#include <exception>
#include <new>

namespace vantorel {

namespace {
// Handlers running now: a handler's writes run change handlers inside it.
int running = 0;

void report(const char* message) noexcept {
    resetFloatingPointState();
    try {
        messageSink().showError(QString::fromStdString(errorBoxText(message)));
    } catch (...) {
        // Nothing sensible is left to do if even the box cannot be shown.
    }
}

void run(const Handler& handler) noexcept {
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
} // namespace

bool handlerRunning() noexcept {
    return running > 0;
}

void dispatch(const Handler& handler) noexcept {
    if (!handler)
        return;
    ++running;
    if (running == 1)
        run(userActionStarting);
    run(handler);
    --running;
    if (running == 0) {
        run(settleFocus);
        // What the action changed is told once the focus has settled, on
        // the control that then has it (toolkit/announcement.h).
        ++running;
        run(userActionEnded);
        --running;
    }
}

} // namespace vantorel
