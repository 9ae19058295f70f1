// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours that read on a background. The windows draw some of their texts
// on colours of their own (the green label boxes, the silver panels) rather
// than on the desktop palette's, and a desktop palette may be light or
// dark: its text colour need not read on a colour it did not choose. This
// is the one rule by which a text, a disabled text or a line gets its
// colour on such a background, and the contrast measure it uses: the
// WCAG 2 contrast ratio of two relative luminances, from 1:1 to 21:1.
#pragma once

#include <QColor>
#include <QPalette>
#include <span>

namespace vantorel {

// Least contrast of a text with its background (WCAG 2, level AA).
inline constexpr double kTextContrast = 4.5;
// Least contrast of a disabled text: greyed, yet still legible.
inline constexpr double kDisabledTextContrast = 2.5;
// The contrast a disabled text is greyed to when the palette's own
// disabled text does not serve: a little above its least, well below an
// enabled text's.
inline constexpr double kGreyedTextContrast = 3.0;
// Least contrast between a disabled text and the enabled one, so that the
// two look different (a high-contrast palette may tell them apart by hue,
// dark red against black, rather than by lightness).
inline constexpr double kDistinctTexts = 1.3;
// Least contrast of a line that only separates areas, such as a grid line
// between cells whose texts stand on their own: a plain difference, as
// Qt's own light palette draws them (2:1), rather than the 3:1 that WCAG
// asks of the parts of a control.
inline constexpr double kLineContrast = 1.8;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter one; the same both ways.
double contrastRatio(const QColor& a, const QColor& b);

// The colour to draw on `background` with a contrast of at least `least`:
// `preferred` when it has it; otherwise the first of `candidates` that has
// it; otherwise black or white, whichever contrasts more.
QColor readableOn(const QColor& background, const QColor& preferred,
                  std::span<const QColor> candidates = {}, double least = kTextContrast);

// The colour of a disabled text on `background`, whose enabled text is
// `enabled`: `preferred` (the palette's disabled text) when it keeps
// kDisabledTextContrast, has less contrast than the enabled text and
// differs from it by kDistinctTexts; otherwise the enabled text mixed with
// the background down to kGreyedTextContrast.
QColor disabledTextOn(const QColor& background, const QColor& enabled, const QColor& preferred);

// The colour of a disabled text that the platform greys by a measure of
// its own (a button's caption, whose greyed colour may have less contrast
// than a label box's): `preferred` (the palette's disabled text) where it
// has less contrast on `background` than `enabled` and differs from it by
// kDistinctTexts; otherwise the enabled text faded to kGreyedTextContrast.
QColor greyedTextOn(const QColor& background, const QColor& enabled, const QColor& preferred);

// The colours of a radio button's indicator on `background`: a light
// centre with a dark mark, the way the layout's panels show which button
// is checked whatever the palette. Of the palette's `base` (the centre)
// and `text` (the mark), the lighter one is the centre and the darker the
// mark; a centre darker than the background, which would read as a mark
// itself, is white instead; a mark of less than kTextContrast on the
// centre is black.
struct RadioMarkColours {
    QColor centre;
    QColor mark;
};
RadioMarkColours radioMarkOn(const QColor& background, const QColor& base, const QColor& text);

// The text colour of `role` in `group` of the palette for a text drawn on
// `background`: the palette's own when it reads there, else one of the
// palette's text and background colours that reads, else black or white.
QColor textColourOn(const QColor& background, const QPalette& palette, QPalette::ColorGroup group,
                    QPalette::ColorRole role);
// The same for a disabled text, greyed against the active group's text.
QColor disabledTextColourOn(const QColor& background, const QPalette& palette,
                            QPalette::ColorRole role);

// The palette with `background` behind texts of the `texts` roles, in
// every colour group, and those texts in colours that read on it.
QPalette withTextOn(QPalette palette, QPalette::ColorRole backgroundRole, const QColor& background,
                    std::span<const QPalette::ColorRole> texts);

} // namespace vantorel
