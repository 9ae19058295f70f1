// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Operand texts to numbers and back, and the operand checks.
#include "core/tform1.h"

#include "numbers/faults.h"
#include "numbers/number_text.h"
#include "numbers/operand_reading.h"
#include "numbers/separator.h"
#include "toolkit/message_box.h"

#include <string>

namespace vantorel {

double TForm1::StringToFloat(const QString& text) const {
    const std::string utf8 = text.toStdString();
    return valueOrFault(readOperandText(utf8, decimalSeparator()), utf8);
}

QString TForm1::FloatToText(long double value) const {
    return QString::fromStdString(generalText(value, decimalSeparator()));
}

std::optional<double> TForm1::ReadOperand(const TEdit* box) const {
    const NumberReading reading = readOperandText(box->text().toStdString(), decimalSeparator());
    if (!reading.ok()) {
        resetFloatingPointState();
        return std::nullopt;
    }
    return reading.value;
}

std::optional<double> TForm1::CheckSingleX() {
    const std::optional<double> x = ReadOperand(EditX);
    FirstInvalid = !x;
    if (x) {
        WorkValue = *x;
    } else {
        ShowMessage(QStringLiteral("The value of X is not correct"));
        DisableXbuttons();
    }
    return x;
}

std::optional<double> TForm1::CheckSingleY() {
    const std::optional<double> y = ReadOperand(EditY);
    // On purpose FirstInvalid, not SecondInvalid, as the calculator has
    // always done: it is the flag of the last single-operand check, x or y.
    FirstInvalid = !y;
    if (y)
        WorkValue = *y;
    else
        ShowMessage(QStringLiteral("The value of Y is not correct"));
    return y;
}

std::optional<TForm1::OperandPair> TForm1::CheckDouble() {
    // Both operands are always read: after two good ones WorkValue is y.
    const std::optional<double> x = ReadOperand(EditX);
    const std::optional<double> y = ReadOperand(EditY);
    FirstInvalid = !x;
    SecondInvalid = !y;
    if (x)
        WorkValue = *x;
    if (y)
        WorkValue = *y;
    if (FirstInvalid && SecondInvalid)
        ShowMessage(QStringLiteral("The values of X and Y are not correct"));
    else if (FirstInvalid)
        ShowMessage(QStringLiteral("The value of X is not correct"));
    else if (SecondInvalid)
        ShowMessage(QStringLiteral("The value of Y is not correct"));
    if (x && y)
        return OperandPair{*x, *y};
    return std::nullopt;
}

} // namespace vantorel
