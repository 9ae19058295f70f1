// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The normal probability C(a) and the grid search that inverts it.
//
// C follows the five-coefficient polynomial approximation with the
// coefficients cut to five decimals. Each expression is evaluated in extended
// precision with extended constants and each named intermediate is rounded
// to double; so C(0) = 0.50000165055 and C(1.96) = 0.97500283232.
#include "numbers/normal.h"

#include "numbers/extended_math.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantorel {

namespace {

constexpr int kGridSize = 1'000'000;

// Grid point i (1-based): i x 0.0001 - 1 in extended precision, as a double.
double gridPoint(int i) {
    return static_cast<double>(static_cast<long double>(i) * 0.0001L - 1.0L);
}

// Running maxima of C over the grid, from the first point up to the first
// one where C reaches 1 exactly (near g = 8.3). The first grid point with
// C(g) > P is the first one whose running maximum exceeds P, and the running
// maximum never decreases, so a binary search finds it; this is the linear
// scan's answer whether or not C is monotone between neighbouring points.
std::vector<double> buildRunningMaxima() {
    std::vector<double> maxima;
    double maximum = -1.0;
    for (int i = 1; i <= kGridSize && maximum < 1.0; ++i) {
        maximum = std::max(maximum, normalC(gridPoint(i)));
        maxima.push_back(maximum);
    }
    return maxima;
}

} // namespace

double normalC(double a) {
    const double t = static_cast<double>(1.0L / (1.0L + 0.23165L * a));
    const double t2 = static_cast<double>(static_cast<long double>(t) * t);
    const double term1 = static_cast<double>(0.31938L * t);
    const double term2 = static_cast<double>(-0.35656L * t2);
    const double term3 = static_cast<double>(1.78148L * t * t2);
    const double term4 = static_cast<double>(-1.82126L * t2 * t2);
    const double term5 = static_cast<double>(1.33027L * t * t2 * t2);
    const double sum =
        static_cast<double>(static_cast<long double>(term1) + term2 + term3 + term4 + term5);
    const long double halfSquare = (-static_cast<long double>(a) * a) / 2.0L;
    const double density =
        static_cast<double>(extendedExponential(halfSquare) / std::sqrt(6.283185307179586477L));
    return static_cast<double>(1.0L - static_cast<long double>(density) * sum);
}

double exceedance(double v) {
    const double c = normalC(std::fabs(v));
    if (v < 0) {
        return c;
    }
    return static_cast<double>(1.0L - c);
}

std::optional<double> firstGridPointAbove(double P) {
    if (std::isnan(P)) {
        return std::nullopt; // no comparison with NaN holds
    }
    static const std::vector<double> maxima = buildRunningMaxima();
    const auto hit = std::upper_bound(maxima.begin(), maxima.end(), P);
    if (hit != maxima.end()) {
        return gridPoint(static_cast<int>(hit - maxima.begin()) + 1);
    }
    // P is at least the largest value met so far (1 once the table is
    // complete). The calculator never asks this; scan the rest plainly.
    for (int i = static_cast<int>(maxima.size()) + 1; i <= kGridSize; ++i) {
        const double g = gridPoint(i);
        if (normalC(g) > P) {
            return g;
        }
    }
    return std::nullopt;
}

double searchedProbability(double p) {
    return p > 0.5 ? p : static_cast<double>(1 - static_cast<long double>(p));
}

std::optional<double> inverseExceedance(double p) {
    const std::optional<double> g = firstGridPointAbove(searchedProbability(p));
    if (!g) {
        return std::nullopt;
    }
    return p > 0.5 ? -*g : *g;
}

} // namespace vantorel
