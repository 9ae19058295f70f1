// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told about the program's own windows.
#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

// Gives screen readers the roles of the program's own windows (once; later
// calls do nothing): a TForm (toolkit/form.h) is a window, a MessageBox an
// alert, each named by its title. Qt gives a plain top-level QWidget the role of a client
// area ("filler"), under which a screen reader does not announce it.
void exposeWindowRoles();

// The opening paragraph of a text given as lines: the lines from the first
// one with text up to the next empty one, each without its padding, joined
// by spaces. A window's text gives it as its description, which a screen
// reader speaks as the window opens with the focus in the text.
QString openingParagraph(const QStringList& lines);

} // namespace vantorel
