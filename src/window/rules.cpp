// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/rules.h"

#include "window/control_table.h"

#include <algorithm>
#include <array>

namespace vantorel {

namespace {

#define ID(member) VANTOREL_ID(member)

constexpr std::array kDisableGroup = {
    ID(CX_Button),     ID(CY_button),      ID(ClearXButton),     ID(ClearYbutton),
    ID(ChSignXButton), ID(InvertXButton),  ID(SqrXButton),       ID(SqrtXButton),
    ID(LogXButton),    ID(LnXButton),      ID(ExpXButton),       ID(PlusButton),
    ID(MinusButton),   ID(MultiplyButton), ID(DivideButton),     ID(XtoPowerYButton),
    ID(SinXButton),    ID(CosXButton),     ID(TanXButton),       ID(SinhXButton),
    ID(CoshXButton),   ID(TanhXButton),    ID(nFactXButton),     ID(ArcSinXButton),
    ID(ArcCosXButton), ID(ArcTanXButton),  ID(NormXbutton),      ID(InvNormXbutton),
    ID(MoveToXButton), ID(MoveToYButton),  ID(MoveToStorButton), ID(StoToXbutton),
    ID(StoToYbutton),  ID(Button14),       ID(XComboBox),        ID(Edit6),
};

constexpr std::array kEnableGroup = {
    ID(CX_Button),     ID(CY_button),   ID(ClearXButton),   ID(ClearYbutton),  ID(ChSignXButton),
    ID(InvertXButton), ID(SqrXButton),  ID(SqrtXButton),    ID(LogXButton),    ID(LnXButton),
    ID(ExpXButton),    ID(SinXButton),  ID(CosXButton),     ID(TanXButton),    ID(SinhXButton),
    ID(CoshXButton),   ID(TanhXButton), ID(nFactXButton),   ID(ArcSinXButton), ID(ArcCosXButton),
    ID(ArcTanXButton), ID(NormXbutton), ID(InvNormXbutton), ID(Button14),      ID(XComboBox),
    ID(Edit6),
};

constexpr ControlSet setOf(std::span<const ControlId> ids) {
    ControlSet set;
    for (ControlId id : ids)
        set.insert(id);
    return set;
}

constexpr ControlSet kDisableSet = setOf(kDisableGroup);
constexpr ControlSet kEnableSet = setOf(kEnableGroup);

constexpr ControlSet kTwoOperandButtons = {ID(PlusButton), ID(MinusButton), ID(MultiplyButton),
                                           ID(DivideButton), ID(XtoPowerYButton)};
constexpr ControlSet kElementaryButtons = {ID(ChSignXButton), ID(InvertXButton), ID(SqrXButton),
                                           ID(SqrtXButton)};
constexpr ControlSet kClearX = {ID(CX_Button), ID(ClearXButton)};
constexpr ControlSet kClearY = {ID(CY_button), ID(ClearYbutton)};
constexpr ControlId kInterchange = ID(Button14);

constexpr std::array kTargetCaptions = {
    TargetCaption{ID(ChSignXButton), u"+ / - (x)", u"+ / - (y)"},
    TargetCaption{ID(InvertXButton), u"1 / x", u"1 / y"},
    TargetCaption{ID(SqrtXButton), u"sqrt(x)", u"sqrt(y)"},
    TargetCaption{ID(SqrXButton), u"square(x)", u"square(y)"},
    TargetCaption{ID(LogXButton), u"log(x)", u"log(y)"},
    TargetCaption{ID(LnXButton), u"ln(x)", u"ln(y)"},
    TargetCaption{ID(ExpXButton), u"exp(x)", u"exp(y)"},
    TargetCaption{ID(SinXButton), u"sin(x)", u"sin(y)"},
    TargetCaption{ID(CosXButton), u"cos(x)", u"cos(y)"},
    TargetCaption{ID(TanXButton), u"tan(x)", u"tan(y)"},
    TargetCaption{ID(ArcSinXButton), u"arcsin(x)", u"arcsin(y)"},
    TargetCaption{ID(ArcCosXButton), u"arccos(x)", u"arccos(y)"},
    TargetCaption{ID(ArcTanXButton), u"arctan(x)", u"arctan(y)"},
    TargetCaption{ID(NormXbutton), u"x -> prob", u"y -> prob"},
    TargetCaption{ID(InvNormXbutton), u"prob -> x", u"prob -> y"},
    TargetCaption{ID(SinhXButton), u"sinh(x)", u"sinh(y)"},
    TargetCaption{ID(CoshXButton), u"cosh(x)", u"cosh(y)"},
    TargetCaption{ID(TanhXButton), u"tanh(x)", u"tanh(y)"},
    TargetCaption{ID(nFactXButton), u"x !", u"y !"},
    TargetCaption{ID(PiXButton), u" x = pi", u" y = pi"},
};

#undef ID

// The window writes these captions on buttons.
static_assert(std::ranges::all_of(kTargetCaptions, [](const TargetCaption& c) {
    return kControls[c.control].kind() == ControlKind::Button;
}));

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

std::span<const ControlId> disableGroup() {
    return kDisableGroup;
}

std::span<const ControlId> enableGroup() {
    return kEnableGroup;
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

std::span<const TargetCaption> targetCaptions() {
    return kTargetCaptions;
}

std::u16string_view targetMemoText(Operand target) {
    return target == Operand::X ? u"\n\nTransformation of x" : u"\n\nTransformation of y";
}

std::u16string_view clearKeyCaption(Operand target) {
    return target == Operand::X ? u" Clear x" : u" Clear y";
}

} // namespace vantorel
