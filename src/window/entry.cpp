// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering operands: the keypad, the clearing keys, the entry target and the
// rules that run when the focus enters or leaves an operand box.
#include "core/tform1.h"

#include "window/control_table.h"
#include "window/rules.h"

namespace vantorel {

// Whichever box RadioButton1 selects gets the character at the end of its text, wherever the
// cursor stands. Nothing is checked here: "1.2" and another full stop give "1.2.", which is left
// for the operation that uses the text to judge.
void TForm1::AppendDigit(const QString& character) {
    TEdit* box = RadioButton1->isChecked() ? EditX : EditY;
    box->SetText(box->text() + character);
}

void TForm1::Button1Click() {
    AppendDigit(QStringLiteral("1"));
}
void TForm1::Button2Click() {
    AppendDigit(QStringLiteral("2"));
}
void TForm1::Button3Click() {
    AppendDigit(QStringLiteral("3"));
}
void TForm1::Button4Click() {
    AppendDigit(QStringLiteral("4"));
}
void TForm1::Button5Click() {
    AppendDigit(QStringLiteral("5"));
}
void TForm1::Button6Click() {
    AppendDigit(QStringLiteral("6"));
}
void TForm1::Button7Click() {
    AppendDigit(QStringLiteral("7"));
}
void TForm1::Button8Click() {
    AppendDigit(QStringLiteral("8"));
}
void TForm1::Button9Click() {
    AppendDigit(QStringLiteral("9"));
}
void TForm1::Button10Click() {
    AppendDigit(QStringLiteral("0"));
}
// Always a full stop: the number reading accepts it under any locale.
void TForm1::Button13Click() {
    AppendDigit(QStringLiteral("."));
}

void TForm1::RemoveLastCharacter(TEdit* box) {
    QString text = box->text();
    // An empty box is left alone, without a needless SetText.
    if (text.isEmpty())
        return;
    // A character outside the basic plane is one character to the user.
    const qsizetype last = text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() &&
                                   text.at(text.size() - 2).isHighSurrogate()
                               ? 2
                               : 1;
    // "5" followed by a surrogate pair is three code units; chopping two leaves "5", while
    // chopping one would leave half a character.
    text.chop(last);
    box->SetText(text);
}

void TForm1::Button11Click() {
    RemoveLastCharacter(RadioButton1->isChecked() ? EditX : EditY);
}

void TForm1::Button12Click() {
    (RadioButton1->isChecked() ? EditX : EditY)->SetText(QString());
}

// Unlike Button11, this key and its y counterpart ignore the entry target and leave it unchanged.
void TForm1::CX_ButtonClick() {
    RemoveLastCharacter(EditX);
}

void TForm1::CY_ButtonClick() {
    RemoveLastCharacter(EditY);
}

void TForm1::RadioButton1Click() {
    ChangeButtonName();
    Button12->setText(
        tableText(clearKeyCaption(RadioButton1->isChecked() ? Operand::X : Operand::Y)));
}

void TForm1::ChangeButtonName() {
    auto apply = [this](Operand target) {
        TransfXMemo->SetText(tableText(targetMemoText(target)));
        for (const TransformationButton& row : kTransformationButtons)
            static_cast<TButton*>(row.slot->get(*this))->setText(tableText(row.caption(target)));
    };
    // With neither button checked the captions stay as they are; were both checked, x would win,
    // being applied last.
    if (RadioButton2->isChecked())
        apply(Operand::Y);
    if (RadioButton1->isChecked())
        apply(Operand::X);
}

void TForm1::EnterOperandBox(bool isX) {
    const Operand entered = isX ? Operand::X : Operand::Y;
    // This step only turns controls on: entering an empty x while y holds "5" enables x's clearing
    // pair, the elementary transformations and the interchange.
    SetEnabled(operandEntered(entered, EditX->text(), EditY->text(), CurrentMode()));
    // Kept for ExitOperandBox to compare with; both boxes share this one field, so each entry
    // overwrites it.
    EnterText = (isX ? EditX : EditY)->text();
    (isX ? RadioButton2 : RadioButton1)->setChecked(false);
    (isX ? RadioButton1 : RadioButton2)->setChecked(true);
    Button12->setText(tableText(clearKeyCaption(entered)));
    // Must follow the setChecked calls, since it reads the target from the radio buttons.
    ChangeButtonName();
}

void TForm1::EditXEnter() {
    EnterOperandBox(true);
}

void TForm1::EditYEnter() {
    EnterOperandBox(false);
}

// Only a net change counts: entering at "12", typing 3 and deleting it again leaves "12", so no
// action is written and the table is not adjusted.
void TForm1::ExitOperandBox(TEdit* box, const char* label) {
    ExitText = box->text();
    if (ExitText != EnterText) {
        WriteAction(QString::fromLatin1(label));
        AdjustTable();
    }
}

void TForm1::EditXExit() {
    ExitOperandBox(EditX, "-> x");
}

void TForm1::EditYExit() {
    ExitOperandBox(EditY, "-> y");
}

} // namespace vantorel
