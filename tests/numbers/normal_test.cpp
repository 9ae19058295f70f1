// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The normal probability C(a), the probability of exceedance, and the grid
// search, which must return exactly what a plain linear scan returns.
#include "numbers/normal.h"

#include "numbers/number_text.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace vantorel;

namespace {

constexpr int kGridSize = 1'000'000;

double gridPoint(int i) {
    return static_cast<double>(static_cast<long double>(i) * 0.0001L - 1.0L);
}

// The search by its definition: the first grid point with C(g) > P.
std::optional<double> plainScan(double P) {
    for (int i = 1; i <= kGridSize; ++i) {
        const double g = gridPoint(i);
        if (normalC(g) > P)
            return g;
    }
    return std::nullopt;
}

// The same scan over C values computed once for the whole grid, so that
// thousands of probabilities can be checked quickly.
class ScanFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        values_ = new std::vector<double>(kGridSize + 1);
        for (int i = 1; i <= kGridSize; ++i)
            (*values_)[static_cast<std::size_t>(i)] = normalC(gridPoint(i));
    }
    static void TearDownTestSuite() {
        delete values_;
        values_ = nullptr;
    }

    static std::optional<double> scan(double P) {
        const double* c = values_->data();
        for (int i = 1; i <= kGridSize; ++i) {
            if (c[i] > P)
                return gridPoint(i);
        }
        return std::nullopt;
    }
    static double C(int i) { return (*values_)[static_cast<std::size_t>(i)]; }

    static void expectSameAsScan(double P) {
        const auto fast = firstGridPointAbove(P);
        const auto slow = scan(P);
        ASSERT_EQ(fast.has_value(), slow.has_value()) << "P = " << P;
        if (slow) {
            ASSERT_EQ(*fast, *slow) << "P = " << P;
        }
    }

    static std::vector<double>* values_;
};

std::vector<double>* ScanFixture::values_ = nullptr;

} // namespace

TEST(NormalC, PublishedFigures) {
    EXPECT_NEAR(normalC(0), 0.50000165055, 5e-12);
    EXPECT_NEAR(normalC(1.96), 0.97500283232, 5e-12);
    // Below 0.5 for every negative grid point, at least the first.
    EXPECT_LT(normalC(-0.0001), 0.5);
    EXPECT_LT(normalC(gridPoint(1)), 0.5);
    // Far out the product Z x S vanishes in the rounding and C is 1.
    EXPECT_EQ(normalC(9), 1.0);
    EXPECT_EQ(normalC(99), 1.0);
}

TEST(NormalC, ExceedanceAsShown) {
    const std::pair<double, const char*> cases[] = {
        {0, " 0.50000"}, {1, " 0.15865"}, {1.96, " 0.02500"}, {-1.96, " 0.97500"},
        {3, " 0.00135"}, {5, " 0.00000"}, {-5, " 1.00000"},   {-0.0, " 0.50000"},
    };
    for (const auto& [v, shown] : cases) {
        EXPECT_EQ(fixedText(exceedance(v), U'.'), shown) << v;
    }
}

TEST(NormalC, ExceedanceSidesAddUpToOne) {
    for (double v : {0.1, 0.5, 1.0, 2.5, 4.99}) {
        EXPECT_EQ(exceedance(-v), normalC(v)) << v;
        EXPECT_EQ(exceedance(v), 1.0 - normalC(v)) << v;
    }
}

TEST(GridSearch, ResultsAsShown) {
    // P as "prob -> x" forms it: 1 - p for p <= 0.5, else p.
    const std::pair<double, int> cases[] = {
        {1.0 - 0.025, 29600}, {0.975, 29600}, {1.0 - 0.05, 26449},     {1.0 - 0.1, 22816},
        {1.0 - 0.3, 15244},   {0.5, 10000},   {1.0 - 0.000001, 57537}, {0.999999, 57537},
    };
    for (const auto& [P, i] : cases) {
        const auto g = firstGridPointAbove(P);
        ASSERT_TRUE(g.has_value()) << P;
        EXPECT_EQ(*g, gridPoint(i)) << P;
        EXPECT_NEAR(*g, (i - 10000) * 0.0001, 1e-12) << P;
    }
    // 0.5 finds g = +0 (C(0) = 0.500001 > 0.5), not a negative zero or a
    // tiny negative number that would show as "-0.00000".
    EXPECT_EQ(firstGridPointAbove(0.5), 0.0);
    EXPECT_FALSE(std::signbit(*firstGridPointAbove(0.5)));
    EXPECT_EQ(fixedText(*firstGridPointAbove(0.975), U'.'), " 1.96000");
}

// "prob -> x" searches for p above 0.5, else for 1 - p, and gives -g for
// p above 0.5, else g.
TEST(GridSearch, InverseOfEitherSide) {
    EXPECT_EQ(searchedProbability(0.975), 0.975);
    EXPECT_EQ(searchedProbability(0.025), static_cast<double>(1 - 0.025L));
    EXPECT_EQ(searchedProbability(0.5), 0.5);
    EXPECT_EQ(inverseExceedance(0.025), gridPoint(29600));
    EXPECT_EQ(inverseExceedance(0.975), -gridPoint(29600));
    EXPECT_EQ(inverseExceedance(0.000001), gridPoint(57537));
    EXPECT_EQ(inverseExceedance(0.999999), -gridPoint(57537));
    EXPECT_FALSE(std::signbit(*inverseExceedance(0.5))); // " 0.00000", not "-0.00000"
    EXPECT_FALSE(inverseExceedance(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(GridSearch, AgreesWithThePlainScanOutright) {
    // A few scans without any shortcut at all, the ends of the range among them.
    for (double P : {0.5, 0.975, 0.999999, 0.7, 0.3}) {
        EXPECT_EQ(firstGridPointAbove(P), plainScan(P)) << P;
    }
}

TEST_F(ScanFixture, AgreesWithTheScanOnTheProbabilityGrid) {
    for (int k = 1; k <= 9999; ++k) {
        const double p = k / 10000.0;
        expectSameAsScan(p > 0.5 ? p : 1.0 - p);
    }
    for (int k = 1; k <= 100; ++k) {
        const double p = k / 1000000.0;
        expectSameAsScan(1.0 - p);
        expectSameAsScan(1.0 - (1.0 - p)); // p near 1 read back as P = p
    }
}

TEST_F(ScanFixture, AgreesWithTheScanAtTheValuesOfC) {
    // P equal to a value of C (which must not count as "above") and the
    // doubles just around it, for every other grid point of the accepted
    // range and all of the last stretch.
    for (int i = 1; i <= 58000; i += i < 56000 ? 2 : 1) {
        const double c = C(i);
        expectSameAsScan(c);
        expectSameAsScan(std::nextafter(c, 0.0));
        expectSameAsScan(std::nextafter(c, 2.0));
    }
}

TEST_F(ScanFixture, AgreesWithTheScanAtRandomAndOutsideTheRange) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> accepted(0.5, 0.999999);
    for (int n = 0; n < 5000; ++n)
        expectSameAsScan(accepted(random));
    // Outside the caller's range: below every C, where C is flat at 1, at 1
    // and beyond, where nothing qualifies.
    for (double P :
         {-1.0, 0.0, 0.1, 0.3, 0.4999, 0.9999999, 0.999999999999, 1.0 - 0x1p-53, 1.0, 2.0,
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        expectSameAsScan(P);
    EXPECT_FALSE(firstGridPointAbove(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(GridSearch, IsFast) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> accepted(0.5, 0.999999);
    firstGridPointAbove(0.9); // the first search may prepare its table
    const auto start = std::chrono::steady_clock::now();
    constexpr int kSearches = 10000;
    for (int n = 0; n < kSearches; ++n)
        ASSERT_TRUE(firstGridPointAbove(accepted(random)).has_value());
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    const double each = elapsed.count() / kSearches;
    std::cout << "[ timing   ] " << each << " us per search\n";
    RecordProperty("microseconds_per_search", std::to_string(each));
    EXPECT_LT(each, 1000.0);
}
