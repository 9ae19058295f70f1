// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended-precision arithmetic with explicit fault detection.
//
// Every function works on long double (the x86-64 80-bit format) and rounds
// its result to double last, through toDouble. Faults are found by testing
// the operands or the result, never by hardware traps, so the code does not
// depend on the floating-point exception flags.
#include "numbers/extended_math.h"

#include "numbers/faults.h"

#include <cmath>
#include <numbers>

namespace vantorel {

namespace {

constexpr long double kLn2 = std::numbers::ln2_v<long double>;

// 2^63: the first magnitude at which the trigonometric functions give up,
// and the first double that no longer fits a signed 64-bit integer.
constexpr double kTwoTo63 = 0x1p63;

// The faults of a logarithm: invalid for v < 0, division by zero for 0.
void checkLogOperand(long double v) {
    if (std::isnan(v) || v < 0.0L) {
        throw EInvalidOp();
    }
    if (v == 0.0L) {
        throw EZeroDivide();
    }
}

// ln v as ln 2 x log2 v, the way the extended log instruction forms it.
long double naturalLogExtended(long double v) {
    checkLogOperand(v);
    return kLn2 * std::log2(v);
}

} // namespace

// e^t in extended precision. A result beyond the extended range is an
// overflow; one below it is 0. The library's expl keeps the result within an
// ulp of extended, far below what a double can show, where forming
// 2^(t log2 e) by hand would round three times.
long double extendedExponential(long double t) {
    if (std::isnan(t)) {
        throw EInvalidOp();
    }
    const long double result = std::exp(t);
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return result;
}

double toDouble(long double value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded)) {
        throw EOverflow();
    }
    return rounded;
}

double add(double x, double y) {
    return toDouble(static_cast<long double>(x) + y);
}

double subtract(double x, double y) {
    return toDouble(static_cast<long double>(x) - y);
}

double multiply(double x, double y) {
    // The product of two doubles always fits the extended range; only the
    // rounding to double can overflow (or underflow silently to 0).
    return toDouble(static_cast<long double>(x) * y);
}

double divide(double x, double y) {
    if (y == 0.0) {
        if (x == 0.0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return toDouble(static_cast<long double>(x) / y);
}

double power(double x, double y) {
    // The faults of ln x come first: x < 0 and x = 0 fail whatever y, so even
    // 0^0 and (-2)^2 fail.
    checkLogOperand(x);
    // e^(y ln x) in one step of extended precision: forming y ln x first
    // and exponentiating it would round three times and miss the correctly
    // rounded double in about one case in sixteen.
    const long double result = std::pow(static_cast<long double>(x), static_cast<long double>(y));
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return toDouble(result);
}

double reciprocal(double v) {
    if (v == 0.0) {
        throw EZeroDivide();
    }
    return toDouble(1.0L / v);
}

double square(double v) {
    return toDouble(static_cast<long double>(v) * v);
}

double squareRoot(double v) {
    // -0 passes the test and keeps its sign: sqrt(-0) = -0.
    if (v < 0.0) {
        throw EInvalidOp();
    }
    return toDouble(std::sqrt(static_cast<long double>(v)));
}

double naturalLog(double v) {
    return toDouble(naturalLogExtended(v));
}

double commonLog(double v) {
    // Deliberately the six-digit factor 0.434295 rather than log10(e): the
    // calculator has always shown log(100) as 2.0000023859237.
    return toDouble(naturalLogExtended(v) * 0.434295L);
}

double exponential(double v) {
    return toDouble(extendedExponential(v));
}

double hyperbolicSine(double a) {
    if (std::fabs(a) <= 1e-16) {
        return 0.0;
    }
    if (std::fabs(a) < 1.0) {
        // e^a - e^-a from two exponentials near 1 would lose up to half the
        // digits to cancellation (sinh 1e-10 would read 1.00000000006996E-10);
        // with t = e^|a| - 1 the difference is t + t / (1 + t), exact in form.
        const long double t = std::expm1(std::fabs(static_cast<long double>(a)));
        return std::copysign(toDouble((t + t / (1.0L + t)) / 2.0L), a);
    }
    const long double e1 = extendedExponential(a);
    const long double e2 = extendedExponential(-static_cast<long double>(a));
    return toDouble((e1 - e2) / 2.0L);
}

double hyperbolicCosine(double a) {
    if (std::fabs(a) <= 1e-16) {
        return 1.0;
    }
    const long double e1 = extendedExponential(a);
    const long double e2 = extendedExponential(-static_cast<long double>(a));
    return toDouble((e1 + e2) / 2.0L);
}

double hyperbolicTangent(double a) {
    if (std::fabs(a) <= 1e-16) {
        return 0.0;
    }
    if (std::fabs(a) < 1.0) {
        // As for sinh: with t = e^(2|a|) - 1, tanh |a| = t / (t + 2) keeps
        // every digit where the quotient of the two sums would not.
        const long double t = std::expm1(2.0L * std::fabs(static_cast<long double>(a)));
        return std::copysign(toDouble(t / (t + 2.0L)), a);
    }
    // Both exponentials must exist in extended precision, so tanh overflows
    // once e^|a| leaves the extended range although its value stays below 1.
    const long double e1 = extendedExponential(a);
    const long double e2 = extendedExponential(-static_cast<long double>(a));
    const long double sinh = (e1 - e2) / 2.0L;
    const long double cosh = (e1 + e2) / 2.0L;
    return toDouble(sinh / cosh);
}

double toRadians(double v, int unit) {
    // The product with pi comes first, in extended precision.
    switch (unit) {
    case 1:
        return toDouble((kExtendedPi * v) / 180.0L);
    case 2:
        return toDouble((kExtendedPi * v) / 200.0L);
    default:
        return v;
    }
}

double fromRadians(double r, int unit) {
    switch (unit) {
    case 1:
        return toDouble((180.0L * r) / kExtendedPi);
    case 2:
        return toDouble((200.0L * r) / kExtendedPi);
    default:
        return r;
    }
}

double sine(double a) {
    if (std::fabs(a) >= kTwoTo63) {
        return 0.0;
    }
    return toDouble(std::sin(static_cast<long double>(a)));
}

double cosine(double a) {
    if (std::fabs(a) >= kTwoTo63) {
        return 0.0;
    }
    return toDouble(std::cos(static_cast<long double>(a)));
}

double tangent(double a) {
    if (std::fabs(a) >= kTwoTo63) {
        throw EInvalidOp();
    }
    // No double is an odd multiple of pi/2, so the tangent stays finite.
    return toDouble(std::tan(static_cast<long double>(a)));
}

namespace {
// sqrt(1 - v^2) for |v| <= 1, formed as (1 - v)(1 + v): both factors are
// exact in extended precision, so the root keeps its digits near |v| = 1,
// where 1 - v * v would cancel them away.
long double cosineOfArcSine(double v) {
    const long double x = v;
    return std::sqrt((1.0L - x) * (1.0L + x));
}
} // namespace

double arcSine(double v) {
    return toDouble(std::atan2(static_cast<long double>(v), cosineOfArcSine(v)));
}

double arcCosine(double v) {
    return toDouble(std::atan2(cosineOfArcSine(v), static_cast<long double>(v)));
}

double arcTangent(double v) {
    return toDouble(std::atan2(static_cast<long double>(v), 1.0L));
}

std::int64_t roundToInt64(double v) {
    if (std::isnan(v)) {
        throw EInvalidOp();
    }
    // Nearest integer, halves to the even neighbour, whatever the rounding
    // mode. v - floor(v) is exact for every double.
    double rounded = std::floor(v);
    const double rest = v - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    // The range is [-2^63, 2^63 - 1]; 2^63 - 1 is no double, so every double
    // below 2^63 fits.
    if (rounded >= kTwoTo63 || rounded < -kTwoTo63) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(rounded);
}

long double factorial(std::int64_t n) {
    long double product = 1.0L;
    for (std::int64_t i = 2; i <= n; ++i) {
        product *= static_cast<long double>(i);
        // Beyond about 1754! the extended range ends; stop there rather than
        // run on with an infinite product.
        if (std::isinf(product)) {
            throw EOverflow();
        }
    }
    return product;
}

} // namespace vantorel
