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

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from program_test import XClient, start_xvfb, wait_for_window, xdotool  # noqa: E402


def screenshot(program, display, scale, path):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR=str(scale), QT_ENABLE_HIGHDPI_SCALING="1")
    calculator = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    try:
        window = wait_for_window(display, "Vantorel calculator")
        time.sleep(0.7)
        _, out = xdotool(display, "getwindowgeometry", "--shell", str(window))
        geometry = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        subprocess.run(["import", "-display", display, "-window", str(window), path],
                       check=True, timeout=30)
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    finally:
        calculator.kill()
        calculator.wait()


def geometry_of(display, window):
    _, out = xdotool(display, "getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def placement(program, scale=2, screen=(1920, 1080)):
    """The three windows on a screen too small for their places at the
    scale: (x, y, width, height) of each, in screen pixels."""
    xvfb, display = start_xvfb("%dx%dx24" % screen)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR=str(scale), QT_ENABLE_HIGHDPI_SCALING="1")
    calculator = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    client = XClient(display)
    try:
        main = wait_for_window(display, "Vantorel calculator")
        time.sleep(0.5)
        x, y, width, height = geometry_of(display, main)
        # "Help" at 504, 0 (41 x 38) in the content, below the menu bar.
        menu = height // scale - 493
        xdotool(display, "mousemove", str(x + scale * 524), str(y + scale * (menu + 19)))
        xdotool(display, "click", "--delay", "50", "1")
        help_window = wait_for_window(display, "Help form")
        client.request_close(main)
        close_window = wait_for_window(display, "Close calculator")
        time.sleep(0.5)
        return {"main": (x, y, width, height),
                "help": geometry_of(display, help_window),
                "close": geometry_of(display, close_window)}
    finally:
        client.close()
        calculator.kill()
        calculator.wait()
        xvfb.terminate()
        xvfb.wait()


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


def rmse(a, b):
    """The normalised root-mean-square difference (0..1) of two pictures."""
    result = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split("(")[1].split(")")[0])


def main():
    program = os.path.abspath(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="hidpi-")
    os.makedirs(out, exist_ok=True)
    xvfb, display = start_xvfb("2560x1600x24")
    try:
        one = os.path.join(out, "scale1.png")
        two = os.path.join(out, "scale2.png")
        w1, h1 = screenshot(program, display, 1, one)
        w2, h2 = screenshot(program, display, 2, two)
    finally:
        xvfb.terminate()
        xvfb.wait()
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
