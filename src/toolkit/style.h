// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the program's controls: Qt's classic "windows" style, the
// unthemed look and the cheapest to draw, over the desktop's palette. The
// style makes the palette's own texts read on their own backgrounds (a
// palette may pair a selection colour with a text that hardly shows on it),
// draws the grid lines in a colour that stands out from the cells, a
// disabled button's caption greyed and flat, and a radio button's mark dark
// on a light centre under any palette.
#pragma once

class QStyle;

namespace vantorel {

// A new instance, for QApplication::setStyle, which takes it over.
QStyle* newProgramStyle();

} // namespace vantorel
