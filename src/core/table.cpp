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

QString TForm1::CellText(const QString& text) {
    if (text.isEmpty())
        return {};
    const long double v = StringToFloat(text);
    const long double magnitude = std::fabs(v);
    if (magnitude > 9999999999.0L || magnitude < 1e-8L)
        return QString::fromStdString(exponentText(v, decimalSeparator()));
    return text;
}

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
    StepCount = 0;
    AdjustTable();
    StepCount = 0;
}

} // namespace vantorel
