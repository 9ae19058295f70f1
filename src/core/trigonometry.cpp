// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sine, cosine, tangent and their inverses in the chosen angle unit.
#include "core/tform1.h"

#include "numbers/extended_math.h"
#include "toolkit/message_box.h"

namespace vantorel {

// The argument in the chosen unit, turned into radians first.
void TForm1::AngleFunction(const char* labelX, const char* labelY, double (*f)(double),
                           bool setsGonioUsed) {
    Transform(
        labelX, labelY,
        [this, f](double v) {
            AngleArg = toRadians(v, XComboBox->ItemIndex());
            return f(AngleArg);
        },
        Guard::None, nullptr, setsGonioUsed);
}

void TForm1::SinXButtonClick() {
    AngleFunction("sin(x)", "sin(y)", sine, true);
}

void TForm1::CosXButtonClick() {
    AngleFunction("cos(x)", "cos(y)", cosine, true);
}

void TForm1::TanXButtonClick() {
    AngleFunction("tan(x)", "tan(y)", tangent, true);
}

void TForm1::ArcTanXButtonClick() {
    Transform(
        "arctan(x)", "arctan(y)",
        [this](double v) { return fromRadians(arcTangent(v), XComboBox->ItemIndex()); },
        Guard::None, nullptr, true);
}

// Arc sine and arc cosine take only -1 <= v <= 1; outside it they show their
// range message and change nothing at all.
void TForm1::ArcSineOrCosine(bool cosine) {
    const Target target = EntryTarget();
    const std::optional<double> checked = CheckTarget(target);
    if (!checked) {
        GonioUsed = true;
        AdjustTable();
        return;
    }
    const QString name = cosine ? QStringLiteral("arccos") : QStringLiteral("arcsin");
    const double v = *checked;
    if (v < -1 || v > 1) {
        ShowMessage(
            target.isX
                ? QStringLiteral("The %1(x) function needs an x value between -1 and +1").arg(name)
                : QStringLiteral("The %1(y) function needs a y value between -1 and +1").arg(name));
        return;
    }
    WorkValue = cosine ? arcCosine(v) : arcSine(v);
    WorkValue = fromRadians(WorkValue, XComboBox->ItemIndex());
    target.box->SetText(FloatToText(WorkValue));
    WriteAction(name + (target.isX ? QStringLiteral("(x)") : QStringLiteral("(y)")));
    GonioUsed = true;
    AdjustTable();
}

void TForm1::ArcSinXButtonClick() {
    ArcSineOrCosine(false);
}

void TForm1::ArcCosXButtonClick() {
    ArcSineOrCosine(true);
}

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
