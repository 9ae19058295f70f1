// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's start state.
#include "core/tform1.h"

namespace vantorel {

void TForm1::FormCreate() {
    StepCount = 0;
    Table->setCell(0, 0, QStringLiteral("Step"));
    Table->setCell(0, 1, QStringLiteral("  x"));
    Table->setCell(0, 2, QStringLiteral("  y"));
    Table->setCell(0, 3, QStringLiteral("Action"));
    Table->setCell(0, 4, QStringLiteral("Result (z)"));
    GonioUsed = false;
    DisableXbuttons();
}

} // namespace vantorel
