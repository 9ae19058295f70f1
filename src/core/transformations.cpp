// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The transformation frame and the elementary transformations of the entry
// target: sign change, reciprocal, square, square root and pi.
#include "core/tform1.h"

#include "numbers/extended_math.h"
#include "numbers/faults.h"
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

void TForm1::Transform(const char* labelX, const char* labelY,
                       const std::function<double(double)>& f, Guard guard, const char* message,
                       bool setsGonioUsed) {
    const Target target = EntryTarget(); // read once: every later step uses it
    if (const std::optional<double> v = CheckTarget(target)) {
        bool failed = false;
        if (guard == Guard::Guarded) {
            try {
                WorkValue = f(*v);
            } catch (const EMathError&) {
                resetFloatingPointState();
                ShowMessage(QString::fromLatin1(message));
                failed = true;
            }
        } else {
            WorkValue = f(*v);
        }
        target.box->SetText(failed ? QStringLiteral("failed") : FloatToText(WorkValue));
        WriteAction(QString::fromLatin1(target.isX ? labelX : labelY));
    }
    if (setsGonioUsed)
        GonioUsed = true;
    AdjustTable();
}

void TForm1::ChSignXButtonClick() {
    const Target target = EntryTarget();
    WorkValue = -StringToFloat(target.box->text());
    target.box->SetText(FloatToText(WorkValue));
    WriteAction(target.isX ? QStringLiteral("-x") : QStringLiteral("-y"));
    AdjustTable();
}

void TForm1::InvertXButtonClick() {
    Transform("1/x", "1/y", reciprocal);
}

void TForm1::SqrXButtonClick() {
    Transform("x^2", "y^2", square);
}

void TForm1::SqrtXButtonClick() {
    Transform("sqrt(x)", "sqrt(y)", squareRoot, Guard::Guarded,
              "Cannot take the square root of a negative number");
}

void TForm1::PiXButtonClick() {
    const Target target = EntryTarget();
    target.box->SetText(FloatToText(kExtendedPi));
    // The value of the text shown, not the full constant.
    WorkValue = StringToFloat(target.box->text());
    WriteAction(target.isX ? QStringLiteral("x=pi") : QStringLiteral("y=pi"));
    AdjustTable();
}

} // namespace vantorel
