// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The graphical session the program needs. Qt opens its platform (Wayland,
// X11, or the one QT_QPA_PLATFORM names) while QApplication is constructed;
// where none can be opened, Qt ends the program with a core dump and the
// advice to reinstall it. The guard below watches that one step instead:
// Qt's messages are held back while it runs and passed on once a platform
// is open. Should Qt give up and no display server answers where the
// environment points, the program says in one line that it needs a
// graphical session and exits with status 1. Should a display server answer
// (the platform failed for another reason), Qt's own messages are shown,
// and the exit status is 1 all the same. Nothing is probed on the way to a
// working window: the checks run only after Qt has failed.
#pragma once

#include <string>

namespace vantorel {

class SessionGuard {
public:
    SessionGuard();
    // Same as opened() if it has not been called.
    ~SessionGuard();
    SessionGuard(const SessionGuard&) = delete;
    SessionGuard& operator=(const SessionGuard&) = delete;

    // Call once QApplication stands: Qt's held messages go out as usual.
    void opened();

private:
    bool open_ = false;
};

// The line printed when no display server answers: which variables are
// set, and where nothing answered. Empty when a display server answers.
std::string missingSessionMessage();

} // namespace vantorel
