// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator must hold, written down once, independently of the
// program's own tables, for every test that needs it: the button groups and
// the controls the rules name one by one, the captions and the memo text
// that follow the entry target, the tab order, and the help text. A test
// takes a fact from here instead of writing its own copy, so that a changed
// fact is changed in one place.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace vantorel::expected {

// ---- Button groups ----

// DisableXbuttons turns these off. The rule walks them in the order of the
// control table, not in this one, and the order shows nowhere: the focus
// waits for the handler's end before it moves on; rules_test holds the
// members only.
inline constexpr std::array<std::string_view, 36> kDisableGroup = {
    "CX_Button",     "CY_button",      "ClearXButton",     "ClearYbutton",
    "ChSignXButton", "InvertXButton",  "SqrXButton",       "SqrtXButton",
    "LogXButton",    "LnXButton",      "ExpXButton",       "PlusButton",
    "MinusButton",   "MultiplyButton", "DivideButton",     "XtoPowerYButton",
    "SinXButton",    "CosXButton",     "TanXButton",       "SinhXButton",
    "CoshXButton",   "TanhXButton",    "nFactXButton",     "ArcSinXButton",
    "ArcCosXButton", "ArcTanXButton",  "NormXbutton",      "InvNormXbutton",
    "MoveToXButton", "MoveToYButton",  "MoveToStorButton", "StoToXbutton",
    "StoToYbutton",  "Button14",       "XComboBox",        "Edit6",
};

// EnableXbuttons turns these on (in the order of the control table, as
// above): the disable group without the two-operand and the move buttons.
inline constexpr std::array<std::string_view, 26> kEnableGroup = {
    "CX_Button",     "CY_button",   "ClearXButton",   "ClearYbutton",  "ChSignXButton",
    "InvertXButton", "SqrXButton",  "SqrtXButton",    "LogXButton",    "LnXButton",
    "ExpXButton",    "SinXButton",  "CosXButton",     "TanXButton",    "SinhXButton",
    "CoshXButton",   "TanhXButton", "nFactXButton",   "ArcSinXButton", "ArcCosXButton",
    "ArcTanXButton", "NormXbutton", "InvNormXbutton", "Button14",      "XComboBox",
    "Edit6",
};

// The controls that the change, enter and mode rules name one by one.
inline constexpr std::array<std::string_view, 2> kClearXPair = {"CX_Button", "ClearXButton"};
inline constexpr std::array<std::string_view, 2> kClearYPair = {"CY_button", "ClearYbutton"};
inline constexpr std::array<std::string_view, 4> kElementaryTransformations = {
    "ChSignXButton", "InvertXButton", "SqrXButton", "SqrtXButton"};
inline constexpr std::array<std::string_view, 5> kTwoOperandButtons = {
    "PlusButton", "MinusButton", "MultiplyButton", "DivideButton", "XtoPowerYButton"};
// The moves of the result z, which a change of z turns on, and of the
// store s, which "z -> s" turns on.
inline constexpr std::array<std::string_view, 3> kMovesOfZ = {"MoveToXButton", "MoveToYButton",
                                                              "MoveToStorButton"};
inline constexpr std::array<std::string_view, 2> kMovesOfS = {"StoToXbutton", "StoToYbutton"};
inline constexpr std::string_view kInterchange = "Button14";
// The angle unit and its label box, switched with the enable group.
inline constexpr std::array<std::string_view, 2> kAngleUnit = {"XComboBox", "Edit6"};
// Offered in both modes and never turned off.
inline constexpr std::string_view kAlwaysOffered = "PiXButton";

// ---- Captions and the memo that follow the entry target ----

struct Captions {
    std::string_view control;
    std::string_view atStart; // until the first switch of the entry target
    std::string_view forX;
    std::string_view forY;
};

// Four start captions differ from the x caption on purpose: two spaces
// before "(x)", a capital I in "In(x)", a leading and a trailing space.
inline constexpr std::array<Captions, 21> kCaptions = {{
    {"ChSignXButton", "+ / -  (x)", "+ / - (x)", "+ / - (y)"},
    {"InvertXButton", "1 / x", "1 / x", "1 / y"},
    {"SqrtXButton", "sqrt(x)", "sqrt(x)", "sqrt(y)"},
    {"SqrXButton", "square(x)", "square(x)", "square(y)"},
    {"LogXButton", "log(x)", "log(x)", "log(y)"},
    {"LnXButton", "In(x)", "ln(x)", "ln(y)"},
    {"ExpXButton", "exp(x)", "exp(x)", "exp(y)"},
    {"SinXButton", "sin(x)", "sin(x)", "sin(y)"},
    {"CosXButton", "cos(x)", "cos(x)", "cos(y)"},
    {"TanXButton", "tan(x)", "tan(x)", "tan(y)"},
    {"ArcSinXButton", "arcsin(x)", "arcsin(x)", "arcsin(y)"},
    {"ArcCosXButton", "arccos(x)", "arccos(x)", "arccos(y)"},
    {"ArcTanXButton", "arctan(x)", "arctan(x)", "arctan(y)"},
    {"NormXbutton", "x -> prob", "x -> prob", "y -> prob"},
    {"InvNormXbutton", "prob -> x", "prob -> x", "prob -> y"},
    {"SinhXButton", "sinh(x)", "sinh(x)", "sinh(y)"},
    {"CoshXButton", "cosh(x)", "cosh(x)", "cosh(y)"},
    {"TanhXButton", "tanh(x)", "tanh(x)", "tanh(y)"},
    {"nFactXButton", " x !", "x !", "y !"},
    {"PiXButton", " x = pi ", " x = pi", " y = pi"},
    {"Button12", "Clear x or y", " Clear x", " Clear y"},
}};

// The lines of TransfXMemo at start and after each switch.
inline constexpr std::array<std::string_view, 3> kTargetMemoAtStart = {
    "", "   transformation      ", "        of x or y"};
inline constexpr std::array<std::string_view, 3> kTargetMemoForX = {"", "", "Transformation of x"};
inline constexpr std::array<std::string_view, 3> kTargetMemoForY = {"", "", "Transformation of y"};

// ---- Tab order ----

// Every control that takes the focus, in the order of the Tab key: the
// window's controls by their tab places, a panel's controls by theirs when
// the panel's turn comes. The operations go ÷, *, -, +, ^; on the
// transformation panel the square comes before the root to its left.
inline constexpr std::array<std::string_view, 72> kTabChain = {
    // The window: the result box and the moves of z.
    "ResultMemo",
    "MoveToXButton",
    "MoveToYButton",
    // OprerationsPanel
    "DivideButton",
    "MultiplyButton",
    "MinusButton",
    "PlusButton",
    "XtoPowerYButton",
    // TransfXPanel
    "EditX",
    "ChSignXButton",
    "InvertXButton",
    "SqrXButton",
    "SqrtXButton",
    "LogXButton",
    "LnXButton",
    "ClearXButton",
    "ExpXButton",
    "PiXButton",
    "SinXButton",
    "CosXButton",
    "TanXButton",
    "SinhXButton",
    "CoshXButton",
    "TanhXButton",
    "nFactXButton",
    "ArcSinXButton",
    "ArcCosXButton",
    "ArcTanXButton",
    "XComboBox",
    "NormXbutton",
    "CX_Button",
    "InvNormXbutton",
    "EditY",
    "CY_button",
    "ClearYbutton",
    "Edit6",
    // The window again.
    "TransfXMemo",
    "Table",
    "ClrTableButton",
    // Panel1, the keypad.
    "Button1",
    "Button2",
    "Button3",
    "Button4",
    "Button5",
    "Button6",
    "Button7",
    "Button8",
    "Button9",
    "Button10",
    "Button11",
    "RadioButton1",
    "RadioButton2",
    "Memo1",
    "Button12",
    "Button13",
    // The window again.
    "HelpButton",
    // Panel2, the modes.
    "ScRadioButton",
    "ElRadioButton",
    // The window again.
    "InterChangeMemo",
    "MoveToStorButton",
    "StorEdit",
    "StoToYbutton",
    "StoToXbutton",
    "FlowersButton",
    "ClearAllButton",
    "Button14",
    "Edit2",
    "Edit3",
    "Edit4",
    "Edit5",
    "Edit7",
    "Edit8",
};

// ---- The help window ----

// The help text, line by line, spaces included.
inline constexpr std::array<std::string_view, 41> kHelpLines = {
    "",
    " Start by entering x and/or y data,",
    " then do the desired operations.",
    "",
    " Explanations:",
    "",
    " C    = clear last digit",
    " +/-  = change sign of x or y",
    " square = raise x or y to the power 2",
    " sqrt = take square root of x or y",
    " x -> y = move x to y",
    " y -> x = move y to x",
    "       (both in one go)",
    " pi    = 3.14 . . . .  ",
    "",
    " x*y  = multiply x with y",
    " x-/.y = divide by x by y",
    " x^y  = raise x to the power y",
    "",
    " z -> x = move result z to x",
    " z -> y = move result z to y",
    " z -> S = copy result z to store S",
    " S -> x = copy store S to x",
    " S -> y = copy store S to y",
    "",
    " In scientific mode:",
    "",
    " log  = take logarithm of x or y",
    " ln    = take natural log of x or y",
    " exp = raise e to the power of x or y",
    "           (e = 2.71 . . . )",
    " !      = factorial of x or y",
    "          e.g.: x*(x-1)*(x-2) . . . . . *2",
    "",
    " - Probability (prob) = probability according ",
    " to the standard normal distribution.",
    " - The standard normal probability gives the",
    " probability of exceedance (Pe) of the ",
    " standard normal variable (x or y).",
    " - Pe is the chance that other values are",
    " larger than the given value.",
};

// ---- As the tests compare them ----

inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <std::size_t N> QStringList texts(const std::array<std::string_view, N>& list) {
    QStringList result;
    for (std::string_view s : list)
        result << text(s);
    return result;
}

} // namespace vantorel::expected
