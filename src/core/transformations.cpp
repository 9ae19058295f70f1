// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-operand transformations of the entry target: a click on a
// transformation's button runs the steps of its row in the transformation
// table (the wiring is window/handler_wiring.cpp).
#include "core/tform1.h"

#include "core/transformation_table.h"
#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/message_box.h"

namespace vantorel {

TForm1::Target TForm1::EntryTarget() const {
    if (RadioButton1->isChecked())
        return {EditX, true};
    return {EditY, false};
}

std::optional<double> TForm1::CheckTarget(const Target& target) {
    return target.isX ? CheckSingleX() : CheckSingleY();
}

// The steps of every transformation: read the target's operand, refuse it
// or compute, write the result, the label and the step. A check that fails
// still logs the step, without a label; a refusal logs nothing.
void TForm1::Transform(const Transformation& row) {
    const Target target = EntryTarget(); // read once: every later step uses it
    const Operand operand = target.isX ? Operand::X : Operand::Y;
    double v = 0;
    switch (row.reading) {
    case Reading::Checked:
        if (const std::optional<double> checked = CheckTarget(target)) {
            v = *checked;
            break;
        }
        if (row.setsGonioUsed)
            GonioUsed = true;
        AdjustTable();
        return;
    case Reading::Unchecked:
        v = StringToFloat(target.box->text());
        break;
    case Reading::ValidReal:
        if (const std::optional<double> read = ReadOperand(target.box)) {
            v = *read;
            break;
        }
        ShowMessage(target.isX ? QStringLiteral("The value of X is not a valid real")
                               : QStringLiteral("The value of Y is not a valid real"));
        return;
    case Reading::None:
        break;
    }
    for (const Refusal& refusal : row.refusals) {
        if (refusal.refuses != nullptr && refusal.refuses(v)) {
            ShowMessage(tableText(refusal.message(operand)));
            if (refusal.emptiesBox)
                target.box->SetText(QString());
            return;
        }
    }
    QString text;
    if (row.guard.empty()) {
        text = TransformedText(row, v); // a fault ends the step here
    } else {
        try {
            text = TransformedText(row, v);
        } catch (const EMathError&) {
            resetFloatingPointState();
            ShowMessage(tableText(row.guard));
            text = QStringLiteral("failed"); // WorkValue keeps the checked operand
        }
    }
    target.box->SetText(text);
    WriteAction(tableText(row.label(operand)));
    if (row.setsGonioUsed)
        GonioUsed = true;
    AdjustTable();
}

QString TForm1::TransformedText(const Transformation& row, double v) {
    if (row.angle == AngleUnit::Argument) {
        AngleArg = toRadians(v, XComboBox->ItemIndex());
        v = AngleArg;
    }
    switch (row.shown) {
    case Shown::Stored:
        WorkValue = row.function(v);
        if (row.angle == AngleUnit::Result)
            WorkValue = fromRadians(WorkValue, XComboBox->ItemIndex());
        return FloatToText(WorkValue);
    case Shown::Extended:
        // The extended result itself, not its rounding to a double.
        return FloatToText(row.extendedFunction(v));
    case Shown::Fixed:
        return QString::fromStdString(fixedText(row.function(v), decimalSeparator()));
    }
    return {};
}

} // namespace vantorel
