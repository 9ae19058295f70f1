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

} // namespace vantorel
