// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-operand transformations of the entry target, one row each: the
// button (its member of TForm1, place on the transformation panel, tab
// place and hint), its caption for each entry target, the step's action
// labels, how the operand is read, the operands it refuses and what it then
// says, the angle unit, the number function, the message of a guarded
// function, how the result is shown, and the modes that offer it.
//
// Everything else follows from the rows: the buttons' entries in the
// control table (window/control_table.h), the two button groups and the
// captions that follow the entry target (window/rules.cpp), and what a
// click does (TForm1::Transform, core/transformations.cpp). A new
// transformation is a row here, its number function and its line in the
// help text; the tests take every row by themselves.
#pragma once

#include "numbers/extended_math.h"
#include "numbers/normal.h"
#include "numbers/number_text.h"
#include "window/control_entry.h"
#include "window/rules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace vantorel {

// A text for each entry target.
struct TargetTexts {
    std::u16string_view x;
    std::u16string_view y;
    constexpr std::u16string_view operator()(Operand target) const {
        return target == Operand::X ? x : y;
    }
};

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

// Which modes offer the transformation.
enum class Offered : std::uint8_t {
    Always,     // never turned off: in neither button group
    Elementary, // both modes; the change and enter rules turn it on by name
    Scientific, // scientific mode only
};

struct Transformation {
    // The button, named once with VANTOREL_CONTROL(member), on the
    // transformation panel in a 13-pixel font.
    const char* name;
    const ControlSlot* slot;
    Place place{};
    int tab = kNoTab;
    std::u16string_view hint{};
    TargetTexts caption{};
    std::u16string_view startCaption{}; // the caption at start, where it is not caption.x
    TargetTexts label{};                // the step's action label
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
    Offered offered = Offered::Scientific;
};

namespace detail {
inline constexpr std::u16string_view kLogGuard = u"Cannot take the log of a negative number";

constexpr bool outsideMinusOneToOne(double v) {
    return v < -1 || v > 1;
}
} // namespace detail

// In the order of the button groups.
inline constexpr Transformation kTransformations[] = {
    {VANTOREL_CONTROL(ChSignXButton), .place = {8, 72, 49, 20}, .tab = 1,
     .caption = {u"+ / - (x)", u"+ / - (y)"}, .startCaption = u"+ / -  (x)",
     .label = {u"-x", u"-y"}, .reading = Reading::Unchecked,
     .function = [](double v) { return -v; }, .offered = Offered::Elementary},
    {VANTOREL_CONTROL(InvertXButton), .place = {64, 72, 41, 20}, .tab = 2,
     .caption = {u"1 / x", u"1 / y"}, .label = {u"1/x", u"1/y"}, .function = reciprocal,
     .offered = Offered::Elementary},
    {VANTOREL_CONTROL(SqrXButton), .place = {168, 72, 73, 20}, .tab = 3, .hint = u"x-squared",
     .caption = {u"square(x)", u"square(y)"}, .label = {u"x^2", u"y^2"}, .function = square,
     .offered = Offered::Elementary},
    {VANTOREL_CONTROL(SqrtXButton), .place = {112, 72, 49, 20}, .tab = 4,
     .caption = {u"sqrt(x)", u"sqrt(y)"}, .label = {u"sqrt(x)", u"sqrt(y)"}, .function = squareRoot,
     .guard = u"Cannot take the square root of a negative number", .offered = Offered::Elementary},
    {VANTOREL_CONTROL(LogXButton), .place = {248, 72, 57, 20}, .tab = 5,
     .caption = {u"log(x)", u"log(y)"}, .label = {u"log(x)", u"log(y)"}, .function = commonLog,
     .guard = detail::kLogGuard},
    // "In(x)" with a capital I at start, on purpose: the calculator has
    // always shown it so until the first switch of the entry target.
    {VANTOREL_CONTROL(LnXButton), .place = {312, 72, 81, 20}, .tab = 6,
     .caption = {u"ln(x)", u"ln(y)"}, .startCaption = u"In(x)", .label = {u"ln(x)", u"ln(y)"},
     .function = naturalLog, .guard = detail::kLogGuard},
    {VANTOREL_CONTROL(ExpXButton), .place = {8, 100, 49, 20}, .tab = 8,
     .caption = {u"exp(x)", u"exp(y)"}, .label = {u"exp(x)", u"exp(y)"}, .function = exponential},
    {VANTOREL_CONTROL(SinXButton), .place = {64, 100, 41, 20}, .tab = 10,
     .hint = u"sinus of angle x or y", .caption = {u"sin(x)", u"sin(y)"},
     .label = {u"sin(x)", u"sin(y)"}, .angle = AngleUnit::Argument, .function = sine,
     .setsGonioUsed = true},
    // "cosinus of angle or y" without the x, on purpose: the calculator's
    // own hint.
    {VANTOREL_CONTROL(CosXButton), .place = {112, 100, 49, 20}, .tab = 11,
     .hint = u"cosinus of angle or y", .caption = {u"cos(x)", u"cos(y)"},
     .label = {u"cos(x)", u"cos(y)"}, .angle = AngleUnit::Argument, .function = cosine,
     .setsGonioUsed = true},
    {VANTOREL_CONTROL(TanXButton), .place = {168, 100, 73, 20}, .tab = 12,
     .hint = u"tangent of angle x or y", .caption = {u"tan(x)", u"tan(y)"},
     .label = {u"tan(x)", u"tan(y)"}, .angle = AngleUnit::Argument, .function = tangent,
     .setsGonioUsed = true},
    {VANTOREL_CONTROL(SinhXButton), .place = {8, 156, 73, 20}, .tab = 13,
     .hint = u"hyperbolic sinus of angle x or y", .caption = {u"sinh(x)", u"sinh(y)"},
     .label = {u"sinh(x)", u"sinh(y)"}, .angle = AngleUnit::Argument, .function = hyperbolicSine},
    {VANTOREL_CONTROL(CoshXButton), .place = {88, 156, 73, 20}, .tab = 14,
     .hint = u"hyperbolic cosinus of angle x or y", .caption = {u"cosh(x)", u"cosh(y)"},
     .label = {u"cosh(x)", u"cosh(y)"}, .angle = AngleUnit::Argument, .function = hyperbolicCosine},
    {VANTOREL_CONTROL(TanhXButton), .place = {168, 156, 73, 20}, .tab = 15,
     .hint = u"hyperbolic tangent of angle x or y", .caption = {u"tanh(x)", u"tanh(y)"},
     .label = {u"tanh(x)", u"tanh(y)"}, .angle = AngleUnit::Argument,
     .function = hyperbolicTangent},
    // The operand rounded to an integer, halves to even (outside the 64-bit
    // range that rounding is itself a fault); the extended product is shown.
    {VANTOREL_CONTROL(nFactXButton), .place = {248, 156, 65, 20}, .tab = 16,
     .hint = u"x or y factorial", .caption = {u"x !", u"y !"}, .startCaption = u" x !",
     .label = {u"x !", u"y !"},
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
    {VANTOREL_CONTROL(ArcSinXButton), .place = {8, 128, 73, 20}, .tab = 17,
     .hint = u"angle (a) for sinus(a)= x or y", .caption = {u"arcsin(x)", u"arcsin(y)"},
     .label = {u"arcsin(x)", u"arcsin(y)"},
     .refusals = {{{detail::outsideMinusOneToOne,
                    {u"The arcsin(x) function needs an x value between -1 and +1",
                     u"The arcsin(y) function needs a y value between -1 and +1"}}}},
     .angle = AngleUnit::Result, .function = arcSine, .setsGonioUsed = true},
    {VANTOREL_CONTROL(ArcCosXButton), .place = {88, 128, 73, 20}, .tab = 18,
     .hint = u"angle (a) for cosinus(a)= x or y", .caption = {u"arccos(x)", u"arccos(y)"},
     .label = {u"arccos(x)", u"arccos(y)"},
     .refusals = {{{detail::outsideMinusOneToOne,
                    {u"The arccos(x) function needs an x value between -1 and +1",
                     u"The arccos(y) function needs a y value between -1 and +1"}}}},
     .angle = AngleUnit::Result, .function = arcCosine, .setsGonioUsed = true},
    {VANTOREL_CONTROL(ArcTanXButton), .place = {168, 128, 73, 20}, .tab = 19,
     .hint = u"angle (a) for tangent(a)= x or y", .caption = {u"arctan(x)", u"arctan(y)"},
     .label = {u"arctan(x)", u"arctan(y)"}, .angle = AngleUnit::Result, .function = arcTangent,
     .setsGonioUsed = true},
    // The ")" at the end of the range message is the calculator's own text,
    // kept on purpose.
    {VANTOREL_CONTROL(NormXbutton), .place = {248, 128, 65, 20}, .tab = 21,
     .caption = {u"x -> prob", u"y -> prob"}, .label = {u"prob(x)", u"prob(y)"},
     .reading = Reading::ValidReal,
     .refusals = {{{[](double v) { return std::fabs(v) > 5; },
                    {u"The value of X must be > -5 and < +5)",
                     u"The value of Y must be > -5 and < +5)"}}}},
     .function = exceedance, .shown = Shown::Fixed},
    {VANTOREL_CONTROL(InvNormXbutton), .place = {320, 128, 73, 20}, .tab = 23,
     .caption = {u"prob -> x", u"prob -> y"}, .label = {u"x(prob)", u"y(prob)"},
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
    // The value of the text shown, not the full constant.
    {VANTOREL_CONTROL(PiXButton), .place = {320, 156, 73, 20}, .tab = 9,
     .caption = {u" x = pi", u" y = pi"}, .startCaption = u" x = pi ", .label = {u"x=pi", u"y=pi"},
     .reading = Reading::None, .function = [](double) { return shownValue(kExtendedPi); },
     .offered = Offered::Always},
};

// The row of a button, found when compiling.
consteval const Transformation& transformationOf(std::string_view name) {
    for (const Transformation& row : kTransformations)
        if (row.name == name)
            return row;
    throw "the button has no row in the transformation table";
}

#define VANTOREL_TRANSFORMATION(member)                                                            \
    (static_cast<void>(&::vantorel::TForm1::member), ::vantorel::transformationOf(#member))

namespace detail {

// Each row has the function its result asks for, and the parts that go
// together go together.
consteval bool transformationsAreSound() {
    for (const Transformation& row : kTransformations) {
        if (row.slot->kind != ControlKind::Button)
            throw "a transformation's control is no button";
        if ((row.shown == Shown::Extended) != (row.extendedFunction != nullptr) ||
            (row.shown == Shown::Extended) == (row.function != nullptr))
            throw "a transformation needs exactly the function its result asks for";
        if (row.angle == AngleUnit::Result && row.shown != Shown::Stored)
            throw "only a stored result is turned into the angle unit";
        if (row.reading == Reading::None &&
            (row.angle != AngleUnit::None || row.refusals[0].refuses != nullptr))
            throw "a transformation without an operand has nothing to convert or refuse";
        if (row.caption.x.empty() || row.caption.y.empty() || row.label.x.empty() ||
            row.label.y.empty())
            throw "a transformation needs a caption and a label for each entry target";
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
