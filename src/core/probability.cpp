// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard normal probability of exceedance and its inverse.
#include "core/tform1.h"

#include "numbers/normal.h"
#include "numbers/number_text.h"
#include "numbers/separator.h"
#include "toolkit/message_box.h"

#include <cmath>
#include <optional>

namespace vantorel {

namespace {

constexpr double kLargestOperand = 5;
constexpr double kSmallestProbability = 0.000001;
constexpr double kLargestProbability = 0.999999;

QString fixed(double value) {
    return QString::fromStdString(fixedText(value, decimalSeparator()));
}

} // namespace

// Reads the entry target's operand for the probability functions; on a text
// that is no number it says so and gives nothing.
static std::optional<double> readOperand(const TForm1& form, const TEdit* box, bool isX) {
    const std::optional<double> value = form.ReadOperand(box);
    if (!value)
        ShowMessage(isX ? QStringLiteral("The value of X is not a valid real")
                        : QStringLiteral("The value of Y is not a valid real"));
    return value;
}

void TForm1::NormXbuttonClick() {
    const Target target = EntryTarget();
    const std::optional<double> v = readOperand(*this, target.box, target.isX);
    if (!v)
        return;
    if (std::fabs(*v) > kLargestOperand) {
        // The ")" at the end is the calculator's own text, kept on purpose.
        ShowMessage(target.isX ? QStringLiteral("The value of X must be > -5 and < +5)")
                               : QStringLiteral("The value of Y must be > -5 and < +5)"));
        return;
    }
    target.box->SetText(fixed(exceedance(*v)));
    WriteAction(target.isX ? QStringLiteral("prob(x)") : QStringLiteral("prob(y)"));
    AdjustTable();
}

void TForm1::InvNormXbuttonClick() {
    const Target target = EntryTarget();
    const std::optional<double> p = readOperand(*this, target.box, target.isX);
    if (!p)
        return;
    const bool upper = !(*p > 0.5);
    const double P = upper ? static_cast<double>(1 - static_cast<long double>(*p)) : *p;
    if (P < kSmallestProbability || P > kLargestProbability) {
        ShowMessage(QStringLiteral("The cumulative frequency must be >0.000001 and <0.999999"));
        target.box->SetText(QString());
        return;
    }
    const std::optional<double> g = firstGridPointAbove(P);
    if (!g) {
        ShowMessage(
            QStringLiteral("The given cumulative frequency is either too small or too large"));
        return;
    }
    target.box->SetText(fixed(upper ? *g : -*g));
    WriteAction(target.isX ? QStringLiteral("x(prob)") : QStringLiteral("y(prob)"));
    AdjustTable();
}

} // namespace vantorel
