// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buttons of the one-operand transformations, one row each: the button
// (its member of TForm1), its place on the transformation panel, tab place
// and hint, its caption for each entry target (and at start where that
// differs), and the modes that offer it. What a click computes is the
// button's row in the transformation table (core/transformation_table.h);
// each button here has exactly one row there, and each row one button here.
//
// The buttons' entries in the control table (control_table.h), the two
// button groups and the captions that follow the entry target (rules.cpp,
// entry.cpp) follow from these rows.
#pragma once

#include "core/target_texts.h"
#include "core/transformation_table.h"
#include "window/control_entry.h"

#include <cstdint>
#include <string_view>

namespace vantorel {

// Which modes offer a transformation.
enum class Offered : std::uint8_t {
    Always,     // never turned off: in neither button group
    Elementary, // both modes; the change and enter rules turn it on by name
    Scientific, // scientific mode only
};

struct TransformationButton {
    // Named once with VANTOREL_CONTROL(member); on the transformation panel
    // in a 13-pixel font.
    const char* name;
    const ControlSlot* slot;
    Place place{};
    int tab = kNoTab;
    std::u16string_view hint{};
    TargetTexts caption{};
    std::u16string_view startCaption{}; // the caption at start, where it is not caption.x
    Offered offered = Offered::Scientific;
};

// In the order of the transformation table.
inline constexpr TransformationButton kTransformationButtons[] = {
    {VANTOREL_CONTROL(ChSignXButton), .place = {8, 72, 49, 20}, .tab = 1,
     .caption = {u"+ / - (x)", u"+ / - (y)"}, .startCaption = u"+ / -  (x)",
     .offered = Offered::Elementary},
    {VANTOREL_CONTROL(InvertXButton), .place = {64, 72, 41, 20}, .tab = 2,
     .caption = {u"1 / x", u"1 / y"}, .offered = Offered::Elementary},
    {VANTOREL_CONTROL(SqrXButton), .place = {168, 72, 73, 20}, .tab = 3, .hint = u"x-squared",
     .caption = {u"square(x)", u"square(y)"}, .offered = Offered::Elementary},
    {VANTOREL_CONTROL(SqrtXButton), .place = {112, 72, 49, 20}, .tab = 4,
     .caption = {u"sqrt(x)", u"sqrt(y)"}, .offered = Offered::Elementary},
    {VANTOREL_CONTROL(LogXButton), .place = {248, 72, 57, 20}, .tab = 5,
     .caption = {u"log(x)", u"log(y)"}},
    // "In(x)" with a capital I at start, on purpose: the calculator has
    // always shown it so until the first switch of the entry target.
    {VANTOREL_CONTROL(LnXButton), .place = {312, 72, 81, 20}, .tab = 6,
     .caption = {u"ln(x)", u"ln(y)"}, .startCaption = u"In(x)"},
    {VANTOREL_CONTROL(ExpXButton), .place = {8, 100, 49, 20}, .tab = 8,
     .caption = {u"exp(x)", u"exp(y)"}},
    {VANTOREL_CONTROL(SinXButton), .place = {64, 100, 41, 20}, .tab = 10,
     .hint = u"sinus of angle x or y", .caption = {u"sin(x)", u"sin(y)"}},
    // "cosinus of angle or y" without the x, on purpose: the calculator's
    // own hint.
    {VANTOREL_CONTROL(CosXButton), .place = {112, 100, 49, 20}, .tab = 11,
     .hint = u"cosinus of angle or y", .caption = {u"cos(x)", u"cos(y)"}},
    {VANTOREL_CONTROL(TanXButton), .place = {168, 100, 73, 20}, .tab = 12,
     .hint = u"tangent of angle x or y", .caption = {u"tan(x)", u"tan(y)"}},
    {VANTOREL_CONTROL(SinhXButton), .place = {8, 156, 73, 20}, .tab = 13,
     .hint = u"hyperbolic sinus of angle x or y", .caption = {u"sinh(x)", u"sinh(y)"}},
    {VANTOREL_CONTROL(CoshXButton), .place = {88, 156, 73, 20}, .tab = 14,
     .hint = u"hyperbolic cosinus of angle x or y", .caption = {u"cosh(x)", u"cosh(y)"}},
    {VANTOREL_CONTROL(TanhXButton), .place = {168, 156, 73, 20}, .tab = 15,
     .hint = u"hyperbolic tangent of angle x or y", .caption = {u"tanh(x)", u"tanh(y)"}},
    {VANTOREL_CONTROL(nFactXButton), .place = {248, 156, 65, 20}, .tab = 16,
     .hint = u"x or y factorial", .caption = {u"x !", u"y !"}, .startCaption = u" x !"},
    {VANTOREL_CONTROL(ArcSinXButton), .place = {8, 128, 73, 20}, .tab = 17,
     .hint = u"angle (a) for sinus(a)= x or y", .caption = {u"arcsin(x)", u"arcsin(y)"}},
    {VANTOREL_CONTROL(ArcCosXButton), .place = {88, 128, 73, 20}, .tab = 18,
     .hint = u"angle (a) for cosinus(a)= x or y", .caption = {u"arccos(x)", u"arccos(y)"}},
    {VANTOREL_CONTROL(ArcTanXButton), .place = {168, 128, 73, 20}, .tab = 19,
     .hint = u"angle (a) for tangent(a)= x or y", .caption = {u"arctan(x)", u"arctan(y)"}},
    {VANTOREL_CONTROL(NormXbutton), .place = {248, 128, 65, 20}, .tab = 21,
     .caption = {u"x -> prob", u"y -> prob"}},
    {VANTOREL_CONTROL(InvNormXbutton), .place = {320, 128, 73, 20}, .tab = 23,
     .caption = {u"prob -> x", u"prob -> y"}},
    {VANTOREL_CONTROL(PiXButton), .place = {320, 156, 73, 20}, .tab = 9,
     .caption = {u" x = pi", u" y = pi"}, .startCaption = u" x = pi ", .offered = Offered::Always},
};

// The button of a transformation's row; in a constant expression a row
// without a button does not compile.
constexpr const TransformationButton& buttonOf(const Transformation& row) {
    for (const TransformationButton& button : kTransformationButtons)
        if (std::string_view(button.name) == row.name)
            return button;
    throw "the transformation has no button row";
}

namespace detail {

// Each button has its row in the transformation table and each row its
// button, in the same order; each button has its captions.
consteval bool transformationButtonsAreSound() {
    if (std::size(kTransformationButtons) != std::size(kTransformations))
        throw "a transformation without a button, or a button without a transformation";
    for (std::size_t i = 0; i < std::size(kTransformations); ++i) {
        const TransformationButton& button = kTransformationButtons[i];
        if (std::string_view(button.name) != kTransformations[i].name)
            throw "the buttons are not in the order of their rows in the transformation table";
        if (button.slot->kind != ControlKind::Button)
            throw "a transformation's control is no button";
        if (button.caption.x.empty() || button.caption.y.empty())
            throw "a transformation's button needs a caption for each entry target";
    }
    return true;
}

} // namespace detail

static_assert(detail::transformationButtonsAreSound());

} // namespace vantorel
