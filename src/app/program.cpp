// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

namespace vantorel {

Program::Program() {
    Form1.OnCloseRequest = [this] {
        Form2.show();
        Form2.raise();
        Form2.activateWindow();
    };
    Form1.OnHelpRequest = [this] {
        // Shown if hidden; left where it is if already open.
        if (!Form3.isVisible())
            Form3.show();
    };
}

void Program::start() {
    Form1.ResultMemo->setFocus();
    Form1.show();
}

} // namespace vantorel
