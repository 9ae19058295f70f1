// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's rules decide, apart from any widget: which operand texts
// are usable, which controls a rule turns on or off, and the captions that
// follow the entry target. The window reads the texts and the mode from its
// controls, asks these functions and applies the answer to the same
// controls; nothing here keeps a state.
#pragma once

#include "core/target_texts.h"
#include "window/control_set.h"

#include <QStringView>
#include <string_view>

namespace vantorel {

enum class Mode { Elementary, Scientific };

// True for a text that may hold a value: all but "", ".", "-" and "-.". The
// operation that uses the text judges it.
bool isUsable(QStringView text);

// The two button groups: the disable group holds every control that
// depends on the operands, the enable group all of them but the two-operand
// and move buttons, which only their own rules turn on. The transformations
// in them are those that a mode may turn off (transformation_buttons.h).
// (A group is switched in the order of the control table; the order shows
// nowhere, as switching the focused control off drops the focus to no
// other control.)
ControlSet disableGroup();
ControlSet enableGroup();

// What a rule does to the enabled states: first it turns off the controls of
// `off`, then it turns on those of `on`. A control in both ends on, after
// having been off for a moment; turning off the focused control drops the
// focus, as the rule's steps taken one by one would.
struct Switches {
    ControlSet off;
    ControlSet on;
    friend constexpr bool operator==(const Switches&, const Switches&) = default;
};

// The change rule of an operand box, run after its text changed to x or y.
Switches operandChanged(Operand changed, QStringView x, QStringView y, Mode mode);
// The enabling part of the enter rule of an operand box.
Switches operandEntered(Operand entered, QStringView x, QStringView y, Mode mode);
// A mode chosen with the mode radio buttons.
Switches modeChosen(Mode mode);

// The moves of the result z and the store s. z shows a result: z -> x,
// z -> y and z -> s on.
Switches resultShown();
// z moved to x or y: z -> x and z -> y off (z -> s stays as it is).
Switches resultMoved();
// z moved to s: s -> x and s -> y on.
Switches resultStored();
// Everything cleared: z -> s, s -> x and s -> y off.
Switches storeCleared();

// The text of the memo that names the entry target.
std::u16string_view targetMemoText(Operand target);
// The caption of the key that empties the entry target's box.
std::u16string_view clearKeyCaption(Operand target);

} // namespace vantorel
