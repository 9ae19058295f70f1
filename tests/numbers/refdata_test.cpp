// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing numbers against independent reference tables: each
// line is a 64-bit pattern and a text (see tests/data/refdata/README.md).
#include "numbers/faults.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"

#include "common/reference_table.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vantorel;

namespace {

struct Line {
    std::uint64_t bits;
    std::string text;
    int number;
};

// A table of refdata/: the bits in hexadecimal and the text, a line each.
std::vector<Line> readTable(const std::string& name) {
    std::vector<Line> lines;
    for (const accuracy::Row& row : accuracy::readTable(std::string(VANTOREL_REFDATA) + "/" + name))
        lines.push_back({std::stoull(row.words.at(0), nullptr, 16), row.words.at(1), row.line});
    return lines;
}

double fromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

enum class Outcome { Value, Overflow, Conversion };

// What reading a reference text must give, derived from the text and its
// bits by the calculator's rules: exponent digits beyond the point where the
// exponent reaches 500 are left unread and fail the text; an infinite
// double means overflow, or a conversion failure when the value lies beyond
// even the extended range (the largest extended value is below 1.19e4932).
Outcome expectedOutcome(const Line& line) {
    auto e = line.text.find_first_of("eE");
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        if (i < line.text.size() && (line.text[i] == '+' || line.text[i] == '-'))
            ++i;
        int exponent = 0;
        while (i < line.text.size() && exponent < 500)
            exponent = exponent * 10 + (line.text[i++] - '0');
        if (i < line.text.size())
            return Outcome::Conversion;
    }
    if (!std::isinf(fromBits(line.bits)))
        return Outcome::Value;
    // Decimal exponent of the value from the text, independent of the
    // reader under test: position of the first significant digit.
    std::string mantissa = line.text.substr(0, e);
    long long exponent = e == std::string::npos ? 0 : std::stoll(line.text.substr(e + 1));
    auto point = mantissa.find('.');
    std::string digits = mantissa;
    if (point != std::string::npos)
        digits.erase(point, 1);
    else
        point = mantissa.size();
    auto first = digits.find_first_not_of("+-0");
    long long position = static_cast<long long>(point) - static_cast<long long>(first) + exponent;
    // 10^(position-1) <= value < 10^position; 1.18973e4932 is the extended limit.
    if (position > 4933)
        return Outcome::Conversion;
    if (position < 4933)
        return Outcome::Overflow;
    return std::stod("0." + digits.substr(first, 6)) >= 0.118973 ? Outcome::Conversion
                                                                 : Outcome::Overflow;
}

void checkParseTable(const std::string& name) {
    auto lines = readTable(name);
    ASSERT_GT(lines.size(), 1000u) << name << " not found or short";
    int values = 0, overflows = 0, conversions = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(name + ":" + std::to_string(line.number) + " " + line.text);
        switch (expectedOutcome(line)) {
        case Outcome::Value: {
            ++values;
            double d = textToDouble(line.text, U'.');
            ASSERT_EQ(std::bit_cast<std::uint64_t>(d), line.bits);
            break;
        }
        case Outcome::Overflow:
            ++overflows;
            ASSERT_THROW(textToDouble(line.text, U'.'), EOverflow);
            break;
        case Outcome::Conversion:
            ++conversions;
            ASSERT_THROW(textToDouble(line.text, U'.'), EConvertError);
            break;
        }
    }
    std::printf("%s: %d values, %d overflows, %d conversion failures\n", name.c_str(), values,
                overflows, conversions);
}

TEST(ReferenceTables, ParseF64) {
    checkParseTable("parse-f64.txt");
}

TEST(ReferenceTables, RoundTripTexts) {
    checkParseTable("roundtrip-f64.txt");
}

// The general text carries 15 digits, so it reads back to the double's
// 15-digit neighbourhood and writes the same text again.
TEST(ReferenceTables, GeneralTextIsStableThroughReading) {
    for (const auto& line : readTable("roundtrip-f64.txt")) {
        double d = fromBits(line.bits);
        if (!std::isfinite(d))
            continue;
        std::string text = generalText(d, U'.');
        ASSERT_EQ(generalText(textToDouble(text, U'.'), U'.'), text) << line.text;
    }
}

void checkFormatTable(const std::string& name, std::string (*format)(long double, char32_t)) {
    auto lines = readTable(name);
    ASSERT_GT(lines.size(), 1000u) << name << " not found or short";
    for (const auto& line : lines) {
        SCOPED_TRACE(name + ":" + std::to_string(line.number));
        double d = fromBits(line.bits);
        ASSERT_EQ(format(d, U'.'), line.text);
        // The same digits with a comma, whatever the C library's locale.
        std::string comma = line.text;
        if (auto p = comma.find('.'); p != std::string::npos)
            comma[p] = ',';
        ASSERT_EQ(format(d, U','), comma);
    }
}

TEST(ReferenceTables, GeneralFifteen) {
    checkFormatTable("general-15.txt", generalText);
}

TEST(ReferenceTables, ExponentTen4) {
    checkFormatTable("exp-10-4.txt", exponentText);
}

} // namespace
