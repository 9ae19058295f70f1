#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up time and memory of the calculator against two Qt programs.

The floor (bench/floor) is a window with one label and one button: the
least any program that shows text pays, font database and one font
included. The baseline (bench/baseline) is the same window empty.

Runs a private Xvfb and a private D-Bus session bus (as a desktop session
has one: without it the first Qt program that asks for the bus would start
one and pay for that), and starts each program in turn, interleaved,
several times. For every start it measures, from just before the process is
created:
  mapped   until the program's window is mapped (MapNotify on the root);
  painted  until the window's first frame is complete (the last damage
           to the window before it stays unchanged for a while);
and the resident memory (VmRSS) one second after the window was mapped.
Prints the medians and the ratios of the calculator to the floor, which
the goals are set against, and to the baseline.

Usage: startup.py CALCULATOR FLOOR BASELINE [--runs N]
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X as XProtocol
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.ext import damage as xdamage

CALCULATOR_TITLE = "Vantorel calculator"
FLOOR_TITLE = "Floor window"
BASELINE_TITLE = "Baseline window"

# The calculator's goals, as ratios to the floor: time to the window and to
# its first frame, and resident memory.
TIME_GOAL = 1.2
MEMORY_GOAL = 1.1

# Quiet time after the last damage before a frame counts as complete.
SETTLE_SECONDS = 0.3
# A window that shows nothing this long after its mapping has no painted time.
NO_PAINT_SECONDS = 5
TIMEOUT_SECONDS = 30


class X:
    """The X connection: new top-level windows, their mapping, their titles
    and the drawing into them."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        # Errors about windows that are gone by the time we ask are expected.
        self.display.set_error_handler(lambda error, request: None)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=XProtocol.SubstructureNotifyMask)
        self.name_atoms = [self.display.intern_atom("_NET_WM_NAME"),
                           self.display.intern_atom("WM_NAME")]
        # The event code of DamageNotify, or None without the DAMAGE extension.
        self.damage_notify = None
        extension = self.display.query_extension(xdamage.extname)
        if extension is not None:
            self.display.damage_query_version()
            self.damage_notify = extension.first_event + xdamage.DamageNotifyCode
        self.display.sync()

    def title(self, window):
        resource = self.display.create_resource_object("window", window)
        for atom in self.name_atoms:
            try:
                prop = resource.get_full_property(atom, XProtocol.AnyPropertyType)
            except xerror.XError:
                return ""
            if prop is not None and prop.value:
                value = prop.value
                text = value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
                if text:
                    return text
        return ""

    def watch_damage(self, window):
        """A damage object reporting each drawing into the window."""
        resource = self.display.create_resource_object("window", window)
        return resource.damage_create(xdamage.DamageReportNonEmpty)

    def repair(self, handle):
        """Takes the damage away, so the next drawing reports again."""
        self.display.damage_subtract(handle)

    def events(self, timeout):
        """The pending events, waiting up to timeout seconds for the first."""
        if not self.display.pending_events():
            ready, _, _ = select.select([self.display], [], [], max(timeout, 0))
            if not ready:
                return
        while self.display.pending_events():
            yield self.display.next_event(), time.monotonic()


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
                if x.damage_notify is None:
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
                if event.type == XProtocol.CreateNotify and x.damage_notify is not None:
                    damaged[x.watch_damage(event.window.id)] = event.window.id
                elif event.type == XProtocol.MapNotify and mapped_at is None:
                    if x.title(event.window.id) == title:
                        mapped_at, window = at, event.window.id
                elif event.type == x.damage_notify:
                    x.repair(event.damage)
                    if window is not None and damaged.get(event.damage) == window:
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
    parser.add_argument("floor")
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
                    ("floor", [os.path.abspath(args.floor)], FLOOR_TITLE),
                    ("baseline", [os.path.abspath(args.baseline)], BASELINE_TITLE)]
        # One unmeasured start of each fills the file cache.
        for _, command, title in programs:
            measure(x, command, title)
        results = {name: [] for name, _, _ in programs}
        for run in range(args.runs):
            # Turn the order, so that no program always follows another.
            shift = run % len(programs)
            for name, command, title in programs[shift:] + programs[:shift]:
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
    calc = medians["calculator"]
    for other in ("floor", "baseline"):
        ratios = [c / o for c, o in zip(calc, medians[other])]
        print("%-11s %7.3f %14s %7.3f %14s %7.3f" % ("/ " + other, ratios[0], "", ratios[1], "",
                                                     ratios[2]))
    to_floor = [c / f for c, f in zip(calc, medians["floor"])]
    for what, ratio, goal in (("mapped", to_floor[0], TIME_GOAL),
                              ("painted", to_floor[1], TIME_GOAL),
                              ("memory", to_floor[2], MEMORY_GOAL)):
        print("goal %-8s calculator / floor <= %.2f: %.3f, %s" % (
            what, goal, ratio, "met" if ratio <= goal else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
