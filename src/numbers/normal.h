// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard normal probability by the five-coefficient polynomial
// approximation, and its inverse on a grid of step 0.0001.
#pragma once

#include <optional>

namespace vantorel {

// C(a) = 1 - Z(a) * S(t), t = 1 / (1 + 0.23165 a); every intermediate held
// as a double. For a >= 0 it approximates P(N <= a).
double normalC(double a);

// The probability of exceedance P(N > v) for |v| <= 5 (the caller checks).
double exceedance(double v);

// The first grid point g = i * 0.0001 - 1 (i = 1 .. 1,000,000) with
// C(g) > P, or nothing when none qualifies.
std::optional<double> firstGridPointAbove(double P);

// The probability that the inverse searches the grid for: a probability of
// exceedance p above 0.5 itself, any other as 1 - p, rounded to double.
double searchedProbability(double p);

// The value whose probability of exceedance is p, on the grid: g for
// p <= 0.5 and -g above, where g is the first grid point above
// searchedProbability(p); nothing when no grid point qualifies.
std::optional<double> inverseExceedance(double p);

} // namespace vantorel
