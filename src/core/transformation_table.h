// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the one-operand transformations of the entry target compute, one
// row each: the button that runs it (its member of TForm1), the step's
// action labels, how the operand is read, the operands it refuses and what
// it then says, the angle unit, the number function, the message of a
// guarded function and how the result is shown.
//
// TForm1::Transform (core/transformations.cpp) runs a row. How its button
// looks and when it is offered (place, tab place, hint, captions, modes)
// is the window's: its row in window/transformation_buttons.h, which names
// the same button.
#pragma once

#include "core/target_texts.h"
#include "core/tform1.h"
#include "numbers/extended_math.h"
#include "numbers/normal.h"
#include "numbers/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace vantorel {

// How the target's operand is read.
enum class Reading : std::uint8_t {
    // The operand check of the target (CheckSingleX, CheckSingleY): when it
    // fails, the step is logged without a label and nothing is computed.
    Checked,
    // StringToFloat without a check: a text that is no number is a fault.
    Unchecked,
    // Read without the check: a text that is no number gets "The value of
    // X is not a valid real" (or Y), and nothing else happens.
    ValidReal,
    // No operand at all.
    None,
};

// An operand that a transformation refuses: it shows the message, and
// nothing else happens (no text, no label, no step).
struct Refusal {
    bool (*refuses)(double v) = nullptr;
    TargetTexts message{};
    bool emptiesBox = false; // the target's box is emptied as well
};

// What the angle unit chosen in XComboBox does.
enum class AngleUnit : std::uint8_t {
    None,
    Argument, // the operand is turned into radians (AngleArg) first
    Result,   // the result is turned from radians into the unit
};

// How the result is shown in the target's box.
enum class Shown : std::uint8_t {
    // Kept in WorkValue, rounded to double, shown as the general number text.
    Stored,
    // The general number text of the extended result (extendedFunction);
    // WorkValue keeps the operand.
    Extended,
    // Five decimals in at least eight characters ("%8.5f"); WorkValue is not
    // touched.
    Fixed,
};

using ButtonMember = TButton* TForm1::*;

struct Transformation {
    // The button whose click runs the row, named once with
    // VANTOREL_BUTTON(member).
    const char* name;
    ButtonMember button;
    TargetTexts label{}; // the step's action label
    Reading reading = Reading::Checked;
    // Tried in order on the operand that was read.
    std::array<Refusal, 3> refusals{};
    AngleUnit angle = AngleUnit::None;
    double (*function)(double v) = nullptr;
    long double (*extendedFunction)(double v) = nullptr; // for Shown::Extended
    // Guarded: a fault of the function shows this message and writes
    // "failed"; unguarded, the fault ends the step.
    std::u16string_view guard{};
    bool setsGonioUsed = false; // a logged step marks an angle function as used
    Shown shown = Shown::Stored;
};

#define VANTOREL_BUTTON(member) .name = #member, .button = &::vantorel::TForm1::member

namespace detail {
inline constexpr std::u16string_view kLogGuard = u"Cannot take the log of a negative number";

constexpr bool outsideMinusOneToOne(double v) {
    return v < -1 || v > 1;
}

constexpr double negative(double v) {
    return -v;
}

// The value of the text shown, not the full constant.
inline double shownPi(double) {
    return shownValue(kExtendedPi);
}
} // namespace detail

// In the order of the button groups.
inline constexpr Transformation kTransformations[] = {
    {VANTOREL_BUTTON(ChSignXButton), .label = {u"-x", u"-y"}, .reading = Reading::Unchecked,
     .function = detail::negative},
    {VANTOREL_BUTTON(InvertXButton), .label = {u"1/x", u"1/y"}, .function = reciprocal},
    {VANTOREL_BUTTON(SqrXButton), .label = {u"x^2", u"y^2"}, .function = square},
    {VANTOREL_BUTTON(SqrtXButton), .label = {u"sqrt(x)", u"sqrt(y)"}, .function = squareRoot,
     .guard = u"Cannot take the square root of a negative number"},
    {VANTOREL_BUTTON(LogXButton), .label = {u"log(x)", u"log(y)"}, .function = commonLog,
     .guard = detail::kLogGuard},
    {VANTOREL_BUTTON(LnXButton), .label = {u"ln(x)", u"ln(y)"}, .function = naturalLog,
     .guard = detail::kLogGuard},
    {VANTOREL_BUTTON(ExpXButton), .label = {u"exp(x)", u"exp(y)"}, .function = exponential},
    {VANTOREL_BUTTON(SinXButton), .label = {u"sin(x)", u"sin(y)"}, .angle = AngleUnit::Argument,
     .function = sine, .setsGonioUsed = true},
    {VANTOREL_BUTTON(CosXButton), .label = {u"cos(x)", u"cos(y)"}, .angle = AngleUnit::Argument,
     .function = cosine, .setsGonioUsed = true},
    {VANTOREL_BUTTON(TanXButton), .label = {u"tan(x)", u"tan(y)"}, .angle = AngleUnit::Argument,
     .function = tangent, .setsGonioUsed = true},
    {VANTOREL_BUTTON(SinhXButton), .label = {u"sinh(x)", u"sinh(y)"}, .angle = AngleUnit::Argument,
     .function = hyperbolicSine},
    {VANTOREL_BUTTON(CoshXButton), .label = {u"cosh(x)", u"cosh(y)"}, .angle = AngleUnit::Argument,
     .function = hyperbolicCosine},
    {VANTOREL_BUTTON(TanhXButton), .label = {u"tanh(x)", u"tanh(y)"}, .angle = AngleUnit::Argument,
     .function = hyperbolicTangent},
    // The operand rounded to an integer, halves to even (outside the 64-bit
    // range that rounding is itself a fault); the extended product is shown.
    {VANTOREL_BUTTON(nFactXButton), .label = {u"x !", u"y !"},
     .refusals = {{
         {[](double v) { return roundToInt64(v) < 0; },
          {u"Cannot calculate the x! (x-factorial) value because x is negative",
           u"Cannot calculate the y! (y-factorial) value because y is negative"}},
         {[](double v) {
              const std::int64_t n = roundToInt64(v);
              return n > 1 && static_cast<double>(static_cast<long double>(v) - n) != 0;
          },
          {u"Cannot calculate the x! (x-factorial) value because x is not an integer",
           u"Cannot calculate the y! (y-factorial) value because y is not an integer"}},
         {[](double v) { return roundToInt64(v) > 170; },
          {u"Cannot calculate the x! (x-factorial) value because x is greater than 170",
           u"Cannot calculate the y! (y-factorial) value because y is greater than 170"}},
     }},
     .extendedFunction = [](double v) { return factorial(roundToInt64(v)); },
     .shown = Shown::Extended},
    {VANTOREL_BUTTON(ArcSinXButton), .label = {u"arcsin(x)", u"arcsin(y)"},
     .refusals = {{{detail::outsideMinusOneToOne,
                    {u"The arcsin(x) function needs an x value between -1 and +1",
                     u"The arcsin(y) function needs a y value between -1 and +1"}}}},
     .angle = AngleUnit::Result, .function = arcSine, .setsGonioUsed = true},
    {VANTOREL_BUTTON(ArcCosXButton), .label = {u"arccos(x)", u"arccos(y)"},
     .refusals = {{{detail::outsideMinusOneToOne,
                    {u"The arccos(x) function needs an x value between -1 and +1",
                     u"The arccos(y) function needs a y value between -1 and +1"}}}},
     .angle = AngleUnit::Result, .function = arcCosine, .setsGonioUsed = true},
    {VANTOREL_BUTTON(ArcTanXButton), .label = {u"arctan(x)", u"arctan(y)"},
     .angle = AngleUnit::Result, .function = arcTangent, .setsGonioUsed = true},
    // The ")" at the end of the range message is the calculator's own text,
    // kept on purpose.
    {VANTOREL_BUTTON(NormXbutton), .label = {u"prob(x)", u"prob(y)"}, .reading = Reading::ValidReal,
     .refusals = {{{[](double v) { return std::fabs(v) > 5; },
                    {u"The value of X must be > -5 and < +5)",
                     u"The value of Y must be > -5 and < +5)"}}}},
     .function = exceedance, .shown = Shown::Fixed},
    {VANTOREL_BUTTON(InvNormXbutton), .label = {u"x(prob)", u"y(prob)"},
     .reading = Reading::ValidReal,
     .refusals = {{
         {[](double p) {
              const double searched = searchedProbability(p);
              return searched < 0.000001 || searched > 0.999999;
          },
          {u"The cumulative frequency must be >0.000001 and <0.999999",
           u"The cumulative frequency must be >0.000001 and <0.999999"},
          true},
         {[](double p) { return !inverseExceedance(p).has_value(); },
          {u"The given cumulative frequency is either too small or too large",
           u"The given cumulative frequency is either too small or too large"}},
     }},
     .function = [](double p) { return *inverseExceedance(p); }, .shown = Shown::Fixed},
    {VANTOREL_BUTTON(PiXButton), .label = {u"x=pi", u"y=pi"}, .reading = Reading::None,
     .function = detail::shownPi},
};

// The row of a button; in a constant expression a button without a row
// does not compile.
constexpr const Transformation& transformationOf(ButtonMember button) {
    for (const Transformation& row : kTransformations)
        if (row.button == button)
            return row;
    throw "the button has no row in the transformation table";
}

namespace detail {

// Each row has the function its result asks for, and the parts that go
// together go together.
consteval bool transformationsAreSound() {
    for (const Transformation& row : kTransformations) {
        int rowsOfButton = 0;
        for (const Transformation& other : kTransformations)
            rowsOfButton += other.button == row.button ? 1 : 0;
        if (rowsOfButton != 1)
            throw "a button has two rows";
        if ((row.shown == Shown::Extended) != (row.extendedFunction != nullptr) ||
            (row.shown == Shown::Extended) == (row.function != nullptr))
            throw "a transformation needs exactly the function its result asks for";
        if (row.angle == AngleUnit::Result && row.shown != Shown::Stored)
            throw "only a stored result is turned into the angle unit";
        if (row.reading == Reading::None &&
            (row.angle != AngleUnit::None || row.refusals[0].refuses != nullptr))
            throw "a transformation without an operand has nothing to convert or refuse";
        if (row.label.x.empty() || row.label.y.empty())
            throw "a transformation needs a label for each entry target";
        for (const Refusal& refusal : row.refusals)
            if ((refusal.refuses == nullptr) != refusal.message.x.empty())
                throw "a refusal needs its rule and its message";
    }
    return true;
}

} // namespace detail

// GCC cannot compare a lambda's function pointer with nullptr in a constant
// expression when it builds with the address sanitizer; the ordinary build
// checks the very same rows.
#ifndef __SANITIZE_ADDRESS__
static_assert(detail::transformationsAreSound());
#endif

} // namespace vantorel
