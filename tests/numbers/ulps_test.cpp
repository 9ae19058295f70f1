// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The measures of tests/common: the ulp distances at the places where the
// spacing of doubles changes, against the neighbours that nextafter gives,
// and the reader of the reference tables.
#include "common/reference_table.h"
#include "common/ulps.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

using namespace vantorel::accuracy;

namespace {

constexpr double kMin = std::numeric_limits<double>::min();            // 2^-1022
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min(); // 2^-1074
constexpr double kMax = std::numeric_limits<double>::max();

double up(double x) {
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}
double down(double x) {
    return std::nextafter(x, -std::numeric_limits<double>::infinity());
}

struct Spacing {
    const char* name;
    double hi;
    double lo;
    // The spacing that the neighbours of hi show on the side of hi + lo.
    long double expected;
};

// Each power of two has the finer spacing of the doubles below it on its
// lower side; the smallest normal double does not, the subnormals below it
// being as far apart as the doubles above it.
const Spacing kSpacings[] = {
    {"one, exact", 1.0, 0.0, up(1.0) - 1.0},
    {"one, above", 1.0, 0x1p-60, up(1.0) - 1.0},
    {"one, below", 1.0, -0x1p-60, 1.0 - down(1.0)},
    {"minus one, below in magnitude", -1.0, 0x1p-60, up(-1.0) + 1.0},
    {"1.5", 1.5, -0x1p-60, up(1.5) - 1.5},
    {"smallest normal, below", kMin, -0x1p-1074, kMin - down(kMin)},
    {"smallest normal, above", kMin, 0x1p-1074, up(kMin) - kMin},
    {"twice the smallest normal, below", 2 * kMin, -0x1p-1074, 2 * kMin - down(2 * kMin)},
    {"subnormal", 3 * kTrueMin, 0.0, kTrueMin},
    {"largest", kMax, 0.0, kMax - down(kMax)},
};

} // namespace

TEST(UlpDistance, SpacingIsThatOfTheNeighbours) {
    for (const Spacing& s : kSpacings) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(ulpAt(s.hi, s.lo), s.expected);
    }
    // Spelt out where the two kinds meet.
    EXPECT_EQ(ulpAt(kMin, -0x1p-1074), 0x1p-1074L);
    EXPECT_EQ(ulpAt(2 * kMin, -0x1p-1074), 0x1p-1074L);
    EXPECT_EQ(ulpAt(4 * kMin, -0x1p-1074), 0x1p-1073L);
}

TEST(UlpDistance, OffTheExactValue) {
    EXPECT_EQ(ulpsOff(1.0, 1.0, 0.0), 0);
    EXPECT_EQ(ulpsOff(up(1.0), 1.0, 0.0), 1);
    // An exact power of two is measured in the spacing above it.
    EXPECT_EQ(ulpsOff(down(1.0), 1.0, 0.0), 0.5L);
    EXPECT_EQ(ulpsOff(1.0, 1.0, -0x1p-54), 0.5L); // a quarter of 2^-52 is half of 2^-53
    EXPECT_EQ(ulpsOff(down(kMin), kMin, 0.0), 1);
    // The exact value one subnormal step below the smallest normal double:
    // halving the spacing there would make that step two ulps.
    EXPECT_EQ(ulpsOff(kMin, kMin, -0x1p-1074), 1);
    EXPECT_EQ(ulpsOff(down(kMin), kMin, -0x1p-1074), 0);
    EXPECT_EQ(ulpsOff(down(down(kMin)), kMin, -0x1p-1074), 1);
    // An exact zero admits nothing else.
    EXPECT_EQ(ulpsOff(0.0, 0.0, 0.0), 0);
    EXPECT_EQ(ulpsOff(-0.0, 0.0, 0.0), 0);
    EXPECT_TRUE(std::isinf(ulpsOff(kTrueMin, 0.0, 0.0)));
}

TEST(UlpDistance, ApartCountsTheDoublesBetween) {
    struct Pair {
        double a;
        double b;
        std::uint64_t apart;
    };
    const Pair pairs[] = {
        {1.0, 1.0, 0},
        {0.0, -0.0, 0},
        {1.0, up(1.0), 1},
        {down(1.0), 1.0, 1},
        {-1.0, down(-1.0), 1},
        {kTrueMin, -kTrueMin, 2},
        {kMin, down(kMin), 1},
        {1.0, 2.0, std::uint64_t{1} << 52},
        {0.5, 1.0, std::uint64_t{1} << 52},
        {kMax, -kMax, 2 * (std::uint64_t{0x7FE} << 52 | 0xFFFFFFFFFFFFF)},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::to_string(p.a) + " and " + std::to_string(p.b));
        EXPECT_EQ(ulpsApart(p.a, p.b), p.apart);
        EXPECT_EQ(ulpsApart(p.b, p.a), p.apart);
    }
}

TEST(ReferenceTable, ReadsWordsAndNumbers) {
    const std::string path = ::testing::TempDir() + "reference_table_test.txt";
    {
        std::ofstream out(path);
        out << "# a comment\n\nsin 0.5 0x1.eaee8744b05fp-2 -0x1.8p-56\n   \nexp -1e-3 1,5\n";
    }
    const auto rows = readTable(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[0].words.at(0), "sin");
    EXPECT_EQ(rows[0].number(1), 0.5);
    EXPECT_EQ(rows[0].number(2), 0x1.eaee8744b05fp-2);
    EXPECT_EQ(rows[0].number(3), -0x1.8p-56);
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[1].number(1), -1e-3);
    // A comma is no decimal separator here, whatever the locale.
    EXPECT_THROW(rows[1].number(2), std::invalid_argument);
    EXPECT_THROW(number("0x-1p0"), std::invalid_argument);
    EXPECT_THROW(number(""), std::invalid_argument);
    std::remove(path.c_str());
    EXPECT_THROW(readTable(path), std::runtime_error);
}
