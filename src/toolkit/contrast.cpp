// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel {

namespace {

// An sRGB channel, 0 to 255, as linear light.
double linear(int channel) {
    // The curve has a straight piece near black and a power above it: channel 10 is about 0.039
    // and is divided by 12.92, while channel 128 is about 0.502 and becomes about 0.216.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Steps of the mix of a disabled text between the enabled text and the
// background.
constexpr int kMixSteps = 64;

// Step 0 gives `from` and step kMixSteps gives `to`. The division drops the fraction, so 0 mixed
// with 255 at step 32 is 127. The result is opaque, as alpha is not carried over.
QColor mixed(const QColor& from, const QColor& to, int step) {
    auto channel = [step](int a, int b) {
        return (a * (kMixSteps - step) + b * step) / kMixSteps;
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero when the darker colour is black: white on black is
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred,
                  std::span<const QColor> candidates, double least) {
    if (contrastRatio(preferred, background) >= least)
        return preferred;
    for (const QColor& candidate : candidates)
        if (contrastRatio(candidate, background) >= least)
            return candidate;
    // `least` is not checked here. The better of black and white reaches about 4.58 on any opaque
    // background, enough for kTextContrast, but a caller that asks for more may get less.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor disabledTextOn(const QColor& background, const QColor& enabled, const QColor& preferred) {
    const double preferredContrast = contrastRatio(preferred, background);
    if (preferredContrast >= kDisabledTextContrast &&
        preferredContrast < contrastRatio(enabled, background) &&
        contrastRatio(preferred, enabled) >= kDistinctTexts)
        return preferred;
    // The enabled text, faded towards the background as far as it can be
    // while it keeps the greyed contrast.
    for (int step = kMixSteps; step > 0; --step) {
        // The steps run from the background back towards the enabled text, so the first mix that
        // passes is the faintest. Black on white stops at step 37, grey 147, with a contrast of
        // about 3.07; step 38, grey 151, has only about 2.92.
        const QColor faded = mixed(enabled, background, step);
        if (contrastRatio(faded, background) >= kGreyedTextContrast)
            return faded;
    }
    // No mix reached the greyed contrast, as happens when the enabled text itself has less, so the
    // text is not faded at all.
    return enabled;
}

QColor greyedTextOn(const QColor& background, const QColor& enabled, const QColor& preferred) {
    if (contrastRatio(preferred, background) < contrastRatio(enabled, background) &&
        contrastRatio(preferred, enabled) >= kDistinctTexts)
        return preferred;
    // With `enabled` also passed as the preferred colour, the test for less contrast than the
    // enabled text cannot hold, so this goes straight to the fading.
    return disabledTextOn(background, enabled, enabled);
}

RadioMarkColours radioMarkOn(const QColor& background, const QColor& base, const QColor& text) {
    const bool baseLighter = relativeLuminance(base) >= relativeLuminance(text);
    QColor centre = baseLighter ? base : text;
    const QColor mark = baseLighter ? text : base;
    // The mark is already chosen, so a centre turned white keeps the darker palette colour as its
    // mark, if that passes the test against white.
    if (relativeLuminance(centre) < relativeLuminance(background))
        centre = QColor(Qt::white);
    if (contrastRatio(mark, centre) >= kTextContrast)
        return {centre, mark};
    return {centre, QColor(Qt::black)};
}

namespace {

// Colours of a palette group that a text may take: its text colours, then
// its background colours, which read on the opposite kind of background.
std::array<QColor, 6> paletteCandidates(const QPalette& palette, QPalette::ColorGroup group) {
    // The order matters: readableOn() takes the first that reads.
    return {palette.color(group, QPalette::Text),       palette.color(group, QPalette::WindowText),
            palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Base),
            palette.color(group, QPalette::Window),     palette.color(group, QPalette::Button)};
}

} // namespace

QColor textColourOn(const QColor& background, const QPalette& palette, QPalette::ColorGroup group,
                    QPalette::ColorRole role) {
    const std::array<QColor, 6> candidates = paletteCandidates(palette, group);
    return readableOn(background, palette.color(group, role), candidates);
}

QColor disabledTextColourOn(const QColor& background, const QPalette& palette,
                            QPalette::ColorRole role) {
    // The enabled colour is worked out for this same background, so the greying is measured
    // against the text as withTextOn() sets it for the active group.
    return disabledTextOn(background, textColourOn(background, palette, QPalette::Active, role),
                          palette.color(QPalette::Disabled, role));
}

QPalette withTextOn(QPalette palette, QPalette::ColorRole backgroundRole, const QColor& background,
                    std::span<const QPalette::ColorRole> texts) {
    // Colours are looked up in this copy, because the roles written below are also candidates:
    // otherwise the new background and each text already set would affect the texts after it.
    const QPalette original = palette;
    palette.setColor(backgroundRole, background);
    for (const QPalette::ColorRole role : texts) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, textColourOn(background, original, group, role));
        palette.setColor(QPalette::Disabled, role,
                         disabledTextColourOn(background, original, role));
    }
    return palette;
}

} // namespace vantorel
