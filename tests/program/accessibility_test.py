#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator as a screen reader sees it: the real program under Xvfb
on a private accessibility bus. Finds the controls by their accessible
names, types x and y with real key events, clicks "x + y" with the real
mouse, reads z and the new column of the tracking table; reads the help
window, a message box and an error box, the Edit menu and the context
menus as they open; and ends the program through the close window.

Usage: accessibility_test.py PATH-TO-vantorel-calculator
"""
import os
import sys

from session import Events, XClient, click, find, names_of, poll, start_accessible_calculator, \
    stop, text_of, walk, xdotool


def main():
    session = start_accessible_calculator(os.path.abspath(sys.argv[1]))
    import pyatspi
    display, calculator, main_window = session.display, session.process, session.window
    app, frame = session.app, session.frame
    try:
        events = Events("object:state-changed:showing", "window:activate")
        x = poll("box x", lambda: find(frame, "x", pyatspi.ROLE_TEXT))
        y = find(frame, "y", pyatspi.ROLE_TEXT)
        z = find(frame, "result z")
        table = find(frame, "tracking table", pyatspi.ROLE_TABLE)
        plus = find(frame, "x + y", pyatspi.ROLE_PUSH_BUTTON)
        for name, node in (("y", y), ("result z", z), ("tracking table", table),
                           ("x + y", plus)):
            assert node is not None, "no control named %r" % name
        assert find(frame, "store s") is not None
        # A combo box is named by what it is, with its hint; its value is the
        # item it shows.
        units = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        assert [(n.name, n.description) for n in units] == [("angle unit", "units for angles")]
        sqr = find(frame, "square(x)", pyatspi.ROLE_PUSH_BUTTON)
        assert sqr is not None and sqr.description == "x-squared", "hint as description"
        assert not sqr.getState().contains(pyatspi.STATE_ENABLED), "square(x) starts disabled"

        click(display, x)
        xdotool(display, "type", "--delay", "20", "2")
        click(display, y)
        xdotool(display, "type", "--delay", "20", "3")
        # The caption-named buttons follow the entry target: now y.
        poll("caption sqrt(y)", lambda: find(frame, "square(y)", pyatspi.ROLE_PUSH_BUTTON))
        poll("x + y enabled", lambda: plus.getState().contains(pyatspi.STATE_ENABLED) or None)
        click(display, plus)
        poll("z = 5", lambda: text_of(z) == "5" or None)

        cells = table.queryTable()

        def column(c):
            return [cells.getAccessibleAt(r, c).name for r in range(cells.nRows)]

        # Each cell is named by its row and its step, then its value.
        poll("three step columns", lambda: cells.nColumns == 3 or None)
        assert column(0) == ["step 1", "x, step 1: 2", "y, step 1: empty", "Action, step 1: -> x",
                             "Result (z), step 1: empty"], column(0)
        assert column(1) == ["step 2", "x, step 2: 2", "y, step 2: 3", "Action, step 2: -> y",
                             "Result (z), step 2: empty"], column(1)
        assert column(2) == ["step 3", "x, step 3: 2", "y, step 3: 3", "Action, step 3: x+y",
                             "Result (z), step 3: 5"], column(2)
        print("z and the table read over the accessibility bus:", column(2))

        # Every window, box and menu that opens is found and read: the help
        # window as a window named by its title, with its text.
        click(display, find(frame, "Help", pyatspi.ROLE_PUSH_BUTTON))
        help_frame = poll("help window", lambda: find(app, "Help form", pyatspi.ROLE_FRAME))
        help_text = find(help_frame, "help text", pyatspi.ROLE_TEXT)
        assert text_of(help_text).split("\n")[1] == " Start by entering x and/or y data,"
        # Back to the main window, as a window manager does on a click.
        xdotool(display, "windowfocus", "--sync", str(main_window))

        # A refused operation's message box and a fault's error box are
        # alerts, named by the program's title, with their text and OK. The
        # square root of -4 is refused, and its "failed" then stops the
        # table; 1 / 0 is a fault.
        refused = "Cannot take the square root of a negative number"
        failed = "'failed' is not a valid floating point value."
        zero = "Floating point division by zero."
        for value, button, boxes in (("-4", "sqrt(x)", [([], refused), (["stop"], failed)]),
                                     ("0", "1 / x", [(["stop"], zero)])):
            click(display, x)
            xdotool(display, "key", "ctrl+a")
            xdotool(display, "type", "--delay", "20", "--", value)
            events.clear()
            click(display, poll(button, lambda: find(frame, button, pyatspi.ROLE_PUSH_BUTTON)))
            for icon, text in boxes:
                box = events.wait_for(text, role=pyatspi.ROLE_ALERT, description=text,
                                      detail=1)
                assert box["name"] == "Vantorel calculator", box
                assert box["items"] == icon + [text, "OK"], box
                alert = poll("the box in the application",
                             lambda: find(app, "Vantorel calculator", pyatspi.ROLE_ALERT))
                assert find(alert, text, pyatspi.ROLE_LABEL) is not None
                click(display, find(alert, "OK", pyatspi.ROLE_PUSH_BUTTON))
                print("%s of %s: an alert reading %r" % (button, value, text))
            poll("the boxes closed",
                 lambda: find(app, "Vantorel calculator", pyatspi.ROLE_ALERT) is None or None)

        # The Edit menu lies in the menu bar with its four items.
        edit = find(frame, "Edit", pyatspi.ROLE_MENU_ITEM)
        items = [n for n in walk(edit) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n != edit]
        assert [n.name for n in items] == ["Cut", "Copy", "Paste", "Undo"], names_of(edit)

        # Context menus are windows of their own: Qt leaves them out of the
        # application's children, but announces each as it opens, and its
        # items are read from there. Shift+F10 and the Menu key open them.
        table = find(frame, "tracking table", pyatspi.ROLE_TABLE)
        for node, key, item in ((x, "shift+F10", "Paste"), (x, "Menu", "Paste"),
                                (table, "shift+F10", "Copy table")):
            click(display, node)
            events.clear()
            xdotool(display, "key", key)
            menu = events.wait_for("context menu of " + node.name,
                                   role=pyatspi.ROLE_POPUP_MENU, detail=1)
            assert item in [n.split("\t")[0] for n in menu["items"]], menu
            xdotool(display, "key", "Escape")
            print("%s on %s: a popup menu with %s" % (key, node.name, menu["items"]))

        # Closing the main window shows the close window, a window that is
        # announced as it becomes active; its Finish ends the program.
        events.clear()
        client = XClient(display)
        client.request_close(main_window)
        client.close()
        events.wait_for("close window active", type="window:activate",
                        role=pyatspi.ROLE_FRAME, name="Close calculator")
        close_frame = poll("close window",
                           lambda: find(app, "Close calculator", pyatspi.ROLE_FRAME))
        thanks = find(close_frame, "thanks", pyatspi.ROLE_TEXT)
        assert " Thank you for using the calculator" in text_of(thanks)
        finish = poll("Finish", lambda: find(close_frame, "Finish", pyatspi.ROLE_PUSH_BUTTON))
        click(display, finish)
        code = calculator.wait(timeout=20)
        assert code == 0, "exit code %d" % code
        print("Finish ended the program with exit code 0")
    finally:
        stop(calculator)


if __name__ == "__main__":
    main()
