// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the windows draw their texts in, by character height in pixels,
// and how a text is broken into lines that fit a width.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vantorel {

enum class Face {
    // The windows' own face, for every control that names no other.
    Standard,
    // The face the keypad's two clearing buttons ask for by the name "Arial".
    Arial,
};

enum class Weight : std::uint8_t { Plain, Bold };

// The font a control asks for: its character height in pixels (0 keeps the
// window's font), weight and face.
struct FontChoice {
    int pixels = 0;
    Weight weight = Weight::Plain;
    Face face = Face::Standard;

    friend constexpr bool operator==(const FontChoice&, const FontChoice&) = default;
};

// The family that draws a face on this system.
QString familyOf(Face face);

// A font of the face with the given character height in pixels.
QFont pixelFont(int pixels, bool bold = false, Face face = Face::Standard);

// The text broken into lines no wider than `width` pixels in the font: at
// spaces where it can be, inside a word that is wider than a line alone.
// Every character but the spaces at a break is kept, in order.
QStringList wrapLines(const QString& text, const QFont& font, int width);

// The width the widest of the lines takes: its advance, or its ink where a
// last letter reaches a pixel beyond the advance.
int widestLine(const QStringList& lines, const QFontMetrics& metrics);

} // namespace vantorel
