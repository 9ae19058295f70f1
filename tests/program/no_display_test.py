#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built program where no window can be opened. With no display at all
(an environment without DISPLAY and WAYLAND_DISPLAY), or with variables
that point where no display server listens, it prints one line on stderr
saying that it needs a graphical session and exits with status 1: no abort,
no core, no advice to reinstall. Where a display server does answer but
Qt's platform still cannot start (here a platform plugin that does not
exist), Qt's own messages say why, and the status is 1 all the same.

Usage: no_display_test.py PATH-TO-vantorel-calculator
"""
import os
import socket
import subprocess
import sys

from session import private_folder, start_xvfb, stop

NEEDS = "The calculator needs a graphical session: "
SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                     "XDG_SESSION_TYPE")


def x_display_free(number):
    """Whether no X server listens on display `number` (path or abstract)."""
    path = "/tmp/.X11-unix/X%d" % number
    for address in (path, "\0" + path):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            try:
                s.connect(address)
                return False
            except OSError:
                pass
    return True


def run(program, folder, runtime, **settings):
    env = {k: v for k, v in os.environ.items() if k not in SESSION_VARIABLES}
    env["XDG_RUNTIME_DIR"] = runtime
    env.update(settings)
    result = subprocess.run([program], env=env, cwd=folder, capture_output=True, text=True,
                            timeout=30)
    return result.returncode, result.stdout, result.stderr


def main():
    program = os.path.abspath(sys.argv[1])
    folder = private_folder("no-display-")
    runtime = private_folder("runtime-")  # 0700, no compositor in it
    # Far above the numbers that X servers take for themselves (Xvfb
    # -displayfd takes the lowest free one), so none starts there meanwhile.
    nowhere = next(n for n in range(9000, 9999) if x_display_free(n))
    cases = [
        ("no DISPLAY nor WAYLAND_DISPLAY", {},
         "neither DISPLAY nor WAYLAND_DISPLAY is set."),
        ("DISPLAY to no X server", {"DISPLAY": ":%d" % nowhere},
         "no display server answers at DISPLAY=:%d." % nowhere),
        ("DISPLAY to no X server, a Wayland session named",
         {"DISPLAY": ":%d" % nowhere, "XDG_SESSION_TYPE": "wayland"},
         "no display server answers at DISPLAY=:%d." % nowhere),
        ("WAYLAND_DISPLAY to no compositor",
         {"WAYLAND_DISPLAY": "wayland-none"},
         "no display server answers at WAYLAND_DISPLAY=wayland-none."),
        ("both to nothing",
         {"WAYLAND_DISPLAY": "wayland-none", "DISPLAY": ":%d" % nowhere},
         "no display server answers at WAYLAND_DISPLAY=wayland-none or DISPLAY=:%d." % nowhere),
    ]
    failures = []
    for name, settings, reason in cases:
        code, out, err = run(program, folder, runtime, **settings)
        print("%s: status %d, stderr %r" % (name, code, err))
        if code != 1:
            failures.append("%s: status %d, not 1" % (name, code))
        if err != NEEDS + reason + "\n" or out:
            failures.append("%s: printed %r on stderr and %r on stdout" % (name, err, out))

    # A display server answers, the platform fails for another reason.
    xvfb, display = start_xvfb()
    try:
        code, out, err = run(program, folder, runtime, DISPLAY=display,
                             QT_QPA_PLATFORM="nonexistent")
    finally:
        stop(xvfb)
    print("X server there, platform missing: status %d, stderr %r" % (code, err))
    if code != 1:
        failures.append("platform missing: status %d, not 1" % code)
    if NEEDS in err or 'platform plugin "nonexistent"' not in err:
        failures.append("platform missing: stderr %r" % err)

    if os.listdir(folder):
        failures.append("files left where the program ran: %s" % os.listdir(folder))
    os.rmdir(folder)
    os.rmdir(runtime)
    assert not failures, "\n  ".join(["without a display:"] + failures)


if __name__ == "__main__":
    main()
