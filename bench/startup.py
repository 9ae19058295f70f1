#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up time and memory of the calculator against a baseline program.

Runs a private Xvfb and a private D-Bus session bus (as a desktop session
has one: without it the first Qt program that asks for the bus would start
one and pay for that), and starts each program in turn, interleaved,
several times. For every start it measures, from just before the process is
created:
  mapped   until the program's window is mapped (MapNotify on the root);
  painted  until the window's first frame is complete (the last damage
           to the window before it stays unchanged for a while);
and the resident memory (VmRSS) one second after the window was mapped.
Prints the medians and the ratios calculator / baseline.

Usage: startup.py CALCULATOR BASELINE [--runs N]
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

CALCULATOR_TITLE = "Vantorel calculator"
BASELINE_TITLE = "Baseline window"

# Xlib constants.
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
ANY_PROPERTY_TYPE = 0
DAMAGE_REPORT_NON_EMPTY = 3

# Quiet time after the last damage before a frame counts as complete.
SETTLE_SECONDS = 0.3
# A window that shows nothing this long after its mapping has no painted time.
NO_PAINT_SECONDS = 5
TIMEOUT_SECONDS = 30


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XAnyWindowEvent(ctypes.Structure):
    # The common head of CreateNotify, MapNotify and DamageNotify: the
    # window the event is about is the second Window field.
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("first", ctypes.c_ulong),
        ("second", ctypes.c_ulong),
    ]


class X:
    """The few Xlib calls needed, through ctypes."""

    def __init__(self, display_name):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib = self.lib
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        # Errors about windows that are gone by the time we ask are expected.
        self.error_handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda display, event: 0)
        lib.XSetErrorHandler(self.error_handler)

        self.display = lib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display_name)
        self.root = lib.XDefaultRootWindow(self.display)
        lib.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        lib.XSync(self.display, 0)
        self.fd = lib.XConnectionNumber(self.display)
        self.name_atoms = [lib.XInternAtom(self.display, b"_NET_WM_NAME", 0),
                           lib.XInternAtom(self.display, b"WM_NAME", 0)]
        self.damage = self._open_damage()

    def _open_damage(self):
        path = ctypes.util.find_library("Xdamage")
        if not path:
            return None
        damage = ctypes.CDLL(path)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        damage.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        if not damage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                            ctypes.byref(error_base)):
            return None
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                           ctypes.c_ulong]
        self.damage_notify = event_base.value
        return damage

    def title(self, window):
        for atom in self.name_atoms:
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            status = self.lib.XGetWindowProperty(
                self.display, window, atom, 0, 256, 0, ANY_PROPERTY_TYPE, ctypes.byref(kind),
                ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
            if status == 0 and data.value:
                text = ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
                self.lib.XFree(data)
                if text:
                    return text
        return ""

    def events(self, timeout):
        """The pending events, waiting up to timeout seconds for the first."""
        if not self.lib.XPending(self.display):
            ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
            if not ready:
                return
        while self.lib.XPending(self.display):
            event = XEvent()
            self.lib.XNextEvent(self.display, ctypes.byref(event))
            yield event, time.monotonic()


def window_of(event):
    return ctypes.cast(ctypes.byref(event), ctypes.POINTER(XAnyWindowEvent)).contents


def measure(x, command, title):
    """One start: (mapped seconds, painted seconds or None, RSS in KiB)."""
    damaged = {}  # damage object of every new top-level window -> window
    start = time.monotonic()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped_at = None
        window = None
        last_damage = None
        while True:
            now = time.monotonic()
            if now - start > TIMEOUT_SECONDS:
                raise RuntimeError("%s: no window titled %r" % (command[0], title))
            if mapped_at is not None:
                if x.damage is None:
                    break
                if last_damage is None:
                    if now - mapped_at > NO_PAINT_SECONDS:
                        break  # nothing drawn: no painted time for this start
                    wait = NO_PAINT_SECONDS - (now - mapped_at)
                elif now - last_damage >= SETTLE_SECONDS:
                    break
                else:
                    wait = SETTLE_SECONDS - (now - last_damage)
            else:
                wait = TIMEOUT_SECONDS - (now - start)
            for event, at in x.events(wait):
                head = window_of(event)
                if event.type == CREATE_NOTIFY and x.damage is not None:
                    handle = x.damage.XDamageCreate(x.display, head.second,
                                                    DAMAGE_REPORT_NON_EMPTY)
                    damaged[handle] = head.second
                elif event.type == MAP_NOTIFY and mapped_at is None:
                    if x.title(head.second) == title:
                        mapped_at, window = at, head.second
                elif x.damage is not None and event.type == x.damage_notify:
                    handle = head.second
                    # Take the damage away, so the next drawing reports again.
                    x.damage.XDamageSubtract(x.display, handle, 0, 0)
                    if window is not None and damaged.get(handle) == window:
                        last_damage = at
        mapped = mapped_at - start
        painted = last_damage - start if last_damage is not None else None
        time.sleep(max(0.0, mapped_at + 1.0 - time.monotonic()))
        rss = resident_kib(process.pid)
        return mapped, painted, rss
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        # Drop what the ended program left behind.
        for _ in x.events(0.05):
            pass


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS for process %d" % pid)


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-dpi", "96",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 10)
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            server.kill()
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def start_session_bus():
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ready, _, _ = select.select([bus.stdout], [], [], 10)
    address = bus.stdout.readline().decode().strip() if ready else ""
    if not address:
        bus.kill()
        raise RuntimeError("dbus-daemon did not start")
    return bus, address


def median_ms(values):
    return statistics.median(values) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("calculator")
    parser.add_argument("baseline")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()

    server, display = start_xvfb()
    bus, address = start_session_bus()
    try:
        os.environ["DISPLAY"] = display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["QT_QPA_PLATFORM"] = "xcb"
        os.environ.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        x = X(display)
        programs = [("calculator", [os.path.abspath(args.calculator)], CALCULATOR_TITLE),
                    ("baseline", [os.path.abspath(args.baseline)], BASELINE_TITLE)]
        # One unmeasured start of each fills the file cache.
        for _, command, title in programs:
            measure(x, command, title)
        results = {name: [] for name, _, _ in programs}
        for run in range(args.runs):
            # Alternate the order, so neither always follows the other.
            for name, command, title in (programs if run % 2 == 0 else programs[::-1]):
                results[name].append(measure(x, command, title))
    finally:
        bus.terminate()
        bus.wait()
        server.terminate()
        server.wait()

    print("start-up, median of %d runs each (private Xvfb); [quartiles]" % args.runs)
    print("%-11s %22s %22s %20s" % ("", "mapped ms", "painted ms", "RSS MiB"))
    medians = {}
    for name, runs in results.items():
        columns = [[r[0] * 1000 for r in runs], [r[1] * 1000 for r in runs if r[1] is not None],
                   [r[2] / 1024 for r in runs]]
        cells = []
        values = []
        for column in columns:
            if len(column) < len(runs):
                cells.append("%22s" % "n/a")
                values.append(float("nan"))
                continue
            low, middle, high = statistics.quantiles(column, n=4)
            cells.append("%7.1f [%5.1f-%6.1f]" % (statistics.median(column), low, high))
            values.append(statistics.median(column))
        medians[name] = values
        print("%-11s %s" % (name, " ".join(cells)))
    calc, base = medians["calculator"], medians["baseline"]
    print("%-11s %7.3f %14s %7.3f %14s %7.3f" % ("ratio", calc[0] / base[0], "", calc[1] / base[1],
                                                 "", calc[2] / base[2]))
    print("goals: time ratio <= 1.15, memory ratio <= 1.2")
    return 0


if __name__ == "__main__":
    sys.exit(main())
