// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers read of the boxes and of the combo box.
//
// Qt 6.4's own interface of a line edit answers a question for the text
// attributes at an offset with a run of length zero; a screen reader that
// reads the text run by run (Orca 43) then stops one character short, and
// "0.5" is heard as "0.". The boxes' interfaces here report their text in
// one run from its start to its end, with the caret, the selection and the
// characters' places as Qt's do.
//
// Qt names an editable combo box by the item it shows, on Linux; the
// combo box here is named by its accessible name ("angle unit") and gives
// the item it shows as its value.
#pragma once

namespace vantorel {

// Installs the interfaces (once; later calls do nothing) for TEdit, TMemo,
// TComboBox and TRadioButton. Each gives its control's chord as the key
// binding of its action; Qt would give a radio button's toggle none but
// the access letter of its caption.
void exposeBoxTexts();

} // namespace vantorel
