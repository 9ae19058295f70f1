#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Everyday calculations with the key chords alone: the real program under
Xvfb, real key presses (xdotool), each task from a fresh start (the focus
on z), its result read over a private accessibility bus or from the
clipboard, one line per task with the number of keys it took. Then:
every control's key binding on the bus is its chord as the README lists
it, and the manual page lists the same; the chords work from the menu bar, and
the same under a decimal-comma locale.

Usage: chords_test.py PATH-TO-vantorel-calculator
"""
import os
import re
import subprocess
import sys

from session import accessible_desktop, focused_controls, poll, start_program, stop, text_of, \
    wait_focus, wait_for_window, walk, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

# Each task: what it computes, its keys (one chord or one key each, as
# xdotool names them), where its result shows and the result's text.
TASKS = [
    ("2 + 3 = 5", ["alt+x", "2", "alt+y", "3", "alt+plus"], "result z", "5"),
    ("sqrt(2.5 * 4) = 3.16227766016838",
     ["alt+y", "4", "alt+x", "2", "period", "5", "alt+asterisk", "alt+z", "alt+r"],
     "x", "3.16227766016838"),
    ("sin 30 degrees = 0.5", ["alt+m", "alt+u", "Down", "alt+x", "3", "0", "alt+s"], "x", "0.5"),
    ("10! = 3628800", ["alt+m", "alt+x", "1", "0", "alt+exclam"], "x", "3628800"),
    ("1 / 7 = 0.142857142857143, on the clipboard",
     ["alt+x", "1", "alt+y", "7", "alt+slash", "ctrl+shift+c"], "clipboard",
     "0.142857142857143"),
]
# The most keys each task may take.
LIMITS = [5, 9, 7, 5, 6]


def normal(name):
    return " ".join((name or "").split())


class Calculator:
    """The program, fresh, with its main window active and found on the bus."""

    def __init__(self, program, display, **env):
        import pyatspi
        self.display = display
        self.process = start_program(program, display, accessible=True, **env)
        window = wait_for_window(display, "Vantorel calculator", process=self.process)
        xdotool(display, "windowfocus", "--sync", str(window))
        desktop = pyatspi.Registry.getDesktop(0)

        def frame():
            for app in desktop:
                if app is not None and app.name == "vantorel-calculator":
                    for node in walk(app):
                        if node.getRole() == pyatspi.ROLE_FRAME:
                            return node
            return None

        self.frame = poll("the main window on the bus", frame)
        self.wait_focus("result z")

    def stop(self):
        stop(self.process)

    def control(self, name):
        import pyatspi
        for node in walk(self.frame):
            try:
                if node.name == name and node.getRole() != pyatspi.ROLE_FILLER:
                    return node
            except Exception:
                continue
        raise AssertionError("no control named %r" % name)

    def focused(self):
        return [name for _, name, _, _ in focused_controls(self.frame)]

    def wait_focus(self, name):
        wait_focus(self.frame, name)

    def keys(self, *names):
        xdotool(self.display, "key", "--delay", "60", *names)

    def wait_text(self, name, text):
        node = self.control(name)
        try:
            poll("%s = %r" % (name, text), lambda: text_of(node) == text or None, timeout=10)
        except AssertionError:
            raise AssertionError("%s reads %r, not %r" % (name, text_of(node), text))

    def bindings(self):
        """The accessible name and the key binding of each control that has
        one, from its first action."""
        found = {}
        for node in walk(self.frame):
            try:
                action = node.queryAction()
                if action.nActions > 0 and action.getKeyBinding(0):
                    found[normal(node.name)] = action.getKeyBinding(0)
            except Exception:
                continue
        return found


def clipboard_text(display):
    """What the clipboard holds, asked for as any other program asks."""
    script = ("import gi; gi.require_version('Gtk', '3.0'); from gi.repository import Gtk, Gdk;"
              "print(Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text() or '', end='')")
    result = subprocess.run(["/usr/bin/python3", "-c", script], capture_output=True, text=True,
                            env=dict(os.environ, DISPLAY=display), timeout=20)
    return result.stdout


def documented_chords(path, row):
    """The chords of a chord table: {control: chord}, one row each."""
    chords = {}
    for line in open(path, encoding="utf-8"):
        found = row.match(line.strip())
        if found:
            chord, control = found.group(1), normal(found.group(2))
            assert control not in chords, "%s lists %r twice" % (path, control)
            chords[control] = chord
    return chords


# README: | `Alt+X` | x | ... ; manual page: a tbl row "Alt+X<tab>x<tab>...".
README_ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*([^|]+?)\s*\|")
MANUAL_ROW = re.compile(r"^(\S+)\t([^\t]+)\t")


def manual_text(name):
    """A control's name as the manual page writes it (groff escapes undone)."""
    return name.replace("\\-", "-").replace("\\(di", "\u00f7").replace("\\e", "\\")


def tasks(program, display):
    for (what, keys, where, expected), limit in zip(TASKS, LIMITS):
        calculator = Calculator(program, display)
        try:
            calculator.keys(*keys)
            if where == "clipboard":
                calculator.wait_text("result z", expected)
                poll("the clipboard holding %r" % expected,
                     lambda: clipboard_text(display) == expected or None, timeout=10)
            else:
                calculator.wait_text(where, expected)
        finally:
            calculator.stop()
        assert len(keys) <= limit, "%s took %d keys, more than %d" % (what, len(keys), limit)
        print("keys: %s in %d keys" % (what, len(keys)))


def bindings_and_menu_bar(program, display):
    calculator = Calculator(program, display)
    try:
        readme = documented_chords(os.path.join(SOURCE, "README.md"), README_ROW)
        manual = {manual_text(name): manual_text(chord) for name, chord in documented_chords(
            os.path.join(SOURCE, "packaging", "vantorel-calculator.1.in"), MANUAL_ROW).items()
            if chord != "Chord"}
        assert readme == manual, "the README and the manual page differ in %r" % sorted(
            set(readme.items()) ^ set(manual.items()))
        assert len(readme) == 49, "the README lists %d chords" % len(readme)
        found = calculator.bindings()
        # Every control on: scientific mode, x, y, a result, the store; the
        # captions then name x.
        calculator.keys("alt+m", "alt+y", "3", "alt+x", "2", "alt+plus", "alt+o", "alt+x")
        calculator.wait_text("store s", "5")
        found.update(calculator.bindings())
        missing = {name: chord for name, chord in readme.items() if found.get(name) != chord}
        assert not missing, "key bindings on the bus: %r; listed: %r" % (
            {n: found.get(n) for n in missing}, missing)
        print("every control's key binding on the bus is its chord in the README and the "
              "manual page (%d chords)" % len(readme))

        # From the menu bar, selected with Alt alone, a chord reaches its
        # control (and the focus leaves the menu bar).
        calculator.keys("alt")
        poll("the menu bar selected", lambda: "Edit" in calculator.focused() or None, timeout=10)
        calculator.keys("alt+y")
        calculator.wait_focus("y")
        print("Alt, then Alt+Y: from the menu bar into y")
    finally:
        calculator.stop()


def decimal_comma(program, display):
    """Under a decimal-comma locale the chords are the same, and a comma
    typed into a box stays a comma."""
    calculator = Calculator(program, display, LC_ALL="de_DE.UTF-8")
    try:
        calculator.keys("alt+x", "1", "comma", "5", "alt+y", "3", "alt+slash")
        calculator.wait_text("result z", "0,5")
        calculator.wait_text("x", "1,5")
        print("decimal comma: 1,5 / 3 = 0,5 by the chords")
    finally:
        calculator.stop()


def main():
    program = os.path.abspath(sys.argv[1])
    # Xvfb, a session bus and an accessibility bus of this test's own.
    display = accessible_desktop()
    tasks(program, display)
    bindings_and_menu_bar(program, display)
    decimal_comma(program, display)


if __name__ == "__main__":
    main()
