#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator used with the keyboard alone: the real program under Xvfb,
driven by real key events (xdotool), watched over a private accessibility
bus. A button that turns itself off hands the focus on to where Tab would
take it; F10 and Alt reach the Edit menu, which acts on the box that had
the focus; Shift+F10 opens the context menus of a box and of the table.

Usage: keyboard_only_test.py PATH-TO-vantorel-calculator
"""
import os
import sys
import time

from session import Events, find, focused_controls, poll, start_accessible_calculator, stop, \
    text_of, wait_focus, xdotool


class Keyboard:
    def __init__(self, display, frame):
        self.display = display
        self.frame = frame

    def keys(self, *names):
        xdotool(self.display, "key", "--delay", "40", *names)

    def type(self, text):
        xdotool(self.display, "type", "--delay", "40", text)

    def focused(self):
        """(role, name, enabled, showing) of every control of the main window
        that has the focus."""
        return focused_controls(self.frame)

    def wait_focus(self, name):
        """Waits until the named control alone has the focus."""
        wait_focus(self.frame, name)

    def tab_to(self, name, key="Tab"):
        """Presses the key until the control has the focus."""
        for _ in range(80):
            focused = self.focused()
            if len(focused) == 1 and focused[0][1] == name:
                return
            self.keys(key)
            time.sleep(0.05)
        raise AssertionError("%s never reached %r; focus on %r" % (key, name, self.focused()))


def main():
    session = start_accessible_calculator(os.path.abspath(sys.argv[1]))
    import pyatspi
    display, calculator, frame = session.display, session.process, session.frame
    try:
        x = poll("box x", lambda: find(frame, "x", pyatspi.ROLE_TEXT))
        z = find(frame, "result z")
        events = Events("object:state-changed:showing", "object:state-changed:focused")
        k = Keyboard(display, frame)
        k.wait_focus("result z")

        # x 6, y 2, x + y: all from the keyboard.
        k.keys("Tab")
        k.wait_focus("x")
        k.type("6")
        k.tab_to("y")
        k.type("2")
        k.tab_to("x + y", "shift+Tab")
        k.keys("space")
        poll("z = 8", lambda: text_of(z) == "8" or None)
        # "z -> x" turns itself off: the focus moves on to "x ÷ y", the next
        # control that is on, and the next Space presses it.
        k.tab_to("z -> x", "shift+Tab")
        k.keys("space")
        poll("x = 8", lambda: text_of(x) == "8" or None)
        k.wait_focus("x \u00f7 y")
        assert k.focused() == [(pyatspi.ROLE_PUSH_BUTTON, "x \u00f7 y", True, True)], k.focused()
        k.keys("space")
        poll("z = 4", lambda: text_of(z) == "4" or None)
        print("after z -> x the focus is on x \u00f7 y, and Space there gives z = 4")

        # F10 opens the Edit menu; it cuts the selection of x.
        k.tab_to("x")
        k.keys("ctrl+a")
        events.clear()
        k.keys("F10")
        menu = events.wait_for("the Edit menu", role=pyatspi.ROLE_POPUP_MENU, detail=1)
        assert menu["items"] == ["Cut", "Copy", "Paste", "Undo"], menu
        events.wait_for("Cut highlighted", role=pyatspi.ROLE_MENU_ITEM, name="Cut", detail=1)
        cut = find(frame, "Cut", pyatspi.ROLE_MENU_ITEM)
        assert cut.getState().contains(pyatspi.STATE_ENABLED), "Cut is on: x has a selection"
        k.keys("Return")
        poll("x cut", lambda: text_of(x) == "" or None)
        k.wait_focus("x")
        print("F10, Return: Cut took x's selection; the focus is back in x")

        # Alt alone selects the menu bar; Down opens the menu, Return pastes.
        k.keys("alt")
        menu_bar = [(pyatspi.ROLE_MENU_BAR, "", True, True),
                    (pyatspi.ROLE_MENU_ITEM, "Edit", True, True)]
        poll("the menu bar selected, Edit highlighted",
             lambda: k.focused() == menu_bar or None, timeout=10)
        k.keys("Down", "Down", "Down")
        events.wait_for("Paste highlighted", role=pyatspi.ROLE_MENU_ITEM, name="Paste", detail=1)
        k.keys("Return")
        poll("x pasted", lambda: text_of(x) == "8" or None)
        k.wait_focus("x")
        # Escape walks back: from the menu to the menu bar, then to x.
        k.keys("F10")
        events.wait_for("the menu again", role=pyatspi.ROLE_POPUP_MENU, detail=1)
        k.keys("Escape", "Escape")
        k.wait_focus("x")
        k.type("1")
        poll("typed after the menu", lambda: text_of(x) == "81" or None)
        print("Alt, Down, Return: Paste into x; Escape twice returns to x, which types on")

        # Shift+F10 opens the context menu of x, as the Menu key does ...
        events.clear()
        k.keys("shift+F10")
        menu = events.wait_for("the context menu of x", role=pyatspi.ROLE_POPUP_MENU, detail=1)
        assert any(item.startswith("Paste") for item in menu["items"]), menu
        k.keys("Escape")
        k.wait_focus("x")
        # ... and that of the table, whose "Copy table" copies every column.
        k.tab_to("tracking table")
        events.clear()
        k.keys("shift+F10")
        menu = events.wait_for("the context menu of the table", role=pyatspi.ROLE_POPUP_MENU,
                               detail=1)
        assert menu["items"] == ["Copy table"], menu
        k.keys("Down", "Return")
        k.tab_to("x", "shift+Tab")
        k.keys("ctrl+a", "ctrl+v")
        poll("the table pasted into x",
             lambda: text_of(x).startswith("Step\t") or None)
        print("Shift+F10 opens the context menus of x and of the table")
    finally:
        stop(calculator)


if __name__ == "__main__":
    main()
