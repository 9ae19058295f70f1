// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Operations on two operands, the moves between x, y, z and s, and clearing.
#include "core/tform1.h"

#include "numbers/extended_math.h"

namespace vantorel {

// CheckDouble has already shown its message when it gives nothing, and then no step is logged. It
// also leaves y in WorkValue, which is what remains there if the operation faults. The result
// passes through WorkValue, so z shows it rounded to a double.
template <typename Operation> void TForm1::TwoOperandOperation(Operation op, const char* label) {
    const std::optional<OperandPair> operands = CheckDouble();
    if (!operands)
        return;
    WorkValue = op(operands->x, operands->y); // a fault leaves z, WorkValue and the table alone
    ResultMemo->SetText(FloatToText(WorkValue));
    WriteAction(QString::fromLatin1(label));
    AdjustTable();
}

void TForm1::PlusButtonClick() {
    TwoOperandOperation(add, "x+y");
}
void TForm1::MinusButtonClick() {
    TwoOperandOperation(subtract, "x-y");
}
void TForm1::MultiplyButtonClick() {
    TwoOperandOperation(multiply, "x*y");
}
void TForm1::DivideButtonClick() {
    TwoOperandOperation(divide, "x/y");
}
void TForm1::XtoPowerYButtonClick() {
    TwoOperandOperation(power, "x^y");
}

void TForm1::InterChangeMemoClick() {
    // Both texts are taken before either box is written; otherwise both boxes would end up with
    // the same text. They are swapped as text, without conversion.
    const QString a = EditX->text();
    const QString b = EditY->text();
    EditX->SetText(b);
    EditY->SetText(a);
    // The old result may not hold for the new order: 5-3 gave 2, but after the swap x-y is -2.
    ResultMemo->SetText(QString());
    WriteAction(QStringLiteral("x<>y"));
    AdjustTable();
}

// The text moves as it stands, so no digits change through conversion. The table is filled in
// after z is emptied, so the step shows the value in its new box and a blank result. ResultMoved
// comes last and is not reached if AdjustTable faults on a box text.
void TForm1::MoveResultTo(TEdit* box, const char* label) {
    box->SetText(ResultMemo->text());
    ResultMemo->SetText(QString());
    WriteAction(QString::fromLatin1(label));
    AdjustTable();
    ResultMoved();
}

void TForm1::MoveToXButtonClick() {
    MoveResultTo(EditX, "z->x");
}

void TForm1::MoveToYButtonClick() {
    MoveResultTo(EditY, "z->y");
}

// Unlike a move to x or y, this leaves z in place. The table has no row for s, so only the label
// tells that something was stored.
void TForm1::MoveToStorButtonClick() {
    StorEdit->SetText(ResultMemo->text());
    ResultStored();
    WriteAction(QStringLiteral("z->s"));
    AdjustTable();
}

void TForm1::StoToXbuttonClick() {
    EditX->SetText(StorEdit->text());
    WriteAction(QStringLiteral("s->x"));
    AdjustTable();
}

void TForm1::StoToYbuttonClick() {
    EditY->SetText(StorEdit->text());
    WriteAction(QStringLiteral("s->y"));
    AdjustTable();
}

void TForm1::ClearXButtonClick() {
    EditX->SetText(QString());
    ResultMemo->SetText(QString());
    WriteAction(QStringLiteral("clr x"));
    AdjustTable();
}

void TForm1::ClearYButtonClick() {
    EditY->SetText(QString());
    ResultMemo->SetText(QString());
    WriteAction(QStringLiteral("clr y"));
    AdjustTable();
}

// The boxes are emptied before the table is cleared, because ClrTableButtonClick fills column 1
// from them again. With empty texts its cells stay blank and no conversion can fault.
void TForm1::ClearAllButtonClick() {
    StoreCleared();
    StorEdit->SetText(QString());
    EditX->SetText(QString());
    EditY->SetText(QString());
    ResultMemo->SetText(QString());
    DisableXbuttons();
    ClrTableButtonClick();
}

void TForm1::ResultMemoChange() {
    // An emptied z is no result to offer, so clearing it must not apply the rule for a shown one.
    if (ResultMemo->text().isEmpty())
        return;
    ResultShown();
}

} // namespace vantorel
