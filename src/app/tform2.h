// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The close window: thanks the user; "Finish" (also Return, the default
// button) or closing it (also Escape) ends the program.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace vantorel {

class TForm2 : public TForm {
public:
    TForm2();

    TMemo* Memo1 = nullptr;
    TButton* FinishButton = nullptr;

    void FinishButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Placed on the screen when first shown.
    void showEvent(QShowEvent* event) override;

private:
    // FinishButton keeps its distance from the right and bottom edges.
    int rightMargin_ = 0;
    int bottomMargin_ = 0;
    bool placed_ = false;
};

// Ends the event loop with exit code 0. The main window refuses to close,
// so the loop is ended directly rather than by closing the windows.
void EndProgram();

} // namespace vantorel
