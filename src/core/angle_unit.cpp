// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A change of the angle unit: the unit's name waits in the Action cell of
// the coming step, and a reminder follows an angle function's step.
#include "core/tform1.h"

#include "toolkit/message_box.h"

namespace vantorel {

void TForm1::XComboBoxChange() {
    // The unit that the next computation takes: a text that names no item
    // (typed by hand) counts as radian, as in toRadians.
    const int unit = XComboBox->ItemIndex();
    WriteAction(unit == 1   ? QStringLiteral("degree")
                : unit == 2 ? QStringLiteral("grad")
                            : QStringLiteral("radian"));
    if (GonioUsed)
        ShowMessage(QStringLiteral(" Please renew the value in the X or Y data box and click the "
                                   "goniometric function needed"));
    GonioUsed = false;
}

} // namespace vantorel
