// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a screen reader is given about the calculator's registers and
// its tracking table: short, each naming its box.
#pragma once

#include <QString>
#include <span>

namespace vantorel {

// A register's box as one user action left it.
struct RegisterChange {
    QString name;   // as spoken: "x", "y", "z", "s"
    QString before; // its text when the action started
    QString after;  // and when it ended
    bool atFocus;   // the box has the focus: the screen reader follows it already
};

// A value as spoken: the text without its padding, "empty" for none.
QString spokenValue(const QString& text);

// What the action changed, in the registers' order, the box at the focus
// left out: "z 5", "x 5, z empty"; empty when nothing else changed.
QString changeWords(std::span<const RegisterChange> registers);

// A cell of the tracking table as spoken: its row's name, its step and its
// value, "x, step 3: 2"; a cell of the fixed row is its step, "step 3".
QString tableCellWords(const QString& rowName, const QString& step, const QString& value,
                       bool fixedRow);

} // namespace vantorel
