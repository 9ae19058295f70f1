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
import sys
import tempfile
import time

from session import rmse, screenshot, start_program, start_xvfb, stop, wait_for_window, \
    window_geometry, windows_named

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


def run(program, display, arguments, picture):
    """Starts the program, waits for its main window and returns its
    geometry; the window's picture goes to `picture`."""
    calculator = start_program(program, display, arguments=arguments)
    try:
        window = wait_for_window(display, TITLE, process=calculator)
        time.sleep(0.7)
        assert not windows_named(display, "Other"), "a window took the title from the arguments"
        screenshot(display, window, picture)
        return window_geometry(display, window)
    finally:
        stop(calculator)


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
        stop(xvfb)
    assert not failures, "arguments changed the program:\n  " + "\n  ".join(failures)


if __name__ == "__main__":
    main()
