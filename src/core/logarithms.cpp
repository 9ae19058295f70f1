// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Logarithms, exponential, hyperbolic functions and the factorial.
#include "core/tform1.h"

#include "numbers/extended_math.h"
#include "toolkit/message_box.h"

namespace vantorel {

namespace {
constexpr const char* kLogMessage = "Cannot take the log of a negative number";
// 170! is about 7.3e306 and fits a double, while 171! is about 1.2e309 and lies beyond its range
// of about 1.8e308.
constexpr std::int64_t kLargestFactorial = 170;
} // namespace

void TForm1::LogXButtonClick() {
    Transform("log(x)", "log(y)", commonLog, Guard::Guarded, kLogMessage);
}

void TForm1::LnXButtonClick() {
    Transform("ln(x)", "ln(y)", naturalLog, Guard::Guarded, kLogMessage);
}

void TForm1::ExpXButtonClick() {
    Transform("exp(x)", "exp(y)", exponential);
}

void TForm1::SinhXButtonClick() {
    AngleFunction("sinh(x)", "sinh(y)", hyperbolicSine, false);
}

void TForm1::CoshXButtonClick() {
    AngleFunction("cosh(x)", "cosh(y)", hyperbolicCosine, false);
}

void TForm1::TanhXButtonClick() {
    AngleFunction("tanh(x)", "tanh(y)", hyperbolicTangent, false);
}

// A failed operand check still logs a step, without a label. The refusals further down return
// before the box or the table is touched, so the operand stays for correction.
void TForm1::nFactXButtonClick() {
    const Target target = EntryTarget();
    const std::optional<double> checked = CheckTarget(target);
    if (!checked) {
        AdjustTable();
        return;
    }
    const QString name = target.isX ? QStringLiteral("x") : QStringLiteral("y");
    const QString refusal =
        QStringLiteral("Cannot calculate the %1! (%1-factorial) value because %1 ").arg(name);

    const double v = *checked;
    // The sign is tested on the rounded value: -0.4 becomes 0 and passes, -1 is refused.
    const std::int64_t n = roundToInt64(v);
    if (n < 0) {
        ShowMessage(refusal + QStringLiteral("is negative"));
        return;
    }
    long double result = 1;
    // Operands that round to 0 or 1 skip the integer test and give 1, so 1.4 shows 1. From 2 on
    // the operand must be whole: 2.5 rounds to 2, leaves 0.5 and is refused.
    if (n > 1) {
        const double fraction = static_cast<double>(static_cast<long double>(v) - n);
        if (fraction != 0) {
            ShowMessage(refusal + QStringLiteral("is not an integer"));
            return;
        }
        // Tested after the fraction, so 180.5 is reported as not an integer and 171 as too large.
        if (n > kLargestFactorial) {
            ShowMessage(refusal + QStringLiteral("is greater than 170"));
            return;
        }
        result = factorial(n);
    }
    // The extended product itself is shown, not its rounding to a double.
    target.box->SetText(FloatToText(result));
    // Must come before AdjustTable, which advances StepCount; afterwards the label would land in
    // the next step's column.
    WriteAction(name + QStringLiteral(" !"));
    AdjustTable();
}

} // namespace vantorel
