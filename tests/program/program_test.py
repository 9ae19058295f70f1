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
import ctypes
import os
import subprocess
import sys
import time


def start_xvfb(screen="1280x1024x24"):
    """Starts Xvfb on a free display and returns (process, display name)."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen,
         "-dpi", "96", "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    deadline = time.time() + 20
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    if not number.strip():
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def xdotool(display, *args):
    env = dict(os.environ, DISPLAY=display)
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                            timeout=30)
    return result.returncode, result.stdout.strip()


def wait_for_window(display, title, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        code, out = xdotool(display, "search", "--onlyvisible", "--name", "^%s$" % title)
        if code == 0 and out:
            return int(out.split()[0])
        time.sleep(0.1)
    raise AssertionError("no visible window titled %r" % title)


def window_position(display, window):
    _, out = xdotool(display, "getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"])


class XClient:
    """Just enough Xlib to send a window manager's close request."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_long, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def request_close(self, window):
        protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        delete = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        message = XClient.ClientMessage()
        message.type = 33  # ClientMessage
        message.send_event = 1
        message.display = self.display
        message.window = window
        message.message_type = protocols
        message.format = 32
        message.data[0] = delete
        message.data[1] = 0  # CurrentTime
        buffer = (ctypes.c_long * 24)()
        ctypes.memmove(buffer, ctypes.byref(message), ctypes.sizeof(message))
        self.x.XSendEvent(self.display, window, 0, 0, buffer)
        self.x.XFlush(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)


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
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    calculator = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    try:
        main = wait_for_window(display, "Vantorel calculator")
        deadline = time.time() + 10
        icon = icon_of(display, main)
        while not icon and time.time() < deadline:
            time.sleep(0.1)
            icon = icon_of(display, main)
        assert icon[:2] == [48, 48], "window icon %r" % icon[:2]
        pixels = icon[2:2 + 48 * 48]
        assert len(pixels) == 48 * 48 and any(pixels), "a blank window icon"
    finally:
        calculator.kill()
        calculator.wait()


def run_case(program, display, finish):
    """finish: "button" clicks Finish, "close" closes the close window as a
    window manager does, "Return" and "Escape" are keys typed into it."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    calculator = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
    client = XClient(display)
    try:
        main = wait_for_window(display, "Vantorel calculator")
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
        if calculator.poll() is None:
            calculator.kill()
            calculator.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    xvfb, display = start_xvfb()
    try:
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
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
