#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""At a scale factor of 2 the main window is twice as large and laid out the
same: screenshots of the real program under Xvfb at scale 1 and 2, the
second scaled down and compared with the first. And on a 1920 x 1080 screen
at scale 2 every window lies wholly on the screen, each at its own place
where that fits and moved just enough where it does not.

Usage: hidpi_test.py PATH-TO-vantorel-calculator [OUTPUT-FOLDER]
"""
import os
import subprocess
import sys
import tempfile
import time

from session import XClient, rmse, screenshot, start_program, start_xvfb, stop, \
    wait_for_window, window_geometry, xdotool


def main_window_at(program, display, scale, path):
    """The main window's picture at the scale factor; its size."""
    calculator = start_program(program, display, QT_SCALE_FACTOR=str(scale),
                               QT_ENABLE_HIGHDPI_SCALING="1")
    try:
        window = wait_for_window(display, "Vantorel calculator", process=calculator)
        time.sleep(0.7)
        geometry = window_geometry(display, window)
        screenshot(display, window, path)
        return geometry[2:]
    finally:
        stop(calculator)


def placement(program, scale=2, screen=(1920, 1080)):
    """The three windows on a screen too small for their places at the
    scale: (x, y, width, height) of each, in screen pixels."""
    xvfb, display = start_xvfb("%dx%dx24" % screen)
    calculator = start_program(program, display, QT_SCALE_FACTOR=str(scale),
                               QT_ENABLE_HIGHDPI_SCALING="1")
    client = XClient(display)
    try:
        main = wait_for_window(display, "Vantorel calculator", process=calculator)
        time.sleep(0.5)
        x, y, width, height = window_geometry(display, main)
        # "Help" at 504, 0 (41 x 38) in the content, below the menu bar.
        menu = height // scale - 493
        xdotool(display, "mousemove", str(x + scale * 524), str(y + scale * (menu + 19)))
        xdotool(display, "click", "--delay", "50", "1")
        help_window = wait_for_window(display, "Help form")
        client.request_close(main)
        close_window = wait_for_window(display, "Close calculator")
        time.sleep(0.5)
        return {"main": (x, y, width, height),
                "help": window_geometry(display, help_window),
                "close": window_geometry(display, close_window)}
    finally:
        client.close()
        stop(calculator)
        stop(xvfb)


def check_placement(program):
    scale, screen_width, screen_height = 2, 1920, 1080
    windows = placement(program, scale, (screen_width, screen_height))
    for name, (x, y, width, height) in windows.items():
        print("%s window at %d,%d, %dx%d" % (name, x, y, width, height))
        assert x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height, \
            "the %s window is not wholly on the screen" % name
    # The main window keeps its left edge and rises just enough.
    x, y, width, height = windows["main"]
    assert x == scale * 207, "the main window left its place sideways"
    assert y + height == screen_height, "the main window moved more than needed"
    # The close window fits where it is.
    assert windows["close"][:2] == (scale * 522, scale * 202), "the close window moved"
    # The help window moves left just enough, and is as tall as the screen.
    x, y, width, height = windows["help"]
    assert x + width == screen_width and y == 0 and height == screen_height, \
        "the help window is not moved just enough"


def main():
    program = os.path.abspath(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="hidpi-")
    os.makedirs(out, exist_ok=True)
    xvfb, display = start_xvfb("2560x1600x24")
    try:
        one = os.path.join(out, "scale1.png")
        two = os.path.join(out, "scale2.png")
        w1, h1 = main_window_at(program, display, 1, one)
        w2, h2 = main_window_at(program, display, 2, two)
    finally:
        stop(xvfb)
    print("scale 1: %dx%d, scale 2: %dx%d" % (w1, h1, w2, h2))
    assert (w2, h2) == (2 * w1, 2 * h1), "the window is not twice as large"
    # Scaled down, the large window must look like the small one: the same
    # controls in the same places (text renders a little differently).
    down = os.path.join(out, "scale2-down.png")
    subprocess.run(["convert", two, "-resize", "%dx%d!" % (w1, h1), down], check=True)
    normalised = rmse(one, down)
    print("difference after scaling down (RMSE, 0..1): %.4f" % normalised)
    assert normalised < 0.08, "layout differs at scale 2"
    # Sharp: the large window has real detail at its own size, not a blown-up
    # copy of the small one (which would differ from its own upscaled
    # downscale by almost nothing).
    blurred = os.path.join(out, "scale2-blurred.png")
    subprocess.run(["convert", down, "-resize", "%dx%d!" % (w2, h2), blurred], check=True)
    detail = rmse(two, blurred)
    print("detail beyond the small window's (RMSE, 0..1): %.4f" % detail)
    assert detail > 0.01, "the large window looks blown up, not drawn at its size"
    check_placement(program)


if __name__ == "__main__":
    main()
