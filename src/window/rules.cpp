// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/rules.h"

#include "window/control_table.h"

namespace vantorel {

namespace {

#define ID(member) VANTOREL_ID(member)

// The place of a transformation's button in the control table.
constexpr ControlId idOf(const TransformationButton& row) {
    return controlIndex(row.name);
}

// The buttons of the transformations that a rule may turn off (all but
// those always offered), or of those that the change and enter rules name.
constexpr ControlSet transformationButtons(bool elementaryOnly) {
    ControlSet set;
    for (const TransformationButton& row : kTransformationButtons)
        if (row.offered == Offered::Elementary ||
            (row.offered == Offered::Scientific && !elementaryOnly))
            set.insert(idOf(row));
    return set;
}

constexpr ControlSet kClearX = {ID(CX_Button), ID(ClearXButton)};
constexpr ControlSet kClearY = {ID(CY_button), ID(ClearYbutton)};
constexpr ControlSet kElementaryButtons = transformationButtons(true);
constexpr ControlSet kTwoOperandButtons = {ID(PlusButton), ID(MinusButton), ID(MultiplyButton),
                                           ID(DivideButton), ID(XtoPowerYButton)};
// The moves of z to x and y, then to s as well; the moves of s.
constexpr ControlId kMoveToStore = ID(MoveToStorButton);
constexpr ControlSet kMovesToOperands = {ID(MoveToXButton), ID(MoveToYButton)};
constexpr ControlSet kResultMoves = kMovesToOperands | ControlSet{kMoveToStore};
constexpr ControlSet kStoreMoves = {ID(StoToXbutton), ID(StoToYbutton)};
constexpr ControlSet kMoveButtons = kResultMoves | kStoreMoves;
constexpr ControlId kInterchange = ID(Button14);

// The enable group: the clearing pairs, the transformations, the
// interchange, and the angle unit with its label.
constexpr ControlSet kEnableSet = kClearX | kClearY | transformationButtons(false) |
                                  ControlSet{kInterchange, ID(XComboBox), ID(Edit6)};
// The disable group: the enable group, the two-operand and the move buttons.
constexpr ControlSet kDisableSet = kEnableSet | kTwoOperandButtons | kMoveButtons;

#undef ID

// The operand's clearing pair and the four elementary transformations; in
// scientific mode the whole enable group.
constexpr ControlSet operandButtons(Operand operand, Mode mode) {
    ControlSet on = (operand == Operand::X ? kClearX : kClearY) | kElementaryButtons;
    if (mode == Mode::Scientific)
        on |= kEnableSet;
    return on;
}

} // namespace

bool isUsable(QStringView text) {
    return !(text.isEmpty() || text == u"." || text == u"-" || text == u"-.");
}

ControlSet disableGroup() {
    return kDisableSet;
}

ControlSet enableGroup() {
    return kEnableSet;
}

// In the order of the rule's steps: a usable text turns on its box's
// buttons, the interchange and the two-operand buttons; any other text turns
// off the disable group (the two-operand buttons with it), and then the
// interchange is on again if the other box holds a usable text.
Switches operandChanged(Operand changed, QStringView x, QStringView y, Mode mode) {
    const bool usable = isUsable(changed == Operand::X ? x : y);
    const bool otherUsable = isUsable(changed == Operand::X ? y : x);
    Switches s;
    if (usable) {
        s.on = operandButtons(changed, mode) | kTwoOperandButtons;
        s.on.insert(kInterchange);
    } else {
        s.off = kDisableSet;
        if (otherUsable)
            s.on.insert(kInterchange);
    }
    return s;
}

// Whatever the box holds; the interchange if the other box holds a usable
// text.
Switches operandEntered(Operand entered, QStringView x, QStringView y, Mode mode) {
    Switches s;
    s.on = operandButtons(entered, mode);
    if (isUsable(entered == Operand::X ? y : x))
        s.on.insert(kInterchange);
    return s;
}

// Scientific mode offers the whole enable group; elementary mode turns off
// the disable group and offers the clearing pairs, the elementary
// transformations and the two-operand buttons again.
Switches modeChosen(Mode mode) {
    Switches s;
    if (mode == Mode::Scientific) {
        s.on = kEnableSet;
    } else {
        s.off = kDisableSet;
        s.on = kClearX | kClearY | kElementaryButtons | kTwoOperandButtons;
    }
    return s;
}

Switches resultShown() {
    return {.off = {}, .on = kResultMoves};
}

Switches resultMoved() {
    return {.off = kMovesToOperands, .on = {}};
}

Switches resultStored() {
    return {.off = {}, .on = kStoreMoves};
}

Switches storeCleared() {
    return {.off = ControlSet{kMoveToStore} | kStoreMoves, .on = {}};
}

std::u16string_view targetMemoText(Operand target) {
    return target == Operand::X ? u"\n\nTransformation of x" : u"\n\nTransformation of y";
}

std::u16string_view clearKeyCaption(Operand target) {
    return target == Operand::X ? u" Clear x" : u" Clear y";
}

} // namespace vantorel
