// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Menus from the keyboard, for users without a mouse or without a Menu key.
#pragma once

class QEvent;
class QObject;
class QWidget;

namespace vantorel {

// For an application event filter that answers keys: the focused control,
// when `event` is a key press that reaches it (not again on its way to the
// control's parents, and not while a menu or a list is open, which takes
// its keys itself); else null.
QWidget* keyPressAtTheFocus(const QObject* watched, const QEvent* event);

// Starts answering, in every window of the application (once; later calls
// do nothing):
// - F10: opens the first menu of the window's menu bar, its first item
//   highlighted; the arrow keys, Return and Escape then work as in any
//   menu. (Pressing and releasing Alt alone selects the menu bar, Qt's own
//   way.)
// - Shift+F10: opens the focused control's context menu, as the Menu key
//   does.
// - A context menu asked for from the keyboard (Shift+F10, the Menu key)
//   opens with its first item highlighted, as the menus above do: a screen
//   reader speaks that item as the menu opens.
// No other key is taken: typing into a box is not affected.
void useMenuKeys();

} // namespace vantorel
