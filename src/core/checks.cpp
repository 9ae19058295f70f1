// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Operand texts to numbers and back, and the operand checks.
#include "core/tform1.h"

#include "numbers/faults.h"
#include "numbers/number_text.h"
#include "numbers/separator.h"
#include "numbers/text_to_number.h"
#include "toolkit/message_box.h"

namespace vantorel {

namespace {

double convert(const QString& text) {
    return textToDouble(text.toStdString(), decimalSeparator());
}

// Puts the separator back however the conversion ends.
class SeparatorRestorer {
public:
    SeparatorRestorer() : saved_(decimalSeparator()) {}
    ~SeparatorRestorer() { setDecimalSeparator(saved_); }
    SeparatorRestorer(const SeparatorRestorer&) = delete;
    SeparatorRestorer& operator=(const SeparatorRestorer&) = delete;

private:
    char32_t saved_;
};

} // namespace

double TForm1::StringToFloat(const QString& text) {
    try {
        return convert(text);
    } catch (const EConvertError&) {
        // One retry with the other of the two usual separators, so that
        // 1,5 and 1.5 both read as 1.5 whatever the locale says.
        SeparatorRestorer restore;
        setDecimalSeparator(decimalSeparator() == U',' ? U'.' : U',');
        return convert(text);
    }
}

QString TForm1::FloatToText(long double value) const {
    return QString::fromStdString(generalText(value, decimalSeparator()));
}

bool TForm1::ConvertInto(const TEdit* box, double& value) {
    try {
        value = StringToFloat(box->text());
        return true;
    } catch (const std::exception&) {
        resetFloatingPointState();
        return false; // value keeps what it held
    }
}

void TForm1::CheckSingleX() {
    FirstInvalid = !ConvertInto(EditX, WorkValue);
    if (FirstInvalid) {
        ShowMessage(QStringLiteral("The value of X is not correct"));
        DisableXbuttons();
    }
}

void TForm1::CheckSingleY() {
    FirstInvalid = !ConvertInto(EditY, WorkValue);
    if (FirstInvalid)
        ShowMessage(QStringLiteral("The value of Y is not correct"));
}

void TForm1::CheckDouble() {
    // Both conversions always run: after two good operands WorkValue is y.
    FirstInvalid = !ConvertInto(EditX, WorkValue);
    SecondInvalid = !ConvertInto(EditY, WorkValue);
    if (FirstInvalid && SecondInvalid)
        ShowMessage(QStringLiteral("The values of X and Y are not correct"));
    else if (FirstInvalid)
        ShowMessage(QStringLiteral("The value of X is not correct"));
    else if (SecondInvalid)
        ShowMessage(QStringLiteral("The value of Y is not correct"));
}

} // namespace vantorel
