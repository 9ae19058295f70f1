#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The label boxes read under a desktop's colour scheme, reached the way a
user reaches it: the built program under an X server of its own (Xvfb),
with qt6ct as the platform theme and a dark or a high-contrast scheme. On a
screenshot of the main window at start, the window's background must be
the scheme's (so the scheme is in force), and the text of every label box
must have a contrast of at least 4.5:1 (WCAG 2) against the box's
background, the disabled "<- angle unit" at least 2.5:1. The background is
the most frequent colour inside the box's frame, the text the pixel of the
most contrast to it.

Usage: theme_test.py PROGRAM [OUTPUT-FOLDER]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter

from session import drop_focus, screenshot, start_program, start_xvfb, stop, wait_for_window, \
    window_geometry
from themes import BLACK_ON_WHITE, DARK, WHITE_ON_BLACK, scheme_colours, scheme_environment

SCHEMES = {"dark": DARK, "black on white": BLACK_ON_WHITE, "white on black": WHITE_ON_BLACK}

# The window's client area at scale 1; the menu bar takes the rest.
CLIENT_HEIGHT = 493

# The label boxes in the window's client area: left, top, width, height.
LABELS = {
    "X (Edit5)": (104, 56, 41, 24),
    "Y (Edit4)": (104, 88, 41, 24),
    "transformation (TransfXMemo)": (0, 124, 145, 105),
    "(x,y) operations (Edit3)": (0, 240, 145, 28),
    "result (z) (Edit2)": (0, 288, 145, 28),
    "tracking table (Edit7)": (0, 376, 137, 28),
    "store (s) (Edit8)": (472, 288, 81, 24),
    "keypad hint (Memo1)": (564 + 20, 40 + 8, 89, 65),
}
# Disabled at start, in elementary mode.
ANGLE_UNIT = ("<- angle unit (Edit6)", (152 + 312, 48 + 96, 81, 24))
# A point of the window's own background, between the top controls.
BACKGROUND = (135, 20)
# The frame of a box, left out of its area.
FRAME = 2


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(picture, left, top, width, height):
    raw = subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                          "+repage", "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def ink(picture, left, top, width, height):
    """(background, text, contrast) of an area of the picture."""
    area = pixels(picture, left, top, width, height)
    background = Counter(area).most_common(1)[0][0]
    text = max(set(area), key=lambda p: contrast(p, background))
    return background, text, contrast(text, background)


def hex_of(rgb):
    return "#%02x%02x%02x" % rgb


def check_scheme(program, display, name, scheme, out):
    """The failures under one scheme."""
    config = tempfile.mkdtemp(prefix="qt6ct-")
    calculator = start_program(program, display, LC_ALL="C.UTF-8",
                               **scheme_environment(scheme, config))
    picture = os.path.join(out, "theme-%s.png" % name.replace(" ", "-"))
    try:
        window = wait_for_window(display, "Vantorel calculator", process=calculator)
        time.sleep(0.7)
        drop_focus(display)
        time.sleep(0.3)
        screenshot(display, window, picture)
        height = window_geometry(display, window)[3]
    finally:
        stop(calculator)
        shutil.rmtree(config, ignore_errors=True)
    menu_bar = height - CLIENT_HEIGHT

    failures = []
    # The window's background: the scheme's window colour tinted a fifth of
    # the way towards its inactive highlight.
    colours = scheme_colours(scheme)
    window_colour, tint = colours["active_colors"][10], colours["inactive_colors"][12]
    expected = tuple((4 * w + t) // 5 for w, t in zip(window_colour, tint))
    seen = pixels(picture, BACKGROUND[0], BACKGROUND[1] + menu_bar, 1, 1)[0]
    if max(abs(a - b) for a, b in zip(seen, expected)) > 2:
        failures.append("%s: the window's background is %s, not the scheme's %s"
                        % (name, hex_of(seen), hex_of(expected)))
    boxes = [(label, place, 4.5) for label, place in LABELS.items()]
    boxes.append((ANGLE_UNIT[0] + " disabled", ANGLE_UNIT[1], 2.5))
    for label, (left, top, width, height), least in boxes:
        background, text, ratio = ink(picture, left + FRAME, top + menu_bar + FRAME,
                                      width - 2 * FRAME, height - 2 * FRAME)
        print("%s, %s: %s on %s, %.2f:1" % (name, label, hex_of(text), hex_of(background), ratio))
        if ratio < least:
            failures.append("%s, %s: %s on %s is %.2f:1, needs %.1f:1 (see %s)"
                            % (name, label, hex_of(text), hex_of(background), ratio, least,
                               picture))
    return failures


def main():
    program = os.path.abspath(sys.argv[1])
    keep = len(sys.argv) > 2
    out = sys.argv[2] if keep else tempfile.mkdtemp(prefix="theme-")
    os.makedirs(out, exist_ok=True)
    failures = []
    xvfb, display = start_xvfb()
    try:
        for name, scheme in SCHEMES.items():
            failures += check_scheme(program, display, name, scheme, out)
    finally:
        stop(xvfb)
    if not keep and not failures:
        shutil.rmtree(out, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    assert not failures, "%d texts do not read" % len(failures)


if __name__ == "__main__":
    main()
