// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Edge cases and faults of the extended-precision functions: the figures
// the calculator shows (as 15-digit general text) and every fault with the
// operands that must raise it.
#include "numbers/extended_math.h"
#include "numbers/faults.h"
#include "numbers/number_text.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

using namespace vantorel;

namespace {

// Every figure goes through generalText with a point as the decimal separator, so the expected
// strings hold in one form. A double widens to long double exactly, while kExtendedPi and
// factorials keep their extra bits up to this step. Comparing text hides residues beyond the 15th
// digit: 0.1 + 0.2 reads "0.3" here though the double sum is not the double 0.3. Tests that need
// the last bit compare numbers instead.
std::string text(long double v) {
    return generalText(v, U'.');
}

// Unit codes as toRadians and fromRadians take them. A quarter turn is 90 under kDegree and 100
// under kGrad.
constexpr int kRadian = 0;
constexpr int kDegree = 1;
constexpr int kGrad = 2;

// The computation is held as a callable, so it runs in the loop of expectShown and not while the
// list is being built. Lambdas returning double fit as well, since their result converts to long
// double.
struct Shown {
    const char* what;
    std::function<long double()> compute;
    const char* text;
};

// A mismatch is reported with its label and the loop goes on to the next case. An exception from
// compute is not caught here: it ends the whole test, so cases that must raise a fault belong in a
// Faulting table.
void expectShown(std::initializer_list<Shown> cases) {
    for (const Shown& c : cases) {
        EXPECT_EQ(text(c.compute()), c.text) << c.what;
    }
}

// None stands for a normal return and Other for an exception outside the three expected types, so
// a wrong type shows up as a mismatch instead of ending the test.
enum class Fault { None, InvalidOp, ZeroDivide, Overflow, Other };

// The tables compare these names rather than the enumerators, which makes a failure readable. That
// works because each enumerator has its own text; a new one without a case would fall into the
// default and compare equal to Other.
const char* name(Fault f) {
    switch (f) {
    case Fault::None:
        return "no fault";
    case Fault::InvalidOp:
        return "EInvalidOp";
    case Fault::ZeroDivide:
        return "EZeroDivide";
    case Fault::Overflow:
        return "EOverflow";
    default:
        return "another exception";
    }
}

// Runs the operation once, drops its result and turns what it threw into a Fault. The catch-all
// has to stay last, after the three specific types.
Fault faultOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const EInvalidOp&) {
        return Fault::InvalidOp;
    } catch (const EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const EOverflow&) {
        return Fault::Overflow;
    } catch (...) {
        return Fault::Other;
    }
    return Fault::None;
}

// Counterpart of Shown for cases where only the fault counts: the callable returns nothing, so the
// value of a case expecting Fault::None is not checked.
struct Faulting {
    const char* what;
    std::function<void()> operation;
    Fault expected;
};

// The largest double lies one step of 2^971 below 2^1024, which is what the addition cases near
// the overflow build on.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
// The first value past the largest 64-bit signed integer. It is the limit both for roundToInt64
// and for the trigonometric functions; the double just below it is 2^63 - 1024.
constexpr double kTwoTo63 = 0x1p63;

} // namespace

// The text drops trailing zeros, so 2 ^ 0.5, which is 1.41421356237310 to 15 digits, is expected
// one digit shorter. The product 1E-400 lies far below the smallest denormal, about 4.9E-324, and
// must become 0 without a fault.
TEST(ExtendedMath, TwoOperandResultsAsShown) {
    expectShown({
        {"2 + 3", [] { return add(2, 3); }, "5"},
        {"0.1 + 0.2", [] { return add(0.1, 0.2); }, "0.3"},
        {"1 / 3", [] { return divide(1, 3); }, "0.333333333333333"},
        {"2 / 3", [] { return divide(2, 3); }, "0.666666666666667"},
        {"2 ^ 0.5", [] { return power(2, 0.5); }, "1.4142135623731"},
        {"2 ^ 10", [] { return power(2, 10); }, "1024"},
        {"10 ^ -2", [] { return power(10, -2); }, "0.01"},
        {"1E-200 * 1E-200", [] { return multiply(1e-200, 1e-200); }, "0"},
        {"1 ^ 1E300", [] { return power(1, 1e300); }, "1"},
    });
}

TEST(ExtendedMath, PowerOfIntegerExponentsRoundsToTheExactValue) {
    // No special case for integer exponents: the extended error of
    // e^(y ln x) vanishes in the rounding to double.
    EXPECT_EQ(power(2, 10), 1024.0);
    // Equality with the literal demands the very double nearest 0.01; a result one unit in the
    // last place off would pass as text but fails here.
    EXPECT_EQ(power(10, -2), 0.01);
    EXPECT_EQ(power(3, 4), 81.0);
    // Both ends of the range: 2^-1074 is the smallest denormal, and 2^1023 in the next check is
    // the last power of two that a double holds.
    EXPECT_EQ(power(2, -1074), kDenormMin);
    EXPECT_EQ(power(2, 1023), 0x1p1023);
}

// The hyperbolic tangent of -11356 is expected as -1 although e^11356 is far outside the range of
// double, so its exponentials must be formed in extended precision. The arguments of 1E-17 lie
// under the hyperbolic cut, where sinh and tanh give 0 and cosh gives 1.
TEST(ExtendedMath, OneOperandResultsAsShown) {
    expectShown({
        {"1/3", [] { return reciprocal(3); }, "0.333333333333333"},
        {"3^2", [] { return square(3); }, "9"},
        {"(1E-200)^2", [] { return square(1e-200); }, "0"},
        {"sqrt 4", [] { return squareRoot(4); }, "2"},
        {"sqrt 0", [] { return squareRoot(0); }, "0"},
        {"pi", [] { return kExtendedPi; }, "3.14159265358979"},
        {"log 10", [] { return commonLog(10); }, "1.00000119296185"},
        {"log 100", [] { return commonLog(100); }, "2.0000023859237"},
        {"log 1000", [] { return commonLog(1000); }, "3.00000357888555"},
        {"log 1", [] { return commonLog(1); }, "0"},
        {"ln 1", [] { return naturalLog(1); }, "0"},
        {"exp 1", [] { return exponential(1); }, "2.71828182845905"},
        {"exp -1000", [] { return exponential(-1000); }, "0"},
        {"sinh 1E-17", [] { return hyperbolicSine(1e-17); }, "0"},
        {"cosh 1E-17", [] { return hyperbolicCosine(1e-17); }, "1"},
        {"tanh 1E-17", [] { return hyperbolicTangent(-1e-17); }, "0"},
        {"tanh 1000", [] { return hyperbolicTangent(1000); }, "1"},
        {"tanh -11356", [] { return hyperbolicTangent(-11356); }, "-1"},
        {"sinh 30 radian", [] { return hyperbolicSine(toRadians(30, kRadian)); },
         "5343237290762.23"},
        {"sinh 30 degree", [] { return hyperbolicSine(toRadians(30, kDegree)); },
         "0.54785347388804"},
        {"sinh 100 grad", [] { return hyperbolicSine(toRadians(100, kGrad)); }, "2.30129890230729"},
        {"170!", [] { return factorial(170); }, "7.257415615308E306"},
        {"5!", [] { return factorial(5); }, "120"},
    });
}

TEST(ExtendedMath, ExactEdgesOfTheOneOperandFunctions) {
    // Equality treats -0 and +0 as the same, so the sign of the root needs its own check.
    EXPECT_TRUE(std::signbit(squareRoot(-0.0)));
    EXPECT_EQ(squareRoot(-0.0), 0.0);
    // The hyperbolic cut at 1e-16 is inclusive and exact.
    EXPECT_EQ(hyperbolicSine(1e-16), 0.0);
    // The negative argument shows that the cut goes by magnitude.
    EXPECT_EQ(hyperbolicCosine(-1e-16), 1.0);
    // The very next double above 1e-16 must already be computed, which pins the cut to that one
    // value.
    EXPECT_NE(hyperbolicSine(std::nextafter(1e-16, 1.0)), 0.0);
    // The exponential underflows silently, through the denormals to 0.
    EXPECT_GT(exponential(-745.1), 0.0);
    EXPECT_LT(exponential(-745.1), 1e-322);
    // Half the smallest denormal is 2^-1075, about e^-745.13. So e^-745.1 still rounds up to the
    // denormal, while e^-745.2 rounds to 0.
    EXPECT_EQ(exponential(-745.2), 0.0);
    EXPECT_EQ(exponential(-1e308), 0.0);
    EXPECT_EQ(power(1e-300, 1e300), 0.0);
    EXPECT_EQ(power(2, -1e308), 0.0);
    // The largest exponential and hyperbolic values below the overflow.
    EXPECT_GT(exponential(709.78), 1.79e308);
    // For large arguments cosh is about e^|a| / 2, so it lasts ln 2, about 0.69, longer than the
    // exponential: up to about 710.476 instead of 709.783.
    EXPECT_GT(hyperbolicCosine(-710.47), 1.78e308);
    EXPECT_EQ(hyperbolicTangent(11356.52), 1.0);
    EXPECT_EQ(static_cast<double>(kExtendedPi), std::numbers::pi);
    // The literal has 64 significant bits, so this pins pi to the last bit of the extended format;
    // the check before it sees only the 53 bits of a double.
    EXPECT_EQ(kExtendedPi, 0xC90FDAA22168C235p-62L);
}

TEST(ExtendedMath, HyperbolicFunctionsOfSmallArgumentsKeepTheirDigits) {
    // Just above the cut at 1e-16 the difference of two exponentials near 1
    // would cancel most digits; sinh and tanh of small arguments must show
    // the argument itself where the true value agrees with it to 15 digits.
    const std::pair<double, const char*> cases[] = {
        {1e-10, "1E-10"}, {1e-15, "1E-15"}, {3e-16, "3E-16"}, {-2.5e-9, "-2.5E-9"}};
    // The first term by which sinh differs from its argument is a^3 / 6. For -2.5e-9 that is about
    // 2.6e-27, some 18 orders of magnitude below the argument, so the text must be that of the
    // argument; tanh differs by a^3 / 3 and behaves alike.
    for (const auto& [a, shown] : cases) {
        EXPECT_EQ(text(hyperbolicSine(a)), shown) << a;
        EXPECT_EQ(text(hyperbolicTangent(a)), shown) << a;
    }
    // Here the cubic term is visible: 0.001^3 / 6 is 1.6667e-10, which sinh adds, and tanh in the
    // next check subtracts twice as much.
    EXPECT_EQ(text(hyperbolicSine(0.001)), "0.00100000016666668");
    EXPECT_EQ(text(hyperbolicTangent(0.001)), "0.0009999996666668");
}

// Angles in degrees or grads are converted first and then passed on in radians, and inverse
// functions go the other way round. The argument 1E19 is beyond 2^63, about 9.22E18, where the
// sine is defined to be 0.
TEST(ExtendedMath, TrigonometryAsShown) {
    expectShown({
        {"sin 0", [] { return sine(0); }, "0"},
        {"cos 0", [] { return cosine(0); }, "1"},
        {"tan 0", [] { return tangent(0); }, "0"},
        {"arctan 1", [] { return arcTangent(1); }, "0.785398163397448"},
        {"arcsin -1", [] { return arcSine(-1); }, "-1.5707963267949"},
        {"sin 30 degree", [] { return sine(toRadians(30, kDegree)); }, "0.5"},
        {"sin 90 degree", [] { return sine(toRadians(90, kDegree)); }, "1"},
        {"sin 100 grad", [] { return sine(toRadians(100, kGrad)); }, "1"},
        {"arcsin 1 degree", [] { return fromRadians(arcSine(1), kDegree); }, "90"},
        {"arctan 1 degree", [] { return fromRadians(arcTangent(1), kDegree); }, "45"},
        {"arccos -1 degree", [] { return fromRadians(arcCosine(-1), kDegree); }, "180"},
        {"arcsin 0.5 degree", [] { return fromRadians(arcSine(0.5), kDegree); }, "30"},
        {"arcsin 1 grad", [] { return fromRadians(arcSine(1), kGrad); }, "100"},
        {"arctan 1 grad", [] { return fromRadians(arcTangent(1), kGrad); }, "50"},
        {"arccos 1", [] { return arcCosine(1); }, "0"},
        {"sin 1E19", [] { return sine(1e19); }, "0"},
    });
}

// A converted angle is a double and misses the exact multiple of pi. The double nearest pi / 2 is
// about 6.1e-17 too small, so the cosine of 90 degrees is that residue and not 0. The bounds fix
// its size without fixing its digits.
TEST(ExtendedMath, RoundingResiduesHaveTheirOrderOfMagnitude) {
    const double cos90 = cosine(toRadians(90, kDegree));
    EXPECT_GT(cos90, 1e-17);
    EXPECT_LT(cos90, 1e-16);
    // At twice the angle the miss doubles as well, to about 1.2e-16.
    const double sin180 = sine(toRadians(180, kDegree));
    EXPECT_GT(sin180, 1e-16);
    EXPECT_LT(sin180, 1e-15);
    // The tangent is roughly the reciprocal of the cosine's residue, 1 / 6.1e-17 or about 1.6e16:
    // large but finite.
    const double tan90 = tangent(toRadians(90, kDegree));
    EXPECT_GT(tan90, 1e16);
    EXPECT_LT(tan90, 1e17);
}

TEST(ExtendedMath, TangentIsFiniteAtEveryOddQuarterTurn) {
    for (int k = -2000; k <= 2000; ++k) {
        for (const auto& [unit, quarter] : {std::pair{kDegree, 90.0}, std::pair{kGrad, 100.0}}) {
            // The factor 2k + 1 is odd for every k, so v is at a pole of the tangent: 90 degrees
            // for k = 0, -90 for k = -1, and up to 360090 for k = 2000.
            const double v = quarter * (2 * k + 1);
            double t = 0;
            // A throw ends the test here, because t would still be 0 and the next check would fail
            // for no reason of its own.
            ASSERT_NO_THROW(t = tangent(toRadians(v, unit))) << v << " unit " << unit;
            // The sign depends on which side of the pole the rounded angle lands, hence the
            // magnitude. The largest angles are near 6285, where doubles lie about 9e-13 apart; a
            // miss of that size still gives about 1e12, above the bound.
            EXPECT_GT(std::fabs(t), 1e11) << v << " unit " << unit;
        }
    }
}

TEST(ExtendedMath, AngleConversion) {
    // The product with pi comes first; a half turn is the double nearest pi.
    EXPECT_EQ(toRadians(180, kDegree), std::numbers::pi);
    EXPECT_EQ(toRadians(200, kGrad), std::numbers::pi);
    // Halving a double is exact here, so the expected value carries no rounding of its own.
    EXPECT_EQ(toRadians(-90, kDegree), -std::numbers::pi / 2);
    EXPECT_EQ(fromRadians(std::numbers::pi, kDegree), 180.0);
    EXPECT_EQ(fromRadians(std::numbers::pi, kGrad), 200.0);
    // Operands where forming pi x v / 180 in another order (dividing first,
    // or multiplying by pi / 180) ends on another double; the expected
    // values were computed with exact rounding in tools/xfloat.py.
    const std::tuple<double, int, double> toCases[] = {
        {16409, kDegree, 286.39107695974957},
        {32818, kDegree, 572.7821539194991},
        {99285, kGrad, 1559.5651330583132},
    };
    // No tolerance is allowed, since the orders of calculation differ only in the last place.
    for (const auto& [v, unit, radians] : toCases) {
        EXPECT_EQ(toRadians(v, unit), radians) << v << " unit " << unit;
    }
    const std::tuple<double, int, double> fromCases[] = {
        {2.2596749265227785, kDegree, 129.4698363612896},
        {2.8989501594651457, kDegree, 166.0976091561298},
        {0.3219667950876254, kGrad, 20.49704277986038},
        {1.8754100502812703, kGrad, 119.39231193059366},
    };
    for (const auto& [r, unit, angle] : fromCases) {
        EXPECT_EQ(fromRadians(r, unit), angle) << r << " unit " << unit;
    }
    // Codes other than kDegree and kGrad leave the value as it is, in both directions and without
    // a fault.
    for (int unit : {kRadian, 3, -1, 99}) {
        EXPECT_EQ(toRadians(12.5, unit), 12.5) << unit;
        EXPECT_EQ(fromRadians(12.5, unit), 12.5) << unit;
    }
}

// For a power the base decides first, as its logarithm is taken: a zero base is a zero divide and
// a negative one an invalid operation, whatever the exponent, even 0 or 2. In a division a zero
// divisor is a zero divide unless the dividend is zero too, which makes it invalid. Results too
// small for a double raise nothing.
TEST(ExtendedMath, FaultsOfTheTwoOperandOperations) {
    // The sums at the maximum turn on the step of 2^971 there. Adding 2^969, a quarter step,
    // rounds back to the maximum; adding 2^970 is a tie, and as the maximum has an odd last bit,
    // the tie goes up to 2^1024 and overflows.
    const Faulting cases[] = {
        {"5 / 0", [] { divide(5, 0); }, Fault::ZeroDivide},
        {"-5 / -0", [] { divide(-5, -0.0); }, Fault::ZeroDivide},
        {"0 / 0", [] { divide(0, 0); }, Fault::InvalidOp},
        {"-0 / 0", [] { divide(-0.0, 0); }, Fault::InvalidOp},
        {"0 / 5", [] { divide(0, 5); }, Fault::None},
        {"1E308 / 1E-308", [] { divide(1e308, 1e-308); }, Fault::Overflow},
        {"1E-308 / 1E308", [] { divide(1e-308, 1e308); }, Fault::None},
        {"1E308 + 1E308", [] { add(1e308, 1e308); }, Fault::Overflow},
        {"max + a quarter ulp", [] { add(kMax, 0x1p969); }, Fault::None},
        {"max + half an ulp (ties to even)", [] { add(kMax, 0x1p970); }, Fault::Overflow},
        {"-1E308 - 1E308", [] { subtract(-1e308, 1e308); }, Fault::Overflow},
        {"1E200 * 1E200", [] { multiply(1e200, 1e200); }, Fault::Overflow},
        {"1E-200 * 1E-200", [] { multiply(1e-200, 1e-200); }, Fault::None},
        {"0 ^ 2", [] { power(0, 2); }, Fault::ZeroDivide},
        {"0 ^ 0", [] { power(0, 0); }, Fault::ZeroDivide},
        {"0 ^ -1", [] { power(0, -1); }, Fault::ZeroDivide},
        {"-0 ^ 2", [] { power(-0.0, 2); }, Fault::ZeroDivide},
        {"-2 ^ 2", [] { power(-2, 2); }, Fault::InvalidOp},
        {"-2 ^ 0", [] { power(-2, 0); }, Fault::InvalidOp},
        {"-1E-300 ^ 0.5", [] { power(-1e-300, 0.5); }, Fault::InvalidOp},
        {"10 ^ 309", [] { power(10, 309); }, Fault::Overflow},
        {"2 ^ 1024", [] { power(2, 1024); }, Fault::Overflow},
        {"1E308 ^ 1E308", [] { power(1e308, 1e308); }, Fault::Overflow},
        {"1E-308 ^ -1E308", [] { power(1e-308, -1e308); }, Fault::Overflow},
        {"max ^ max", [] { power(kMax, kMax); }, Fault::Overflow},
        {"denormal ^ -max", [] { power(kDenormMin, -kMax); }, Fault::Overflow},
        {"denormal ^ max", [] { power(kDenormMin, kMax); }, Fault::None},
        {"max ^ 1", [] { power(kMax, 1); }, Fault::None},
    };
    for (const Faulting& c : cases) {
        // Compares the characters of the two names, not their addresses.
        EXPECT_STREQ(name(faultOf(c.operation)), name(c.expected)) << c.what;
    }
}

// Most pairs enclose a limit from both sides. The largest double has the root 1.3408E154, so
// 1.34E154 can be squared and 1.35E154 cannot; 2^-1023 has the reciprocal 2^1023, while that of
// 2^-1024 is 2^1024 and overflows.
TEST(ExtendedMath, FaultsOfTheOneOperandFunctions) {
    // The limits of tanh and factorial are those of the extended range, about 1.19E4932:
    // e^11356.53 and 1755! pass it. Converting the largest double to radians must not fault though
    // its product with pi exceeds a double, so that product has to stay extended until the
    // division by 180.
    const Faulting cases[] = {
        {"1/0", [] { reciprocal(0); }, Fault::ZeroDivide},
        {"1/-0", [] { reciprocal(-0.0); }, Fault::ZeroDivide},
        {"1/denormal", [] { reciprocal(kDenormMin); }, Fault::Overflow},
        {"1/2^-1024", [] { reciprocal(0x1p-1024); }, Fault::Overflow},
        {"1/2^-1023", [] { reciprocal(0x1p-1023); }, Fault::None},
        {"(1E200)^2", [] { square(1e200); }, Fault::Overflow},
        {"(-1.35E154)^2", [] { square(-1.35e154); }, Fault::Overflow},
        {"(1.34E154)^2", [] { square(1.34e154); }, Fault::None},
        {"sqrt -4", [] { squareRoot(-4); }, Fault::InvalidOp},
        {"sqrt -denormal", [] { squareRoot(-kDenormMin); }, Fault::InvalidOp},
        {"ln 0", [] { naturalLog(0); }, Fault::ZeroDivide},
        {"ln -0", [] { naturalLog(-0.0); }, Fault::ZeroDivide},
        {"ln -1", [] { naturalLog(-1); }, Fault::InvalidOp},
        {"log 0", [] { commonLog(0); }, Fault::ZeroDivide},
        {"log -1E-300", [] { commonLog(-1e-300); }, Fault::InvalidOp},
        {"ln denormal", [] { naturalLog(kDenormMin); }, Fault::None},
        {"exp 709.78", [] { exponential(709.78); }, Fault::None},
        {"exp 709.79", [] { exponential(709.79); }, Fault::Overflow},
        {"exp 710", [] { exponential(710); }, Fault::Overflow},
        {"exp max", [] { exponential(kMax); }, Fault::Overflow},
        {"exp -max", [] { exponential(-kMax); }, Fault::None},
        {"sinh 710.47", [] { hyperbolicSine(710.47); }, Fault::None},
        {"sinh 710.48", [] { hyperbolicSine(710.48); }, Fault::Overflow},
        {"sinh -711", [] { hyperbolicSine(-711); }, Fault::Overflow},
        {"cosh 711", [] { hyperbolicCosine(711); }, Fault::Overflow},
        {"cosh -711", [] { hyperbolicCosine(-711); }, Fault::Overflow},
        {"tanh 11356.52", [] { hyperbolicTangent(11356.52); }, Fault::None},
        {"tanh 11356.53", [] { hyperbolicTangent(11356.53); }, Fault::Overflow},
        {"tanh 20000", [] { hyperbolicTangent(20000); }, Fault::Overflow},
        {"tanh -20000", [] { hyperbolicTangent(-20000); }, Fault::Overflow},
        {"tanh max", [] { hyperbolicTangent(kMax); }, Fault::Overflow},
        {"tan 2^63", [] { tangent(kTwoTo63); }, Fault::InvalidOp},
        {"tan -1E19", [] { tangent(-1e19); }, Fault::InvalidOp},
        {"tan below 2^63", [] { tangent(std::nextafter(kTwoTo63, 0.0)); }, Fault::None},
        {"sin 2^63", [] { sine(kTwoTo63); }, Fault::None},
        {"cos -max", [] { cosine(-kMax); }, Fault::None},
        {"degree to radian of max", [] { toRadians(kMax, kDegree); }, Fault::None},
        {"radian to degree of max", [] { fromRadians(kMax, kDegree); }, Fault::Overflow},
        {"factorial 1755", [] { factorial(1755); }, Fault::Overflow},
        {"factorial 1754", [] { factorial(1754); }, Fault::None},
    };
    for (const Faulting& c : cases) {
        EXPECT_STREQ(name(faultOf(c.operation)), name(c.expected)) << c.what;
    }
}

TEST(ExtendedMath, SineAndCosineGiveZeroFrom2To63) {
    // Takes the limit itself with both signs and values far beyond it. Unlike the tangent, which
    // faults there, sine and cosine return 0.
    for (double a : {kTwoTo63, -kTwoTo63, 1e19, -1e300, kMax}) {
        EXPECT_EQ(sine(a), 0.0) << a;
        EXPECT_EQ(cosine(a), 0.0) << a;
    }
    // Just below the limit the functions are computed.
    const double below = std::nextafter(kTwoTo63, 0.0);
    EXPECT_NE(sine(below), 0.0);
    EXPECT_NE(cosine(below), 0.0);
}

TEST(ExtendedMath, ToDoubleFaults) {
    EXPECT_STREQ(name(faultOf([] { toDouble(std::numeric_limits<long double>::quiet_NaN()); })),
                 "EInvalidOp");
    // As a long double 2^1024 is an ordinary finite value; the fault arises only when it is
    // narrowed.
    EXPECT_STREQ(name(faultOf([] { toDouble(0x1p1024L); })), "EOverflow");
    EXPECT_STREQ(name(faultOf([] { toDouble(-0x1p1024L); })), "EOverflow");
    // Values that round down to the largest double are no overflow.
    EXPECT_EQ(toDouble(static_cast<long double>(kMax) + 0x1p969L), kMax);
    // Below 2^-1075, half the smallest denormal, the value rounds to 0, and this underflow is
    // silent.
    EXPECT_EQ(toDouble(0x1p-1080L), 0.0);
}

TEST(ExtendedMath, StalePendingFlagsRaiseNothing) {
    // Faults come from the operands, not from flags left by earlier work.
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    // With all three flags still raised, a function that read them without clearing them first
    // would report a fault that its operands do not cause.
    EXPECT_EQ(add(2, 3), 5.0);
    EXPECT_EQ(divide(6, 3), 2.0);
    EXPECT_EQ(power(2, 10), 1024.0);
    EXPECT_EQ(exponential(0), 1.0);
    EXPECT_EQ(tangent(0), 0.0);
    // Stands after the checks so that they run with the raised flags in place. A failed check
    // still reaches it, but an exception from one of the calls would skip it.
    resetFloatingPointState();
}

TEST(ExtendedMath, RoundToInt64HalvesToEven) {
    // Some values defeat adding 0.5 and cutting off the fraction: 0.49999999999999994 + 0.5 rounds
    // to 1 in double, and 4503599627370497 + 0.5 rounds to the next even integer. The last two
    // pairs are the outermost doubles that fit a 64-bit integer.
    const std::pair<double, std::int64_t> cases[] = {
        {0.3, 0},
        {1.4, 1},
        {-0.5, 0},
        {0.5, 0},
        {-0.6, -1},
        {1.5, 2},
        {2.5, 2},
        {-1.5, -2},
        {-2.5, -2},
        {170.5, 170},
        {171.5, 172},
        {0.49999999999999994, 0},
        {4503599627370495.5, 4503599627370496},
        {4503599627370497.0, 4503599627370497},
        {1e10, 10000000000},
        {-kTwoTo63, std::numeric_limits<std::int64_t>::min()},
        {std::nextafter(kTwoTo63, 0.0), 9223372036854774784},
    };
    for (const auto& [v, n] : cases) {
        EXPECT_EQ(roundToInt64(v), n) << v;
    }
    // The range is not symmetric: -2^63 is accepted above, so the first double refused on that
    // side is the next one below it. NaN and values out of range raise the same fault, not an
    // overflow.
    for (double v : {kTwoTo63, 1e19, -1e19, std::nextafter(-kTwoTo63, -1e300), kMax, -kMax,
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_STREQ(name(faultOf([v] { roundToInt64(v); })), "EInvalidOp") << v;
    }
}

TEST(ExtendedMath, FactorialOfSmallNumbersIsExact) {
    std::uint64_t exact = 1;
    // Stops at 20 because 21! no longer fits 64 unsigned bits.
    for (std::int64_t n = 0; n <= 20; ++n) {
        // Without this guard the round for n = 0 would turn the running product into 0 for good.
        if (n >= 2)
            exact *= static_cast<std::uint64_t>(n);
        EXPECT_EQ(factorial(n), static_cast<long double>(exact)) << n;
    }
    // Negative numbers give 1 and no fault. The smallest 64-bit integer is among them because it
    // has no positive counterpart, so negating it would overflow.
    for (std::int64_t n :
         {std::int64_t{-1}, std::int64_t{-5}, std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(factorial(n), 1.0L) << n;
    }
}
