// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's key chords, one per control (toolkit/chords.h says what
// a chord does). The README and the manual page list them in this order.
//
// How they are chosen: Alt with the sign or the first letter that names
// the control, so that a user can guess them, and Shift for the inverse or
// the other one of a pair (arcsin beside sin, exp beside ln, "Enter X"
// beside x). No chord is a key that types a character (typing goes into the
// box, AltGr included, which is not Alt), and none is taken by the window
// (Ctrl+X/C/V/Z, F10, Shift+F10, Alt alone), by screen readers (Orca's own
// keys start with Insert or Caps Lock) or by the desktop (Alt+Tab,
// Alt+Space, Alt+F1 to F10, Alt+Esc, Alt with the key above Tab, Ctrl+Alt
// with anything); Alt+E stays free for an Edit menu's usual access key.
#pragma once

#include "window/control_table.h"

#include <QKeyCombination>
#include <algorithm>
#include <cstddef>

namespace vantorel {

struct ChordEntry {
    ControlId control;
    QKeyCombination key;
    // What the chord does instead of a click (a click into a box); none:
    // the click.
    FormHandler action = nullptr;
};

inline constexpr ChordEntry kChords[] = {
    // The operands: into the box, or the entry target alone.
    {VANTOREL_ID(EditX), Qt::ALT | Qt::Key_X},
    {VANTOREL_ID(EditY), Qt::ALT | Qt::Key_Y},
    {VANTOREL_ID(RadioButton1), Qt::ALT | Qt::SHIFT | Qt::Key_X},
    {VANTOREL_ID(RadioButton2), Qt::ALT | Qt::SHIFT | Qt::Key_Y},
    // The two-operand operations by their signs, as on the numeric keypad.
    {VANTOREL_ID(PlusButton), Qt::ALT | Qt::Key_Plus},
    {VANTOREL_ID(MinusButton), Qt::ALT | Qt::Key_Minus},
    {VANTOREL_ID(MultiplyButton), Qt::ALT | Qt::Key_Asterisk},
    {VANTOREL_ID(DivideButton), Qt::ALT | Qt::Key_Slash},
    // "^" is a dead key on many keyboards, and where it lies above Tab the
    // desktop takes Alt with it.
    {VANTOREL_ID(XtoPowerYButton), Qt::ALT | Qt::Key_P},
    // The elementary transformations.
    {VANTOREL_ID(ChSignXButton), Qt::ALT | Qt::Key_G},
    {VANTOREL_ID(InvertXButton), Qt::ALT | Qt::Key_1},
    {VANTOREL_ID(SqrXButton), Qt::ALT | Qt::Key_2},
    {VANTOREL_ID(SqrtXButton), Qt::ALT | Qt::Key_R},
    {VANTOREL_ID(PiXButton), Qt::ALT | Qt::Key_I},
    // Logarithms and the exponential, the inverse of ln.
    {VANTOREL_ID(LogXButton), Qt::ALT | Qt::Key_L},
    {VANTOREL_ID(LnXButton), Qt::ALT | Qt::Key_N},
    {VANTOREL_ID(ExpXButton), Qt::ALT | Qt::SHIFT | Qt::Key_N},
    // The angle functions, their inverses with Shift.
    {VANTOREL_ID(SinXButton), Qt::ALT | Qt::Key_S},
    {VANTOREL_ID(CosXButton), Qt::ALT | Qt::Key_C},
    {VANTOREL_ID(TanXButton), Qt::ALT | Qt::Key_T},
    {VANTOREL_ID(ArcSinXButton), Qt::ALT | Qt::SHIFT | Qt::Key_S},
    {VANTOREL_ID(ArcCosXButton), Qt::ALT | Qt::SHIFT | Qt::Key_C},
    {VANTOREL_ID(ArcTanXButton), Qt::ALT | Qt::SHIFT | Qt::Key_T},
    // Hyperbolic: H and the two keys beside it, in the order of the buttons.
    {VANTOREL_ID(SinhXButton), Qt::ALT | Qt::Key_H},
    {VANTOREL_ID(CoshXButton), Qt::ALT | Qt::Key_J},
    {VANTOREL_ID(TanhXButton), Qt::ALT | Qt::Key_K},
    {VANTOREL_ID(nFactXButton), Qt::ALT | Qt::Key_Exclam},
    // The probability (B) and its inverse.
    {VANTOREL_ID(NormXbutton), Qt::ALT | Qt::Key_B},
    {VANTOREL_ID(InvNormXbutton), Qt::ALT | Qt::SHIFT | Qt::Key_B},
    {VANTOREL_ID(XComboBox), Qt::ALT | Qt::Key_U},
    // The mode (M): scientific, the one a user switches to; Shift goes back.
    {VANTOREL_ID(ScRadioButton), Qt::ALT | Qt::Key_M},
    {VANTOREL_ID(ElRadioButton), Qt::ALT | Qt::SHIFT | Qt::Key_M},
    // The moves: z (Z) to x, and with Shift to y; z to the store (O, as in
    // "store"); the store to x, with Shift to y (V); and the swap (W).
    {VANTOREL_ID(MoveToXButton), Qt::ALT | Qt::Key_Z},
    {VANTOREL_ID(MoveToYButton), Qt::ALT | Qt::SHIFT | Qt::Key_Z},
    {VANTOREL_ID(MoveToStorButton), Qt::ALT | Qt::Key_O},
    {VANTOREL_ID(StoToXbutton), Qt::ALT | Qt::Key_V},
    {VANTOREL_ID(StoToYbutton), Qt::ALT | Qt::SHIFT | Qt::Key_V},
    {VANTOREL_ID(Button14), Qt::ALT | Qt::Key_W},
    // Clearing: the entry target's last character (D, as in "delete"), with
    // Shift the whole of it; the clearing keys beside x and y, in their
    // order on the screen (plain F keys type nothing); all (A), and with
    // Shift the table.
    {VANTOREL_ID(Button11), Qt::ALT | Qt::Key_D},
    {VANTOREL_ID(Button12), Qt::ALT | Qt::SHIFT | Qt::Key_D},
    {VANTOREL_ID(CX_Button), QKeyCombination(Qt::Key_F5)},
    {VANTOREL_ID(ClearXButton), QKeyCombination(Qt::Key_F6)},
    {VANTOREL_ID(CY_button), QKeyCombination(Qt::Key_F7)},
    {VANTOREL_ID(ClearYbutton), QKeyCombination(Qt::Key_F8)},
    {VANTOREL_ID(ClearAllButton), Qt::ALT | Qt::Key_A},
    {VANTOREL_ID(ClrTableButton), Qt::ALT | Qt::SHIFT | Qt::Key_A},
    {VANTOREL_ID(HelpButton), QKeyCombination(Qt::Key_F1)},
    {VANTOREL_ID(FlowersButton), Qt::ALT | Qt::Key_F},
    // z to the clipboard from anywhere: Ctrl+C copies the focused box's
    // selection, and Shift makes it the copy of the result, as terminals
    // make Ctrl+Shift+C their copy.
    {VANTOREL_ID(ResultMemo), Qt::CTRL | Qt::SHIFT | Qt::Key_C, &TForm1::ResultMemoCopy},
};

// The controls without a chord: the keypad's digits and point, since typing
// into the box does the same.
inline constexpr ControlId kWithoutChord[] = {
    VANTOREL_ID(Button1), VANTOREL_ID(Button2),  VANTOREL_ID(Button3),  VANTOREL_ID(Button4),
    VANTOREL_ID(Button5), VANTOREL_ID(Button6),  VANTOREL_ID(Button7),  VANTOREL_ID(Button8),
    VANTOREL_ID(Button9), VANTOREL_ID(Button10), VANTOREL_ID(Button13),
};

namespace detail {

// A control that is used by a click: a button, a radio button, an operand
// box (the edit boxes that are not read-only) or the combo box. (The checks
// here leave the entries' member pointers alone: a compiler with the
// undefined-behaviour sanitizer cannot compare a member function pointer
// that is set with null when compiling.)
constexpr bool isClicked(const ControlEntry& e) {
    return e.kind() == ControlKind::Button || e.kind() == ControlKind::RadioButton ||
           e.kind() == ControlKind::ComboBox || (e.kind() == ControlKind::Edit && !e.readOnly);
}

template <typename Ids> constexpr bool holds(const Ids& ids, ControlId id) {
    return std::ranges::any_of(ids, [id](ControlId i) { return i == id; });
}

consteval bool chordsAreSound() {
    for (std::size_t i = 0; i < std::size(kChords); ++i) {
        const ChordEntry& c = kChords[i];
        // The result box's chord copies z; every other chord clicks.
        if (!isClicked(kControls[c.control]) && c.control != VANTOREL_ID(ResultMemo))
            throw "a chord clicks a control that is not used by a click";
        for (std::size_t j = 0; j < i; ++j) {
            if (kChords[j].control == c.control)
                throw "a control has two chords";
            if (kChords[j].key.toCombined() == c.key.toCombined())
                throw "two controls share a chord";
        }
        if (holds(kWithoutChord, c.control))
            throw "a control without a chord has one";
    }
    for (std::size_t i = 0; i < kControlCount; ++i) {
        bool chorded = false;
        for (const ChordEntry& c : kChords)
            chorded = chorded || c.control == i;
        if (isClicked(kControls[i]) && !chorded && !holds(kWithoutChord, static_cast<ControlId>(i)))
            throw "a control used by a click has no chord";
    }
    return true;
}

} // namespace detail

static_assert(detail::chordsAreSound());

} // namespace vantorel
