#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator running natively on Wayland, in a weston compositor that
the test starts itself (private XDG_RUNTIME_DIR, only WAYLAND_DISPLAY set:
no DISPLAY, no QT_QPA_PLATFORM).

What the compositor sees is read from weston itself: started with --debug,
its "scene-graph" debug stream (`weston-debug scene-graph`) lists every
toplevel with the title and the app id the program gave it, and where
weston placed it.

Two compositors:

- weston's headless backend. It has no input devices at all: its registry
  offers no wl_seat, so no key and no pointer event can reach a client, and
  only the compositor can ask a toplevel to close (Qt draws the close box
  itself, in its client-side decoration). The program starts there without
  a word on stderr, its main window appears under its title with the
  desktop file's name as app id, and "Help" (pressed over the accessibility
  bus, which Qt serves on Wayland as on X11) opens the help window. weston
  draws its screen into headless.png (its screenshooter, allowed by --debug).
- weston's X11 backend inside a private Xvfb, for a seat: the calculator
  still talks only Wayland to weston, and weston's keyboard and pointer are
  the Xvfb's, so keys typed with xdotool reach the program as wl_keyboard
  events, the nearest to a real keyboard a test can get (the accessibility
  bus's generateKeyboardEvent injects keys through X only). The operand
  boxes are focused over the accessibility bus and typed into; "x + y"
  gives z. The main window's close box is clicked where weston placed the
  window, the close window appears, "Help" still opens the help window, and
  "Finish" ends the program with exit code 0 and an empty stderr. The Xvfb's
  picture, weston's screen, goes to seat.png.

Usage: wayland_test.py PATH-TO-vantorel-calculator [OUTPUT-FOLDER]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from session import accessible_calculator, find, poll, private_folder, screenshot, start, \
    start_accessibility_bus, start_xvfb, stop, text_of, xdotool

APP_ID = "example.vantorel.calculator"
SOCKET = "vantorel-test"
# Qt's default decoration: a 30-pixel title bar whose close box sits 17
# pixels left of the surface's right edge, in the middle of the bar.
CLOSE_BOX = (-17, 15)


class Weston:
    """A weston of its own, with the debug streams enabled."""

    def __init__(self, *backend, display=None):
        self.runtime = private_folder("wayland-")  # mode 0700
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DISPLAY", None)
        if display:
            env["DISPLAY"] = display
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        self.process = start(
            ["weston", *backend, "--socket=" + SOCKET, "--debug", "--no-config",
             "--idle-time=0"], env, stdout=self.log, stderr=subprocess.STDOUT)
        socket = os.path.join(self.runtime, SOCKET)
        try:
            poll("weston's socket", lambda: os.path.exists(socket) or None)
        except AssertionError:
            self.stop()
            raise

    def client_env(self, **extra):
        """An environment with no way to X: only the Wayland socket."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET, **extra)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XDG_SESSION_TYPE"):
            env.pop(name, None)
        return env

    def toplevels(self):
        """{title: (app id, left, top, right, bottom)} for every toplevel
        window weston shows."""
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.client_env(),
                                capture_output=True, text=True, timeout=10)
        found = {}
        pattern = (r"top-level window '(.*)' of (\S*), 0x[0-9a-f]+\):\n"
                   r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
        for match in re.finditer(pattern, result.stdout):
            title, app_id, *box = match.groups()
            found[title] = (app_id, *map(int, box))
        return found

    def wait_for(self, title):
        found = poll("a toplevel titled %r" % title, lambda: self.toplevels().get(title))
        assert found[0] == APP_ID, "%r has the app id %r" % (title, found[0])
        return found

    def stop(self):
        stop(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


def start_calculator(program, weston):
    env = weston.client_env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return start([program], env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def press(app, window_title, caption):
    import pyatspi
    window = poll(window_title, lambda: find(app, window_title))
    button = poll(caption, lambda: find(window, caption, pyatspi.ROLE_PUSH_BUTTON))
    button.queryAction().doAction(0)


def end(calculator):
    """Kills the calculator if it still runs; what it wrote (out, err)."""
    if calculator.poll() is None:
        calculator.kill()
    out, err = calculator.communicate(timeout=20)
    stop(calculator)
    return out, err


def weston_screenshot(weston, picture):
    """weston's own picture of its screen (its screenshooter answers only
    with --debug), taken by weston-screenshooter into its working folder."""
    folder = tempfile.mkdtemp(prefix="screenshot-", dir=weston.runtime)
    subprocess.run(["weston-screenshooter"], env=weston.client_env(), cwd=folder, check=True,
                   timeout=30)
    taken = os.listdir(folder)
    assert len(taken) == 1, "weston-screenshooter left %s" % taken
    shutil.move(os.path.join(folder, taken[0]), picture)


def headless(program, shots):
    """No seat: start-up, titles, app id and the help window."""
    weston = Weston("--backend=headless-backend.so", "--use-pixman")
    calculator = start_calculator(program, weston)
    try:
        main = weston.wait_for("Vantorel calculator")
        print("headless: the main window, app id %s, placed by weston at %d,%d" % main[:3])
        app = accessible_calculator()
        press(app, "Vantorel calculator", "Help")
        weston.wait_for("Help form")
        print("headless: Help opens the help window")
        weston_screenshot(weston, os.path.join(shots, "headless.png"))
        assert calculator.poll() is None, "the program ended"
    finally:
        out, err = end(calculator)
        weston.stop()
    assert err == "", "the program wrote to stderr:\n" + err


def with_seat(program, shots):
    """Weston with keyboard and pointer: typing, closing, Finish."""
    import pyatspi
    xvfb, display = start_xvfb("1400x1000x24")
    weston = None
    calculator = None
    try:
        weston = Weston("--backend=x11-backend.so", "--use-pixman", "--width=1280",
                        "--height=900", display=display)
        calculator = start_calculator(program, weston)
        weston.wait_for("Vantorel calculator")
        app = accessible_calculator()
        frame = poll("main window", lambda: find(app, "Vantorel calculator", pyatspi.ROLE_FRAME))
        x = poll("box x", lambda: find(frame, "x", pyatspi.ROLE_TEXT))
        y = find(frame, "y", pyatspi.ROLE_TEXT)
        z = find(frame, "result z")
        for box, keys in ((x, "12"), (y, "3")):
            box.queryComponent().grabFocus()
            poll("focus in a box", lambda: box.getState().contains(pyatspi.STATE_FOCUSED) or None)
            xdotool(display, "type", "--delay", "30", keys)
            poll("%s typed" % keys, lambda: text_of(box) == keys or None)
        print("keys typed on the Wayland seat reach x and y")
        press(app, "Vantorel calculator", "x + y")
        poll("z = 15", lambda: text_of(z) == "15" or None)
        print("x + y gives z = 15")

        # Weston follows the X pointer only from the moment it enters its
        # window: the Xvfb is larger, and the pointer comes from outside.
        # It enters over the window's middle and settles there before it
        # moves to the close box: weston 14 gives the program no button
        # event for a click that comes with the pointer's entry.
        _, left, top, right, bottom = weston.wait_for("Vantorel calculator")
        xdotool(display, "mousemove", "1350", "950")
        xdotool(display, "mousemove", str((left + right) // 2), str((top + bottom) // 2))
        time.sleep(0.5)
        xdotool(display, "mousemove", str(right + CLOSE_BOX[0]), str(top + CLOSE_BOX[1]))
        time.sleep(0.5)
        xdotool(display, "click", "--delay", "50", "1")
        weston.wait_for("Close calculator")
        assert calculator.poll() is None, "closing the main window ended the program"
        print("closing the main window shows the close window")

        press(app, "Vantorel calculator", "Help")
        weston.wait_for("Help form")
        print("Help opens the help window")
        screenshot(display, "root", os.path.join(shots, "seat.png"))

        press(app, "Close calculator", "Finish")
        out, err = calculator.communicate(timeout=20)
    finally:
        if calculator is not None and calculator.returncode is None:
            out, err = end(calculator)
        if weston is not None:
            weston.stop()
        stop(xvfb)
    assert calculator.returncode == 0, "exit code %d, stderr:\n%s" % (calculator.returncode, err)
    print("Finish ends the program with exit code 0")
    assert err == "", "the program wrote to stderr:\n" + err


def main():
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="wayland-shots-")
    os.makedirs(shots, exist_ok=True)
    # No DISPLAY: the bus is found over the session bus, as on a Wayland
    # desktop.
    start_accessibility_bus()
    headless(program, shots)
    with_seat(program, shots)


if __name__ == "__main__":
    main()
