// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading with the fault as a value, and reading an operand text with the
// retry over the usual separators, under every kind of locale separator.
#include "numbers/faults.h"
#include "numbers/operand_reading.h"
#include "numbers/separator.h"
#include "numbers/text_to_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace vantorel;

namespace {

std::string utf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

TEST(ReadNumber, GivesTheFaultAsAValue) {
    struct Case {
        const char* text;
        ReadFault fault;
        double value;
    };
    const Case cases[] = {
        {"2.5", ReadFault::None, 2.5},          {"1E-400", ReadFault::None, 0.0},
        {"abc", ReadFault::NotANumber, 0.0},    {"", ReadFault::NotANumber, 0.0},
        {"2,5", ReadFault::NotANumber, 0.0},    // another separator
        {"1e5000", ReadFault::NotANumber, 0.0}, // beyond the extended range
        {"1E400", ReadFault::Overflow, 0.0},
    };
    for (const Case& c : cases) {
        const NumberReading r = readNumber(c.text, U'.');
        EXPECT_EQ(r.fault, c.fault) << "'" << c.text << "'";
        EXPECT_EQ(r.ok(), c.fault == ReadFault::None) << "'" << c.text << "'";
        if (r.ok()) {
            EXPECT_EQ(r.value, c.value) << "'" << c.text << "'";
        }
    }
}

TEST(ReadNumber, ValueOrFaultThrowsWhatTheReadingSays) {
    EXPECT_EQ(valueOrFault(readNumber("7", U'.'), "7"), 7.0);
    EXPECT_THROW(valueOrFault(readNumber("1E400", U'.'), "1E400"), EOverflow);
    try {
        valueOrFault(readNumber("x1", U'.'), "x1");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x1' is not a valid floating point value");
    }
}

// With whatever separator the locale has, "." and "," both read, and so
// does the separator itself; texts that are no number with any of them
// fail, and a value beyond the double range overflows.
class OperandWithSeparator : public testing::TestWithParam<char32_t> {};

TEST_P(OperandWithSeparator, ReadsPointCommaAndItsOwnSeparator) {
    const char32_t separator = GetParam();
    const std::string own = utf8(separator);
    struct Case {
        std::string text;
        ReadFault fault;
        double value;
    };
    const Case cases[] = {
        {"2.5", ReadFault::None, 2.5},
        {"2,5", ReadFault::None, 2.5},
        {"2" + own + "5", ReadFault::None, 2.5},
        {"-.", ReadFault::None, -0.0},
        {",", ReadFault::None, 0.0},
        {" 12 ", ReadFault::None, 12.0},
        {".5e1", ReadFault::None, 5.0},
        {"1,000.5", ReadFault::NotANumber, 0.0},
        {"1.000,5", ReadFault::NotANumber, 0.0},
        {"2..5", ReadFault::NotANumber, 0.0},
        {"", ReadFault::NotANumber, 0.0},
        {"\t2", ReadFault::NotANumber, 0.0},
        {"3.5\n", ReadFault::NotANumber, 0.0},
        {"\xE2\x88\x92"
         "2",
         ReadFault::NotANumber, 0.0}, // a typographic minus
        {"1e5000", ReadFault::NotANumber, 0.0},
        {"1E400", ReadFault::Overflow, 0.0},
        {"1,5E400", ReadFault::Overflow, 0.0},
    };
    for (const Case& c : cases) {
        const NumberReading r = readOperandText(c.text, separator);
        EXPECT_EQ(r.fault, c.fault)
            << "'" << c.text << "' with U+" << std::hex << static_cast<unsigned>(separator);
        if (r.ok() && c.fault == ReadFault::None) {
            EXPECT_EQ(r.value, c.value) << "'" << c.text << "'";
            EXPECT_EQ(std::signbit(r.value), std::signbit(c.value)) << "'" << c.text << "'";
        }
    }
    // Reading is a pure function of its arguments: the process-wide
    // separator is neither read nor changed.
    setDecimalSeparator(U'#');
    EXPECT_EQ(readOperandText("2.5", separator).value, 2.5);
    EXPECT_EQ(decimalSeparator(), U'#');
    setDecimalSeparator(U'.');
}

INSTANTIATE_TEST_SUITE_P(Locales, OperandWithSeparator,
                         testing::Values(U'.', U',', U'\u066B', U'\u2396', U'\''),
                         [](const testing::TestParamInfo<char32_t>& info) {
                             return "U" + std::to_string(static_cast<unsigned>(info.param));
                         });

// The point separator reads "." and "," but not the Arabic one; a locale's
// own separator never leaks into another locale's reading.
TEST(OperandReading, OnlyTheUsualSeparatorsAreRetried) {
    const std::string arabic = "2" + utf8(U'\u066B') + "5";
    EXPECT_EQ(readOperandText(arabic, U'.').fault, ReadFault::NotANumber);
    EXPECT_EQ(readOperandText(arabic, U',').fault, ReadFault::NotANumber);
    EXPECT_EQ(readOperandText(arabic, U'\u066B').value, 2.5);
}

// Long texts read in linear time, each separator tried once at most.
TEST(OperandReading, LongTexts) {
    const std::string longNumber = "0," + std::string(100'000, '3');
    const NumberReading r = readOperandText(longNumber, U'\u066B');
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 1.0 / 3);
    EXPECT_EQ(readOperandText(std::string(400, '7') + "." + std::string(100'000, '0'), U',').fault,
              ReadFault::Overflow);
    EXPECT_EQ(readOperandText(std::string(100'000, '.'), U'\u066B').fault, ReadFault::NotANumber);
}

} // namespace
