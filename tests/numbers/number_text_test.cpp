// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing numbers: the general text, the table's exponent form and the
// fixed form of the probabilities, with either separator.
#include "numbers/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace vantorel;

namespace {

// One example: a number and its text with a point. The value is long double so that doubles widen
// without change and extended constants keep their extra bits.
struct Shown {
    long double value;
    const char* text;
};

// Takes its argument by value, so the table's text stays as it is. A text without a point, such as
// "1E15", comes back unchanged, which makes it the expected result under either separator.
std::string withComma(std::string s) {
    if (auto p = s.find('.'); p != std::string::npos)
        s[p] = ',';
    return s;
}

// A fixture of its own ties each function's examples to its own test, while the tables share one
// row type.
class GeneralText : public testing::TestWithParam<Shown> {};

TEST_P(GeneralText, PointAndComma) {
    const auto& c = GetParam();
    EXPECT_EQ(generalText(c.value, U'.'), c.text);
    EXPECT_EQ(generalText(c.value, U','), withComma(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralText,
    testing::Values(Shown{5, "5"}, Shown{0.1 + 0.2, "0.3"}, Shown{1.0 / 3, "0.333333333333333"},
                    Shown{2.0 / 3, "0.666666666666667"}, Shown{100, "100"},
                    Shown{123456789012345.0, "123456789012345"},
                    Shown{1234567890123456.0, "1.23456789012346E15"}, Shown{1e15, "1E15"},
                    Shown{0.0001, "0.0001"}, Shown{0.00012345, "0.00012345"},
                    Shown{0.00001, "1E-5"}, Shown{-2.5e20, "-2.5E20"},
                    Shown{std::numeric_limits<double>::max(), "1.79769313486232E308"},
                    Shown{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                    Shown{2.5, "2.5"}, Shown{0.0, "0"}, Shown{-0.0, "0"},
                    Shown{999999999999999.9, "1E15"}, Shown{-1.5e-7, "-1.5E-7"},
                    Shown{1000000000000000.0, "1E15"}, Shown{999999999999999.0, "999999999999999"},
                    Shown{0.001, "0.001"}, Shown{1000, "1000"}, Shown{-1, "-1"},
                    // Extended values keep their own digits.
                    Shown{0xC90FDAA22168C235p-62L, "3.14159265358979"},
                    Shown{1.2345678901234565e-4L, "0.000123456789012346"}));

class ExponentText : public testing::TestWithParam<Shown> {};

TEST_P(ExponentText, PointAndComma) {
    const auto& c = GetParam();
    EXPECT_EQ(exponentText(c.value, U'.'), c.text);
    EXPECT_EQ(exponentText(c.value, U','), withComma(c.text));
}

// Four significant digits. The double nearest 9.9995 lies just below it and gives 9.999, whereas
// 9.99951 rounds up to 10.00, so the mantissa becomes 1.000 and the exponent rises by one.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExponentText,
    testing::Values(Shown{12345678901.0, "1.235E+010"}, Shown{-12345678901.0, "-1.235E+010"},
                    Shown{9999999999.5, "1.000E+010"}, Shown{1e10, "1.000E+010"},
                    Shown{0.0, "0.000E+000"}, Shown{-0.0, "0.000E+000"}, Shown{9e-9, "9.000E-009"},
                    Shown{-2.5e-12, "-2.500E-012"}, Shown{1e100, "1.000E+100"},
                    Shown{std::numeric_limits<double>::max(), "1.798E+308"},
                    Shown{std::numeric_limits<double>::denorm_min(), "4.941E-324"},
                    Shown{9.9995, "9.999E+000"}, Shown{9.99951, "1.000E+001"}));

class FixedText : public testing::TestWithParam<Shown> {};

TEST_P(FixedText, PointAndComma) {
    const auto& c = GetParam();
    EXPECT_EQ(fixedText(c.value, U'.'), c.text);
    EXPECT_EQ(fixedText(c.value, U','), withComma(c.text));
}

// Five decimals, padded on the left to eight characters; longer texts are not cut. 9.999995 rounds
// to 10.00000, which fills the width and leaves no space. The sign is settled after rounding, so
// -0.000001 shows no minus.
INSTANTIATE_TEST_SUITE_P(
    Examples, FixedText,
    testing::Values(Shown{0.025, " 0.02500"}, Shown{-1.96, "-1.96000"}, Shown{1.96, " 1.96000"},
                    Shown{0.0, " 0.00000"}, Shown{-0.0, " 0.00000"}, Shown{0.5, " 0.50000"},
                    Shown{1.0, " 1.00000"}, Shown{4.7537, " 4.75370"}, Shown{0.000004, " 0.00000"},
                    Shown{0.000005, " 0.00001"}, Shown{0.0000049999, " 0.00000"},
                    Shown{9.999995, "10.00000"}, Shown{99, "99.00000"}, Shown{-99, "-99.00000"},
                    Shown{0.00134996, " 0.00135"}, Shown{123456.789, "123456.78900"},
                    Shown{-0.000001, " 0.00000"}));

// The value a box holds once it shows a number: its text read back, not
// the number itself.
TEST(GeneralText, ShownValueIsTheValueOfTheText) {
    EXPECT_EQ(shownValue(0xC90FDAA22168C235p-62L), 3.14159265358979); // pi
    EXPECT_EQ(shownValue(1.0L / 3), 0.333333333333333);
    EXPECT_EQ(shownValue(-2.5e-300L), -2.5e-300);
    // Digits past the fifteenth are lost on the way through the text: 123456789012345678 is shown
    // as 1.23456789012346E17.
    EXPECT_EQ(shownValue(123456789012345678.0L), 1.23456789012346e17);
}

TEST(FixedText, WideSeparatorCountsAsOneCharacter) {
    // The separator takes two bytes in UTF-8. Padding by bytes would drop the leading space. The
    // literal is split because the digits after \xAB would otherwise join the hex escape.
    EXPECT_EQ(fixedText(0.025, U'\u066B'), " 0\xD9\xAB"
                                           "02500");
}

} // namespace
