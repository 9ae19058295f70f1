// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended-precision arithmetic with the calculator's fault rules.
//
// Values are computed as long double (64-bit significand on x86-64) and
// rounded to double where the calculator stores them. Invalid operations,
// division by zero and overflow are detected explicitly and thrown as
// EInvalidOp, EZeroDivide and EOverflow; underflow is silent (a denormal or
// zero). No hardware traps are used.
#pragma once

#include <cstdint>
#include <limits>

namespace vantorel {

// The extended functions, kExtendedPi and the overflow limits depend on
// long double being the x87 extended format: binary, a 64-bit significand
// and the exponent range of IEEE 754 extended (up to 2^16384). A platform
// whose long double is a double (or a 113-bit quad) would give other
// results at the edges, so it does not build.
static_assert(std::numeric_limits<long double>::radix == 2);
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the 15-bit exponent of the extended format");
static_assert(std::numeric_limits<long double>::is_iec559);

// pi rounded to 64 significant bits: C90FDAA22168C235 x 2^-62.
inline constexpr long double kExtendedPi = 0xC90FDAA22168C235p-62L;

// Rounds to double. EOverflow when the rounded value lies beyond the double
// range, EInvalidOp for a NaN; underflow gives a denormal or zero.
double toDouble(long double value);

// The five operations of two operands, in extended precision, rounded to
// double. Faults as the calculator states them: see the .cpp.
double add(double x, double y);
double subtract(double x, double y);
double multiply(double x, double y);
double divide(double x, double y);
// x to the power y, with the faults of ln x first: x < 0 invalid, x = 0
// division by zero, whatever y; otherwise the library's powl, rounded to
// double.
double power(double x, double y);

// One-operand functions.
double reciprocal(double v);       // 1 / v
double square(double v);           // v * v
double squareRoot(double v);       // v < 0 invalid; sqrt(-0) = -0
double naturalLog(double v);       // v < 0 invalid, v = 0 division by zero
double commonLog(double v);        // ln(v) * 0.434295, the six-digit factor
double exponential(double v);      // e^v: expl in extended, then rounded
double hyperbolicSine(double a);   // |a| <= 1e-16 gives 0
double hyperbolicCosine(double a); // |a| <= 1e-16 gives 1
double hyperbolicTangent(double a);

// e^t in extended precision, as exponential() forms it: EOverflow beyond the
// extended range, 0 below it. Not rounded to double.
long double extendedExponential(long double t);

// Angle units: 0 radian, 1 degree, 2 grad, anything else radian.
double toRadians(double v, int unit);
double fromRadians(double r, int unit);

// Sine and cosine of |a| >= 2^63 give 0; tangent of such an a is invalid.
double sine(double a);
double cosine(double a);
double tangent(double a);
double arcSine(double v);   // atan2(v, sqrt(1 - v^2)); caller checks -1 <= v <= 1
double arcCosine(double v); // atan2(sqrt(1 - v^2), v)
double arcTangent(double v);

// Factorial support.
// v rounded to the nearest integer, halves to even; EInvalidOp outside the
// signed 64-bit range.
std::int64_t roundToInt64(double v);
// 1 x 2 x ... x n in extended precision, ascending (n <= 1 gives 1);
// EOverflow once the product leaves the extended range (n >= 1755).
long double factorial(std::int64_t n);

} // namespace vantorel
