// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a number from text.
//
// Accepted form, and nothing else:
//   spaces* [+|-] digits [sep digits] [(E|e) [+|-] digits] spaces*
// where the mantissa needs at least one digit or the separator ("." is 0),
// the exponent digits may be missing ("2E" is 2), exponent digits are read
// only while the exponent read so far is below 500 (a digit left over makes
// the text fail) and "spaces" means the space character only.
#pragma once

#include <string_view>

namespace vantorel {

// Why a text gave no number.
enum class ReadFault {
    None,
    NotANumber, // another form, or a value beyond the extended range
    Overflow,   // a number beyond the double range
};

// A number read from a text, or why there is none. Texts that are no number
// are the ordinary case of reading what a user typed, so they come back as
// a value here; textToDouble turns them into faults.
struct NumberReading {
    double value = 0;
    ReadFault fault = ReadFault::None;

    bool ok() const { return fault == ReadFault::None; }
};

// Reads UTF-8 text with the given decimal separator: the nearest double
// (correctly rounded; values below the double range become a denormal or a
// signed zero), or the fault. Time is linear in the length of the text.
NumberReading readNumber(std::string_view text, char32_t separator);

// The reading's value; throws EConvertError (naming the text) or EOverflow
// for its fault.
double valueOrFault(const NumberReading& reading, std::string_view text);

// Converts UTF-8 text with the given decimal separator to the nearest double
// (correctly rounded; values below the double range become a denormal or a
// signed zero). Throws EConvertError for a text of another form or a value
// beyond the extended range, EOverflow for a value beyond the double range.
// Time is linear in the length of the text.
double textToDouble(std::string_view text, char32_t separator);

} // namespace vantorel
