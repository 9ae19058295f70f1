// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading numbers: the accepted form, rounding, range and the separator.
#include "numbers/faults.h"
#include "numbers/text_to_number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace vantorel;

namespace {

// One accepted text and the double it must give. The sign of a zero in value counts, so -0.0 and 0
// are different expectations here.
struct Good {
    const char* text;
    double value;
};

class ReadsAs : public testing::TestWithParam<Good> {};

TEST_P(ReadsAs, WithPointSeparator) {
    const auto& c = GetParam();
    double d = textToDouble(c.text, U'.');
    // Compares bit patterns because -0.0 == 0.0 holds for doubles: with a plain comparison, "-."
    // read as positive zero would pass unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d), std::bit_cast<std::uint64_t>(c.value))
        << "'" << c.text << "' gave " << d;
}

// A lone separator reads as zero, and an exponent mark without digits counts as exponent 0, so
// "1E+" gives 1. Values too small for a double become zero and keep their sign instead of failing.
// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ...992; the
// same number with a nonzero digit far behind the point lies above the tie and must give ...994.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadsAs,
    testing::Values(Good{"2", 2}, Good{"  2  ", 2}, Good{"+2", 2}, Good{"-2", -2}, Good{".", 0},
                    Good{"-.", -0.0}, Good{"+.", 0}, Good{".5", 0.5}, Good{"5.", 5},
                    Good{"-.5", -0.5}, Good{"1e3", 1000}, Good{"1E3", 1000}, Good{"1E", 1},
                    Good{"1E+", 1}, Good{"2e-", 2}, Good{"2e+1", 20}, Good{".e5", 0},
                    Good{"1.5", 1.5}, Good{"007", 7}, Good{"0.000", 0}, Good{"-0", -0.0},
                    Good{"1e0000000000000000000003", 1000}, Good{"1E-400", 0},
                    Good{"-1E-400", -0.0},
                    Good{"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
                    Good{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    Good{"0.1", 0.1}, Good{"123456789012345678901234567890", 1.2345678901234568e29},
                    Good{"9007199254740993", 9007199254740992.0},
                    Good{"9007199254740993.0000000000000000000000000000001", 9007199254740994.0}));

// 499 is the largest exponent that is read whole, and its leading zero does not count against it.
// Read whole, it is judged by value: 1e-499 rounds to zero, while 1e499 overflows.
TEST(Reading, ExponentBelowTheLimitIsReadWhole) {
    EXPECT_EQ(textToDouble("1e300", U'.'), 1e300);
    EXPECT_EQ(textToDouble("1e-0499", U'.'), 0.0);
    EXPECT_THROW(textToDouble("1e0499", U'.'), EOverflow);
}

class Rejects : public testing::TestWithParam<const char*> {};

TEST_P(Rejects, AsConversionFault) {
    EXPECT_THROW(textToDouble(GetParam(), U'.'), EConvertError) << "'" << GetParam() << "'";
}

// Only plain spaces around the number are skipped; tabs, line breaks, the no-break space and the
// thin space are refused. "1e-5000" fails although its value would round to zero, since the digit
// after 500 stays unread. The no-break space literal is split before "1" because a hex escape
// would otherwise take that digit in.
INSTANTIATE_TEST_SUITE_P(Grammar, Rejects,
                         testing::Values("", " ", "-", "+", "+-1", "--1", "\t2", "2\t", "2 2",
                                         "1.2.3", "1,5.0", "1,000.5", "1.000,5", "abc", "1a", "e5",
                                         "E", "-e1", "1e5000", "1e-5000", "0x10", "1_000",
                                         "\xC2\xA0"
                                         "1",
                                         "1\xE2\x80\x89", "inf", "nan", "1e+-3", "\n1", "1\n",
                                         "١"));

TEST(Reading, ConversionMessageNamesTheText) {
    try {
        textToDouble("abc", U'.');
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

// The type of the fault depends on the size. -1.7976931348623159e308 lies past the point where
// rounding still gives the largest double, so it overflows. 1e4932 is still below the extended
// limit of about 1.18973e4932, but 1.2e4932 is above it and becomes a conversion fault.
TEST(Reading, OverflowBeyondDoubleButWithinExtended) {
    EXPECT_THROW(textToDouble("1E400", U'.'), EOverflow);
    EXPECT_THROW(textToDouble("1e1000", U'.'), EOverflow);
    EXPECT_THROW(textToDouble("-1.7976931348623159e308", U'.'), EOverflow);
    EXPECT_THROW(textToDouble("1e4932", U'.'), EOverflow);
    EXPECT_THROW(textToDouble("1.2e4932", U'.'), EConvertError);
    EXPECT_THROW(textToDouble("1e4933", U'.'), EConvertError);
}

TEST(Reading, SeparatorIsTheGivenCharacter) {
    EXPECT_EQ(textToDouble("1,5", U','), 1.5);
    EXPECT_THROW(textToDouble("1.5", U','), EConvertError);
    EXPECT_THROW(textToDouble("1,5", U'.'), EConvertError);
    EXPECT_EQ(textToDouble(",", U','), 0.0);
    // A separator outside ASCII, as some locales have.
    EXPECT_EQ(textToDouble("2\xD9\xAB"
                           "5",
                           U'\u066B'),
              2.5);
    // The first byte of the two-byte separator alone must not be taken for the separator.
    EXPECT_THROW(textToDouble("2\xD9"
                              "5",
                              U'\u066B'),
                 EConvertError);
}

// Huge texts must be read in linear time and rounded correctly.
TEST(Reading, HugeTexts) {
    std::string digits(1'000'000, '9');
    EXPECT_THROW(textToDouble(digits, U'.'), EConvertError); // 10^1000000
    std::string spaces(1'000'000, ' ');
    EXPECT_THROW(textToDouble(spaces, U'.'), EConvertError);
    EXPECT_EQ(textToDouble(spaces + "7" + spaces, U'.'), 7.0);

    // This is 10^-1000001 written without an exponent, so the limit on exponent digits does not
    // apply and it rounds to zero.
    std::string tiny = "0." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(textToDouble(tiny, U'.'), 0.0);

    // 1.000...0001 with a million zeros: the last digit only breaks ties.
    std::string nearOne = "1." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(textToDouble(nearOne, U'.'), 1.0);

    // Just above the midpoint between 1 and its successor, far out.
    std::string aboveMid =
        "1.00000000000000011102230246251565404236316680908203125" + std::string(100'000, '0') + "1";
    // The leading digits are exactly 1 + 2^-53. A reader that dropped the final 1 would see a tie
    // and return 1.0.
    EXPECT_EQ(textToDouble(aboveMid, U'.'), std::nextafter(1.0, 2.0));
    std::string exactMid =
        "1.00000000000000011102230246251565404236316680908203125" + std::string(100'000, '0');
    EXPECT_EQ(textToDouble(exactMid, U'.'), 1.0); // tie goes to even

    std::string manyExponentZeros = "1e" + std::string(1'000'000, '0') + "2";
    // Leading zeros keep the exponent at 0, so the limit is never reached and the final 2 is still
    // read.
    EXPECT_EQ(textToDouble(manyExponentZeros, U'.'), 100.0);
}

TEST(Reading, AnyBytesNeverCrash) {
    std::string all;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::string one(1, all[i]);
        if (one == "." || (one[0] >= '0' && one[0] <= '9'))
            EXPECT_NO_THROW(textToDouble(one, U'.'));
        else
            EXPECT_THROW(textToDouble(one, U'.'), EConvertError) << i;
    }
    EXPECT_THROW(textToDouble(all, U'.'), EConvertError);
    // The explicit length keeps the zero byte in the string; without it the text would be just
    // "1", which is valid.
    EXPECT_THROW(textToDouble(std::string("1\0", 2), U'.'), EConvertError);
}

} // namespace
