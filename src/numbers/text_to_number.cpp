// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/text_to_number.h"

#include "numbers/faults.h"
#include "numbers/separator.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace vantorel {

namespace {

// Significant digits kept for rounding. 800 exceed the 767 that a correctly
// rounded double can depend on; later non-zero digits only matter as a
// "sticky" digit that breaks a tie, so a huge text costs linear time.
constexpr std::size_t kKeptDigits = 800;

// Decimal exponents (of 0.d1d2... x 10^E) that decide the result without
// arithmetic: above the extended range, and far below any denormal.
constexpr std::int64_t kAboveExtended = 4940;
constexpr std::int64_t kBelowExtended = -4960;

constexpr int kExponentLimit = 500;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Significant digits of a decimal text, as 0.digits x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    bool sticky = false; // a non-zero digit beyond the kept ones
    std::int64_t exponent = 0;

    void addDigit(char d) {
        if (digits.size() < kKeptDigits)
            digits += d;
        else if (d != '0')
            sticky = true;
    }
};

// Parses the whole text into a Decimal; false when the text has another form.
bool scan(std::string_view text, std::string_view separator, Decimal& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && isDigit(text[i]); ++i) {
        anyDigit = true;
        if (out.digits.empty() && text[i] == '0')
            continue;
        out.addDigit(text[i]);
        ++out.exponent;
    }
    bool separatorSeen = false;
    if (text.substr(i, separator.size()) == separator) {
        separatorSeen = true;
        i += separator.size();
        for (; i < n && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (out.digits.empty() && text[i] == '0')
                --out.exponent;
            else
                out.addDigit(text[i]);
        }
    }
    if (!anyDigit && !separatorSeen)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        // Digits are taken only while the exponent is below the limit; one
        // left over is not a space and so fails below.
        while (i < n && isDigit(text[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        out.exponent += negativeExponent ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

template <typename Float> std::errc convert(const std::string& normalized, Float& value) {
    return std::from_chars(normalized.data(), normalized.data() + normalized.size(), value).ec;
}

} // namespace

NumberReading readNumber(std::string_view text, char32_t separator) {
    std::string separatorText;
    appendUtf8(separatorText, separator);
    Decimal decimal;
    if (!scan(text, separatorText, decimal))
        return {0, ReadFault::NotANumber};

    const double zero = decimal.negative ? -0.0 : 0.0;
    if (decimal.digits.empty() || decimal.exponent < kBelowExtended)
        return {zero, ReadFault::None};
    if (decimal.exponent > kAboveExtended)
        return {0, ReadFault::NotANumber};

    std::string normalized = "0." + decimal.digits;
    if (decimal.sticky)
        normalized += '1';
    normalized += 'e';
    normalized += std::to_string(decimal.exponent);

    double value = 0;
    if (convert(normalized, value) == std::errc())
        return {decimal.negative ? -value : value, ReadFault::None};
    if (decimal.exponent <= 0)
        return {zero, ReadFault::None}; // below the double range: silent underflow
    long double extended = 0;
    if (convert(normalized, extended) != std::errc())
        return {0, ReadFault::NotANumber}; // beyond even the extended range
    return {0, ReadFault::Overflow};
}

double valueOrFault(const NumberReading& reading, std::string_view text) {
    switch (reading.fault) {
    case ReadFault::None:
        break;
    case ReadFault::NotANumber:
        throw EConvertError(text);
    case ReadFault::Overflow:
        throw EOverflow();
    }
    return reading.value;
}

double textToDouble(std::string_view text, char32_t separator) {
    return valueOrFault(readNumber(text, separator), text);
}

} // namespace vantorel
