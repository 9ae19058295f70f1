// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which controls are offered: every rule of window/rules.h applied through
// SetEnabled, the one way the enabled states are switched after creation.
#include "core/tform1.h"

#include "window/control_table.h"
#include "window/rules.h"

namespace vantorel {

Mode TForm1::CurrentMode() const {
    return ScRadioButton->isChecked() ? Mode::Scientific : Mode::Elementary;
}

void TForm1::SetEnabled(const Switches& switches) {
    switches.off.forEach([this](ControlId id) { controlOf(*this, id)->setEnabled(false); });
    switches.on.forEach([this](ControlId id) { controlOf(*this, id)->setEnabled(true); });
}

void TForm1::DisableXbuttons() {
    SetEnabled({.off = disableGroup(), .on = {}});
}

void TForm1::EnableXbuttons() {
    SetEnabled({.off = {}, .on = enableGroup()});
}

void TForm1::ResultShown() {
    SetEnabled(resultShown());
}

void TForm1::ResultMoved() {
    SetEnabled(resultMoved());
}

void TForm1::ResultStored() {
    SetEnabled(resultStored());
}

void TForm1::StoreCleared() {
    SetEnabled(storeCleared());
}

void TForm1::OperandChanged(bool isX) {
    SetEnabled(
        operandChanged(isX ? Operand::X : Operand::Y, EditX->text(), EditY->text(), CurrentMode()));
}

void TForm1::EditXChange() {
    OperandChanged(true);
}

void TForm1::EditYChange() {
    OperandChanged(false);
}

void TForm1::ScRadioButtonClick() {
    SetEnabled(modeChosen(Mode::Scientific));
}

void TForm1::ElRadioButtonClick() {
    SetEnabled(modeChosen(Mode::Elementary));
}

} // namespace vantorel
