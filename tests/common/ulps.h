// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How far a double lies from an exact value, or from another double, in
// units in the last place: the one measure every accuracy test states its
// bounds in. Plain C++, for the number tests and the window tests alike.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantorel::accuracy {

// The spacing of doubles at the exact value hi + lo, a double-double whose
// hi is the value rounded to double: 2^(e-52) for |hi| in [2^e, 2^(e+1)),
// 2^-1074 among the subnormals, and half of 2^(e-52) when hi is the power
// of two 2^e and the exact value lies just below it (lo of the other sign),
// where the doubles are twice as dense. Not at the smallest normal double
// itself: the subnormals below it are spaced 2^-1074 apart, as are the
// doubles above it, so there the spacing stays whole.
inline long double ulpAt(double hi, double lo) {
    const double magnitude = std::fabs(hi);
    if (magnitude < std::numeric_limits<double>::min())
        return 0x1p-1074L;
    long double ulp = std::ldexp(1.0L, std::ilogb(magnitude) - 52);
    const bool powerOfTwo = std::ldexp(1.0, std::ilogb(magnitude)) == magnitude;
    if (powerOfTwo && lo != 0 && std::signbit(lo) != std::signbit(hi) &&
        magnitude > std::numeric_limits<double>::min())
        ulp /= 2;
    return ulp;
}

// |got - (hi + lo)| in units of ulpAt(hi, lo); an exact zero reference
// demands an exact zero.
inline long double ulpsOff(double got, double hi, double lo) {
    if (hi == 0 && lo == 0)
        return got == 0 ? 0.0L : std::numeric_limits<long double>::infinity();
    const long double error = (static_cast<long double>(got) - hi) - lo;
    return std::fabs(error) / ulpAt(hi, lo);
}

// How many doubles apart two finite doubles are: 0 for the same value (+0
// and -0 too), 1 for neighbours, across zero as well.
inline std::uint64_t ulpsApart(double a, double b) {
    // The bit pattern as an integer in the order of the values (-0 and +0
    // both 0), then shifted to unsigned so that no difference overflows.
    const auto key = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        const std::int64_t ordered =
            bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
        return static_cast<std::uint64_t>(ordered) ^ (std::uint64_t{1} << 63);
    };
    const std::uint64_t ka = key(a);
    const std::uint64_t kb = key(b);
    return ka > kb ? ka - kb : kb - ka;
}

} // namespace vantorel::accuracy
