#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built calculator in a real X server of its own (Xvfb): it starts and
shows its window, which soon carries the program's icon for the window
manager, a close request shows the close window, and "Finish" (clicked, or
Return, its default button), closing the close window or Escape in it ends
the program with exit code 0.

Usage: program_test.py PATH-TO-vantorel-calculator
"""
import os
import subprocess
import sys
import time

from session import XClient, start_program, start_xvfb, stop, wait_for_window, \
    window_position, xdotool


def icon_of(display, window):
    """The window's _NET_WM_ICON as a window manager reads it: width,
    height, then the pixels, for each picture; empty while it has none."""
    env = dict(os.environ, DISPLAY=display)
    out = subprocess.run(["xprop", "-id", str(window), "-notype", "32c", "_NET_WM_ICON"],
                         env=env, capture_output=True, text=True, timeout=30).stdout
    if " = " not in out:
        return []
    return [int(value) for value in out.split(" = ", 1)[1].split(",")]


def check_icon(program, display):
    """The main window gets the program's icon, a 48 x 48 picture that is not
    blank, within a few seconds of showing (it is set after the first
    frame)."""
    calculator = start_program(program, display)
    try:
        main = wait_for_window(display, "Vantorel calculator", process=calculator)
        deadline = time.time() + 10
        icon = icon_of(display, main)
        while not icon and time.time() < deadline:
            time.sleep(0.1)
            icon = icon_of(display, main)
        assert icon[:2] == [48, 48], "window icon %r" % icon[:2]
        pixels = icon[2:2 + 48 * 48]
        assert len(pixels) == 48 * 48 and any(pixels), "a blank window icon"
    finally:
        stop(calculator)


def run_case(program, display, finish):
    """finish: "button" clicks Finish, "close" closes the close window as a
    window manager does, "Return" and "Escape" are keys typed into it."""
    calculator = start_program(program, display)
    client = XClient(display)
    try:
        main = wait_for_window(display, "Vantorel calculator", process=calculator)
        client.request_close(main)
        close_window = wait_for_window(display, "Close calculator")
        time.sleep(0.3)
        assert calculator.poll() is None, "closing the main window ended the program"
        # The main window stays.
        wait_for_window(display, "Vantorel calculator", timeout=2)
        # A second close request only brings the close window forward.
        client.request_close(main)
        time.sleep(0.3)
        assert calculator.poll() is None, "a second close ended the program"
        if finish == "button":
            x, y = window_position(display, close_window)
            # The middle of "Finish" (145, 110, 57 x 20) in the client area.
            xdotool(display, "mousemove", str(x + 173), str(y + 120))
            xdotool(display, "click", "--delay", "50", "1")
        elif finish == "close":
            client.request_close(close_window)
        else:
            # The close window has the keyboard focus, on its text.
            xdotool(display, "windowfocus", "--sync", str(close_window))
            time.sleep(0.3)
            xdotool(display, "key", finish)
        code = calculator.wait(timeout=20)
        assert code == 0, "exit code %d" % code
    finally:
        client.close()
        stop(calculator)


def main():
    program = os.path.abspath(sys.argv[1])
    _, display = start_xvfb()
    check_icon(program, display)
    print("the main window carries the program's icon")
    run_case(program, display, "button")
    print("Finish ends the program with exit code 0")
    run_case(program, display, "close")
    print("closing the close window ends the program with exit code 0")
    run_case(program, display, "Return")
    print("Return in the close window ends the program with exit code 0")
    run_case(program, display, "Escape")
    print("Escape in the close window ends the program with exit code 0")


if __name__ == "__main__":
    main()
