// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one door through which tests and benchmarks look inside the main
// window: the unit variables that its handlers share, and the helpers that
// they call, which the window keeps to itself.
#pragma once

#include "core/tform1.h"

#include <optional>

namespace vantorel {

struct TForm1Probe {
    explicit TForm1Probe(TForm1& form)
        : WorkValue(form.WorkValue), AngleArg(form.AngleArg), FirstInvalid(form.FirstInvalid),
          SecondInvalid(form.SecondInvalid), GonioUsed(form.GonioUsed), StepCount(form.StepCount),
          StepText(form.StepText), EnterText(form.EnterText), ExitText(form.ExitText), form_(form) {
    }

    // The unit variables.
    double& WorkValue;
    double& AngleArg;
    bool& FirstInvalid;
    bool& SecondInvalid;
    bool& GonioUsed;
    int& StepCount;
    QString& StepText;
    QString& EnterText;
    QString& ExitText;

    // The button groups.
    void DisableXbuttons() { form_.DisableXbuttons(); }
    void EnableXbuttons() { form_.EnableXbuttons(); }

    // Numbers and the operand checks.
    double StringToFloat(const QString& text) const { return form_.StringToFloat(text); }
    QString FloatToText(long double value) const { return form_.FloatToText(value); }
    std::optional<double> CheckSingleX() { return form_.CheckSingleX(); }
    std::optional<double> CheckSingleY() { return form_.CheckSingleY(); }
    // Whether both operands passed.
    bool CheckDouble() { return form_.CheckDouble().has_value(); }

    // The tracking table.
    void AdjustTable() { form_.AdjustTable(); }
    void WriteAction(const QString& label) { form_.WriteAction(label); }
    QString CellText(const QString& text) { return form_.CellText(text); }

private:
    TForm1& form_;
};

} // namespace vantorel
