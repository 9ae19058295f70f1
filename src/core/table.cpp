// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracking table: one column per logged step.
#include "core/tform1.h"

#include "numbers/number_text.h"
#include "numbers/separator.h"

#include <cmath>

namespace vantorel {

namespace {
constexpr int kActionRow = 3;
// Width of the grid for n step columns, up to seven; from the eighth step
// on it keeps that width and grows by the height of the scroll bar.
constexpr int kWidestSteps = 7;
int gridWidth(int steps) {
    return 65 * steps + 68;
}
constexpr int kPlainHeight = 108;
constexpr int kScrollingHeight = 126;
} // namespace

void TForm1::WriteAction(const QString& label) {
    Table->setCell(StepCount + 1, kActionRow, label);
}

// A text that is no number is not read as a value here: StringToFloat's
// fault ends the running handler midway (AdjustTable then leaves this box's
// cell and the ones after it unwritten), on purpose, as the calculator has
// always done.
QString TForm1::CellText(const QString& text) {
    if (text.isEmpty())
        return {};
    const long double v = StringToFloat(text);
    const long double magnitude = std::fabs(v);
    if (magnitude > 9999999999.0L || magnitude < 1e-8L)
        return QString::fromStdString(exponentText(v, decimalSeparator()));
    return text;
}

// Numbers the new column, then copies x, y and z into it. A box whose text
// is no number stops it there with the conversion fault (see CellText): the
// column is counted and numbered, the cells from that box on stay empty.
void TForm1::AdjustTable() {
    StepCount = StepCount + 1;
    const int n = StepCount;
    Table->setColCount(n + 1);
    if (n > kWidestSteps)
        Table->setHeight(kScrollingHeight);
    else
        Table->setWidth(gridWidth(n));
    StepText = QString::number(n);
    Table->setCell(n, 0, QStringLiteral("     ") + StepText);
    Table->setCell(n, 1, CellText(EditX->text()));
    Table->setCell(n, 2, CellText(EditY->text()));
    Table->setCell(n, 4, CellText(ResultMemo->text()));
    Table->scrollTo(Table->model()->index(0, n - 1));
}

void TForm1::ClrTableButtonClick() {
    for (int column = 1; column <= StepCount + 1; ++column)
        for (int row = 1; row <= 4; ++row)
            Table->setCell(column, row, QString());
    Table->setHeight(kPlainHeight);
    ResultMemo->SetText(QString());
    // On purpose, as the calculator has always done: column 1 is filled in
    // afresh and the count set back to 0 after it, so the next step writes
    // column 1 again. (A fault in AdjustTable leaves the count at 1.)
    StepCount = 0;
    AdjustTable();
    StepCount = 0;
}

} // namespace vantorel
