// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which control of a window has the focus, as the controls' enter and exit
// events see it.
#pragma once

class QWidget;

namespace vantorel {

// Starts following the focus of the whole application (once; later calls
// do nothing). Each control calls it when it is made.
void trackFocusedControls();

// True, once, for the control whose focus move by a mouse press opened a
// box (an error box from an exit event) that the user has closed already:
// that press has to be dropped.
bool pressOutlivedByABox(const QWidget* control);

// The control of `window` that enter and exit events last saw take the
// focus: the one that gets it back when the menu bar, a menu or another
// window gives it up. Null before any control of the window had it.
QWidget* focusedControl(const QWidget* window);

// Makes the Tab key stop at the control, or pass over it, keeping the rest
// of its focus policy (a click still gives it the focus).
void setTabStop(QWidget* control, bool stop);

// Moves the focus of every window that rests on a control that can no
// longer hold it (disabled or hidden) on to where the Tab key would take it
// from there, passing over the boxes whose focus runs enter or exit events
// as well: the program, not the user, moves the focus, so the move runs no
// event and changes nothing but the focus. Run after the outermost handler
// (dispatch()): a handler that turns off the focused control and on again
// keeps the focus there, and nothing moves between a handler's writes.
void settleFocus();

} // namespace vantorel
