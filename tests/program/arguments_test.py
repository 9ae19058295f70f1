#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program takes no command line: started with Qt's own options (or any
other argument) under Xvfb, it shows the same main window, with the same
title, place, size and picture, as when started without arguments. Qt's
environment variables still choose the platform (xcb here).

Usage: arguments_test.py PATH-TO-vantorel-calculator [OUTPUT-FOLDER]
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from program_test import start_xvfb, wait_for_window, xdotool  # noqa: E402
from hidpi_test import rmse  # noqa: E402

TITLE = "Vantorel calculator"

CASES = [
    ("-reverse", ["-reverse"]),
    ("-qwindowtitle", ["-qwindowtitle", "Other"]),
    ("-qwindowgeometry", ["-qwindowgeometry", "400x300+10+10"]),
    ("-platform", ["-platform", "offscreen"]),
    ("-style", ["-style", "fusion"]),
    ("-geometry", ["-geometry", "300x200+50+50"]),
    ("-name", ["-name", "Other"]),
    ("a file name", ["numbers.txt"]),
]


def geometry(display, window):
    _, out = xdotool(display, "getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def visible_titles(display, pattern):
    code, out = xdotool(display, "search", "--onlyvisible", "--name", pattern)
    return out.split() if code == 0 and out else []


def run(program, display, arguments, picture):
    """Starts the program, waits for its main window and returns its
    geometry; the window's picture goes to `picture`."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    calculator = subprocess.Popen([program, *arguments], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    try:
        window = wait_for_window(display, TITLE)
        time.sleep(0.7)
        assert not visible_titles(display, "Other"), "a window took the title from the arguments"
        subprocess.run(["import", "-display", display, "-window", str(window), picture],
                       check=True, timeout=30)
        return geometry(display, window)
    finally:
        calculator.kill()
        calculator.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="arguments-")
    os.makedirs(out, exist_ok=True)
    xvfb, display = start_xvfb()
    failures = []
    try:
        reference = os.path.join(out, "no-arguments.png")
        expected = run(program, display, [], reference)
        print("without arguments: window at %d,%d, %dx%d" % expected)
        for name, arguments in CASES:
            picture = os.path.join(out, name.replace(" ", "-").lstrip("-") + ".png")
            try:
                got = run(program, display, arguments, picture)
            except AssertionError as fault:
                failures.append("%s: %s" % (" ".join(arguments), fault))
                continue
            difference = rmse(reference, picture)
            print("%-32s window at %d,%d, %dx%d; picture difference %.4f"
                  % (" ".join(arguments), *got, difference))
            if got != expected:
                failures.append("%s: window at %d,%d, %dx%d" % (" ".join(arguments), *got))
            if difference > 0.01:
                failures.append("%s: the window looks different" % " ".join(arguments))
    finally:
        xvfb.terminate()
        xvfb.wait()
    assert not failures, "arguments changed the program:\n  " + "\n  ".join(failures)


if __name__ == "__main__":
    main()
