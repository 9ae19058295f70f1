// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key chords: one chord per control (Alt with a letter or a sign, as access
// keys are on the desktop), which does what the mouse does with the control.
#pragma once

#include "toolkit/dispatch.h"

#include <QKeySequence>

class QAbstractButton;
class QEvent;
class QWidget;

namespace vantorel {

// Gives the control its chord, which works wherever the focus is in the
// control's window, the menu bar included (not while a menu or a list is
// open, which takes the keys itself):
// - a button's chord clicks it as the mouse does: the focus moves to the
//   button first, so that the exit event of the box that had it runs, then
//   the button is clicked (unless that exit event opened a box, as a mouse
//   press is then dropped);
// - the chord of any other control moves the focus into it, as a click into
//   it does (its enter event runs), its text selected as for an access key;
// - with `action`, the chord runs that instead, through dispatch().
// The chord of a control that is off or hidden does nothing at all: its key
// reaches no control, so no box types its letter. Screen readers read the
// chord as the control's key binding.
void setChord(QWidget* control, const QKeySequence& chord, Handler action = {});

// The control's chord; empty if it has none.
QKeySequence chordOf(const QWidget* control);

// For a button's event(): a shortcut event (its chord) presses the button
// as the mouse does, and is taken; any other event is left to the button.
bool takeChord(QAbstractButton* button, QEvent* event);

} // namespace vantorel
