#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""At a scale factor of 2 the main window is twice as large and laid out the
same: screenshots of the real program under Xvfb at scale 1 and 2, the
second scaled down and compared with the first.

Usage: hidpi_test.py PATH-TO-vantorel-calculator [OUTPUT-FOLDER]
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from program_test import start_xvfb, wait_for_window, xdotool  # noqa: E402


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


if __name__ == "__main__":
    main()
