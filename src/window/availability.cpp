// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which buttons are offered: the rules run on every change of an operand
// text, and the elementary and scientific modes.
#include "core/tform1.h"

namespace vantorel {

void TForm1::EnableOperandButtons(bool isX) {
    (isX ? CX_Button : CY_button)->setEnabled(true);
    (isX ? ClearXButton : ClearYbutton)->setEnabled(true);
    ChSignXButton->setEnabled(true);
    InvertXButton->setEnabled(true);
    SqrXButton->setEnabled(true);
    SqrtXButton->setEnabled(true);
    if (ScRadioButton->isChecked())
        EnableXbuttons();
}

void TForm1::OperandChanged(bool isX) {
    const bool usable = IsUsable((isX ? EditX : EditY)->text());
    if (usable) {
        EnableOperandButtons(isX);
    } else {
        DisableXbuttons();
    }
    Button14->setEnabled(true);
    for (TButton* button : {PlusButton, MinusButton, MultiplyButton, DivideButton, XtoPowerYButton})
        button->setEnabled(usable);
    if (!IsUsable(EditX->text()) && !IsUsable(EditY->text()))
        Button14->setEnabled(false);
}

void TForm1::EditXChange() {
    OperandChanged(true);
}

void TForm1::EditYChange() {
    OperandChanged(false);
}

void TForm1::ScRadioButtonClick() {
    EnableXbuttons();
}

void TForm1::ElRadioButtonClick() {
    DisableXbuttons();
    for (TButton* button : {CX_Button, CY_button, ClearXButton, ClearYbutton, ChSignXButton,
                            InvertXButton, SqrXButton, SqrtXButton, PlusButton, MinusButton,
                            MultiplyButton, DivideButton, XtoPowerYButton})
        button->setEnabled(true);
}

} // namespace vantorel
