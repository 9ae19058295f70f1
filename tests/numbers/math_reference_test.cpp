// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The extended-precision functions and the normal probability against
// tables computed independently with 320-bit arithmetic (tools/*.py). Each
// test prints the largest error it met, in ulps of double, and holds it to a
// bound.
#include "numbers/extended_math.h"
#include "numbers/normal.h"
#include "numbers/number_text.h"

#include "common/reference_table.h"
#include "common/ulps.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vantorel;

namespace {

using accuracy::Row;
using accuracy::ulpsOff;

// A table of data/.
std::vector<Row> readTable(const std::string& name) {
    return accuracy::readTable(std::string(VANTOREL_TESTDATA) + "/" + name);
}

// Largest error per family of cases, with the case that gave it.
class ErrorLog {
public:
    void add(const std::string& family, long double ulps, const std::string& where) {
        auto& worst = worst_[family];
        ++worst.count;
        if (ulps >= worst.ulps) {
            worst.ulps = ulps;
            worst.where = where;
        }
    }
    long double largest(const std::string& family) const { return worst_.at(family).ulps; }
    int count(const std::string& family) const {
        const auto found = worst_.find(family);
        return found == worst_.end() ? 0 : found->second.count;
    }
    // Prints each family's largest error and records it with the test.
    void print() const {
        for (const auto& [family, worst] : worst_) {
            std::ostringstream text;
            text << static_cast<double>(worst.ulps) << " ulp over " << worst.count << " cases, at "
                 << worst.where;
            std::cout << "[ largest  ] " << family << ": " << text.str() << "\n";
            testing::Test::RecordProperty("largest_error_" + family, text.str());
        }
    }

private:
    struct Worst {
        long double ulps = 0;
        std::string where;
        int count = 0;
    };
    std::map<std::string, Worst> worst_;
};

std::string describe(const Row& row) {
    std::string text = "line " + std::to_string(row.line) + ":";
    for (const auto& w : row.words)
        text += " " + w;
    return text;
}

} // namespace

// x^y = 2^(y ln x log2 e), every step in extended precision. Its one rounding
// error that grows with the result is that of u = y ln x log2 e: at most
// about 1000 x 2^-63 near the ends of the double range, under half an ulp of
// the result. With the final rounding the result stays within one ulp.
TEST(ReferenceMath, Power) {
    ErrorLog log;
    for (const Row& row : readTable("math-power.txt")) {
        const double got = power(row.number(0), row.number(1));
        const long double ulps = ulpsOff(got, row.number(2), row.number(3));
        log.add("power", ulps, describe(row));
        EXPECT_LE(ulps, 1.0L) << describe(row) << " got " << got;
    }
    log.print();
}

// Reciprocal, square and square root within one ulp of the exact value;
// the sign change and the value shown for pi exactly.
TEST(ReferenceMath, ElementaryFunctions) {
    const auto negate = [](double v) {
        return -v;
    };
    const auto pi = [](double) {
        return shownValue(kExtendedPi);
    };
    const std::map<std::string, std::function<double(double)>> functions{
        {"neg", negate}, {"recip", reciprocal}, {"sqr", square}, {"sqrt", squareRoot}, {"pi", pi}};
    ErrorLog log;
    for (const Row& row : readTable("math-elementary.txt")) {
        const std::string& name = row.words.at(0);
        if (!functions.contains(name))
            continue; // a transformation's own function, checked through its row
        const double got = functions.at(name)(row.number(1));
        const long double ulps = ulpsOff(got, row.number(2), row.number(3));
        log.add(name, ulps, describe(row));
        EXPECT_LE(ulps, name == "neg"  ? 0.0L
                        : name == "pi" ? 0.5L
                                       : 1.0L)
            << describe(row) << " got " << got;
    }
    log.print();
    for (const auto& [name, function] : functions)
        EXPECT_GT(log.count(name), 0) << name;
}

// Exponential, logarithms and hyperbolic functions in ulps of the exact
// value, small arguments of sinh and tanh included.
TEST(ReferenceMath, ExponentialLogarithmsHyperbolic) {
    const std::map<std::string, std::function<double(double)>> functions{
        {"exp", exponential},     {"ln", naturalLog},         {"log", commonLog},
        {"sinh", hyperbolicSine}, {"cosh", hyperbolicCosine}, {"tanh", hyperbolicTangent}};
    ErrorLog log;
    for (const Row& row : readTable("math-unary.txt")) {
        const std::string& name = row.words.at(0);
        const double v = row.number(1);
        const double hi = row.number(2);
        const double lo = row.number(3);
        const double got = functions.at(name)(v);
        const long double ulps = ulpsOff(got, hi, lo);
        log.add(name, ulps, describe(row));
        EXPECT_LE(ulps, 1.0L) << describe(row) << " got " << got;
    }
    log.print();
    EXPECT_LE(log.largest("sinh"), 1.0L);
    EXPECT_LE(log.largest("tanh"), 1.0L);
}

// Forward functions after the conversion of the argument to radians, and
// inverse functions before and after the conversion of their result.
TEST(ReferenceMath, Trigonometry) {
    const std::map<std::string, std::function<double(double)>> forward{
        {"sin", sine}, {"cos", cosine}, {"tan", tangent}};
    const std::map<std::string, std::function<double(double)>> inverse{
        {"asin", arcSine}, {"acos", arcCosine}, {"atan", arcTangent}};
    const char* unitNames[] = {"radian", "degree", "grad"};
    ErrorLog log;
    for (const Row& row : readTable("math-trig.txt")) {
        const std::string& name = row.words.at(0);
        const int unit = static_cast<int>(row.number(1));
        const double v = row.number(2);
        const double got = forward.contains(name) ? forward.at(name)(toRadians(v, unit))
                                                  : fromRadians(inverse.at(name)(v), unit);
        const long double ulps = ulpsOff(got, row.number(3), row.number(4));
        log.add(name + " " + unitNames[unit], ulps, describe(row));
        EXPECT_LE(ulps, 1.0L) << describe(row) << " got " << got;
    }
    log.print();
}

// The ascending product in extended precision, bit for bit.
TEST(ReferenceMath, FactorialIsTheRoundedAscendingProduct) {
    for (const Row& row : readTable("math-factorial.txt")) {
        const auto n = static_cast<std::int64_t>(row.number(0));
        const long double expected = static_cast<long double>(row.number(1)) + row.number(2);
        EXPECT_EQ(factorial(n), expected) << describe(row);
    }
}

// C(a) with every intermediate rounded to double. The reference forms the
// power of two of the exponential correctly rounded; the platform's may be
// an ulp of extended away, which moves C by at most one ulp of double, and
// rarely.
TEST(ReferenceMath, NormalC) {
    ErrorLog log;
    int differing = 0;
    int count = 0;
    for (const Row& row : readTable("normal-c.txt")) {
        const double got = normalC(row.number(0));
        const long double ulps = ulpsOff(got, row.number(1), 0);
        log.add("C", ulps, describe(row));
        EXPECT_LE(ulps, 1.0L) << describe(row) << " got " << got;
        differing += got != row.number(1);
        ++count;
    }
    log.print();
    std::cout << "[ C        ] " << differing << " of " << count << " differ from the reference\n";
    EXPECT_LE(differing, count / 300);
}

// The search against an independent linear scan over the reference C values.
TEST(ReferenceMath, NormalInverseOnTheProbabilityGrid) {
    for (const Row& row : readTable("normal-inverse.txt")) {
        const auto g = firstGridPointAbove(row.number(0));
        ASSERT_TRUE(g.has_value()) << describe(row);
        EXPECT_EQ(*g, row.number(1)) << describe(row);
    }
}
