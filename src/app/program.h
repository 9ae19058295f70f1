// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows of the program and how they meet: the main window,
// the close window and the help window, created in this order, the latter
// two hidden. Closing the main window shows the close window; "Help"
// shows the help window.
#pragma once

#include "app/tform2.h"
#include "app/tform3.h"
#include "core/tform1.h"

namespace vantorel {

class Program {
public:
    Program();

    // Shows the main window with the focus on its first control.
    void start();

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
};

} // namespace vantorel
