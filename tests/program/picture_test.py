#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The windows as the user sees them. The built program runs under an X
server of its own (Xvfb) at scale factors 1 and 2, with the default palette
and with a dark desktop's (qt6ct's "darker" scheme through the qt6ct
platform theme); each of its windows (the main window at start, the help
window, the close window and an error box) must carry exactly its own
title, and must look like its reviewed reference picture of the Debian
release it runs on, in tests/program/pictures/RELEASE/ (main-1.png,
main-dark-1.png, ...): the same size, and no small area that differs, so
that a cut text, a moved control or a wrong colour fails while the slight
differences of font rendering pass.
Pictures of scale 2 are compared at half size.

Usage: picture_test.py PROGRAM [OUTPUT-FOLDER]
       picture_test.py PROGRAM --update REFERENCE-FOLDER   (writes references)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from session import XClient, debian_release, drop_focus, picture_size, screenshot, \
    start_program, start_xvfb, stop, wait_for_window, xdotool
from themes import DARK, scheme_environment

HERE = os.path.dirname(os.path.abspath(__file__))
# What the pictures show depends on the release's Qt and faces (Qt 6.8 and a
# newer Carlito lay out several lines tighter and draw another stop icon),
# so each release has its own reviewed set.
REFERENCES = os.path.join(HERE, "pictures", debian_release() or "unknown")
SCALES = (1, 2)
# The palettes, by the name their pictures carry: the default one, and a
# dark desktop's colour scheme.
SCHEMES = {"": None, "dark": DARK}
TITLE = "Vantorel calculator"

# A pixel differs when one of its channels differs by more than this.
FUZZ = "4%"
# Side of the squares in which differing pixels are counted, and the share
# of a square's pixels that may differ (anti-aliased glyph edges).
TILE = 8
TILE_SHARE = 0.15

# A text that is no number, typed into x: leaving the box shows the error
# box, with its stop icon and a text long enough to wrap.
NO_NUMBER = "1234567890" * 5 + "abc"


def titles(display, window):
    """WM_NAME and _NET_WM_NAME of a window, as a window manager reads them."""
    env = dict(os.environ, DISPLAY=display)
    names = []
    for atom in ("WM_NAME", "_NET_WM_NAME"):
        out = subprocess.run(["xprop", "-id", str(window), atom], env=env, capture_output=True,
                             text=True, timeout=30).stdout.strip()
        # WM_NAME(STRING) = "Help form"
        value = out.split(" = ", 1)[1] if " = " in out else out
        names.append(value[1:-1] if value.startswith('"') else value)
    return names


def click(display, window, scale, left, top):
    """A click at a point of the window given at scale 1."""
    xdotool(display, "mousemove", "--window", str(window), str(left * scale), str(top * scale))
    xdotool(display, "click", "--delay", "30", "1")
    # The pointer leaves, so that no hint shows.
    xdotool(display, "mousemove", "0", "0")


def shoot(display, window, scale, path):
    """The window's picture, brought to the size of scale 1."""
    drop_focus(display)
    time.sleep(0.6)
    raw = path + ".raw.png"
    screenshot(display, window, raw)
    if scale == 1:
        os.replace(raw, path)
    else:
        # Averages each square of scale x scale pixels.
        subprocess.run(["convert", raw, "-scale", "%d%%" % (100 // scale), path], check=True)
        os.remove(raw)


def worst_tile(reference, shot, mask):
    """The largest share of differing pixels in any square of the pictures."""
    subprocess.run(["compare", "-fuzz", FUZZ, reference, shot, "-compose", "Src",
                    "-highlight-color", "White", "-lowlight-color", "Black", mask],
                   capture_output=True)
    out = subprocess.run(["convert", mask, "-colorspace", "Gray", "-scale",
                          "%g%%" % (100.0 / TILE), "-format", "%[fx:maxima]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return float(out)


def take_pictures(program, display, scale, scheme, out):
    """Opens every window of the program in turn, under the colour scheme
    ("" for the default palette); returns the pictures taken and the titles
    read, by window."""
    env = dict(QT_SCALE_FACTOR=str(scale), QT_ENABLE_HIGHDPI_SCALING="1", LC_ALL="C.UTF-8")
    config = tempfile.mkdtemp(prefix="qt6ct-")
    if SCHEMES[scheme]:
        env.update(scheme_environment(SCHEMES[scheme], config))
    calculator = start_program(program, display, **env)
    client = XClient(display)
    pictures, names = {}, {}

    def picture(name, window):
        path = os.path.join(out, "%s-%s%d.png" % (name, scheme + "-" if scheme else "", scale))
        shoot(display, window, scale, path)
        pictures[name] = path
        names[name] = titles(display, window)

    try:
        xdotool(display, "mousemove", "0", "0")
        main = wait_for_window(display, TITLE, process=calculator)
        time.sleep(0.5)
        picture("main", main)
        # "Help" (504, 0, 41 x 38 below the menu bar).
        click(display, main, scale, 524, 37)
        picture("help", wait_for_window(display, "Help form"))
        client.request_close(main)
        picture("close", wait_for_window(display, "Close calculator"))
        # A text that is no number in x; leaving the box shows the error box.
        xdotool(display, "windowfocus", "--sync", str(main))
        click(display, main, scale, 276, 85)
        xdotool(display, "type", "--delay", "5", NO_NUMBER)
        click(display, main, scale, 276, 117)
        picture("error", wait_for_window(display, TITLE, known=[main]))
    finally:
        client.close()
        stop(calculator)
        shutil.rmtree(config, ignore_errors=True)
    return pictures, names


def main():
    program = os.path.abspath(sys.argv[1])
    update = len(sys.argv) > 3 and sys.argv[2] == "--update"
    references = os.path.abspath(sys.argv[3]) if update else REFERENCES
    keep = len(sys.argv) > 2 and not update  # the pictures go where asked
    out = sys.argv[2] if keep else tempfile.mkdtemp(prefix="pictures-")
    os.makedirs(out, exist_ok=True)
    expected = {"main": TITLE, "help": "Help form", "close": "Close calculator",
                "error": TITLE}
    failures = []
    xvfb, display = start_xvfb("2560x1600x24")
    try:
        for scheme, scale in ((scheme, scale) for scheme in SCHEMES for scale in SCALES):
            pictures, names = take_pictures(program, display, scale, scheme, out)
            for window, path in pictures.items():
                for name in names[window]:
                    if name != expected[window]:
                        failures.append("%s window at scale %d is titled %r, not %r"
                                        % (window, scale, name, expected[window]))
                reference = os.path.join(references, os.path.basename(path))
                if update:
                    os.makedirs(references, exist_ok=True)
                    # Small files: no time stamps, the best compression.
                    subprocess.run(["convert", path, "-strip", "-define",
                                    "png:compression-level=9", reference], check=True)
                    print("wrote", reference)
                    continue
                if not os.path.exists(reference):
                    failures.append("no reference picture " + reference)
                    continue
                if picture_size(path) != picture_size(reference):
                    failures.append("%s is %s, its reference %s" % (
                        path, picture_size(path), picture_size(reference)))
                    continue
                mask = path.replace(".png", "-differences.png")
                share = worst_tile(reference, path, mask)
                print("%s at scale %d%s: worst square differs in %.0f%% of its pixels"
                      % (window, scale, ", " + scheme if scheme else "", 100 * share))
                if share > TILE_SHARE:
                    failures.append("%s differs from %s (see %s)" % (path, reference, mask))
    finally:
        stop(xvfb)
    if not keep:
        shutil.rmtree(out, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    assert not failures, "%d of the windows differ from what they should be" % len(failures)


if __name__ == "__main__":
    main()
