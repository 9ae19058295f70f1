#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the reference tables of the extended-precision functions.

Run with Debian's /usr/bin/python3 and python3-mpmath from this folder:

    /usr/bin/python3 make_math_refs.py

Each reference is the exact value of the function (evaluated with 320-bit
mpmath arithmetic) at the given double argument, written as an unevaluated
sum hi + lo of two doubles, so that the tests can measure their error in
fractions of an ulp. Where the calculator rounds an intermediate on purpose
(the angle conversion to radians, the radian result before it is converted
to degree or grad, 1 - v^2 inside arc sine and arc cosine, the six-digit
factor of the common logarithm), the reference applies the same rounding
and is exact from there on. The factorial table is the exact ascending
product with every step rounded to extended. The inputs come from a fixed
seed, so the output is the same on every run.
"""
import math
import os
import random

import mpmath
from mpmath import mpf

import xfloat as xf
from xfloat import D, X, fmt, hi_lo

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
rng = random.Random(20240611)

TWO_TO_63 = 2.0**63


def log_uniform(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def signed(v):
    return v if rng.random() < 0.5 else -v


def write(name, header, lines):
    with open(os.path.join(DATA, name), "w", encoding="ascii", newline="\n") as out:
        for line in header.strip().splitlines():
            out.write("# " + line + "\n" if line else "#\n")
        for line in lines:
            out.write(line + "\n")
    print(name, len(lines))


def ref_line(prefix, value):
    hi, lo = hi_lo(value)
    return f"{prefix} {fmt(hi)} {fmt(lo)}"


# ---------------------------------------------------------------- power
def power_pairs():
    pairs = set()
    # Results spread over the whole double range, denormals included.
    while len(pairs) < 160:
        x = 10.0 ** rng.uniform(-300, 300)
        if abs(math.log(x)) < 1e-3:
            continue
        target = rng.uniform(-744.0, 709.7)
        pairs.add((x, target / math.log(x)))
    while len(pairs) < 230:  # bases near 1, large exponents
        x = 1.0 + signed(log_uniform(1e-15, 0.5))
        y = signed(log_uniform(1e-3, 700.0 / max(abs(math.log(x)), 1e-300)))
        if abs(y * math.log(x)) < 705:
            pairs.add((x, y))
    while len(pairs) < 290:  # fractional exponents of moderate bases
        pairs.add((rng.uniform(1e-3, 1e3), rng.uniform(-30.0, 30.0)))
    for x in (2.0, 3.0, 5.0, 7.0, 10.0, 0.5, 1.5):  # exact powers
        for y in range(-25, 41, 5):
            pairs.add((x, float(y)))
    for x, y in ((2.0, 0.5), (2.0, 10.0), (10.0, -2.0), (1.0, 1e300), (1e308, 1.0),
                 (2.0, 1023.0), (2.0, -1074.0), (2.0, -1022.0), (0.5, 1074.0),
                 (4.9e-324, 1.0), (1.7976931348623157e308, 0.5), (9.0, 0.5),
                 (2.0, -0.5), (1e-300, -1.0)):
        pairs.add((x, y))
    lines = []
    for x, y in sorted(pairs):
        value = mpmath.power(mpf(x), mpf(y))
        if value >= mpmath.ldexp(1, 1024):  # overflows: a fault, tested elsewhere
            continue
        lines.append(ref_line(f"{fmt(x)} {fmt(y)}", value))
    write("math-power.txt", """
x^y for double x > 0 and y: the exact power as hi + lo.
Columns: x y hi lo. Made by tools/make_math_refs.py.
""", lines)


# ---------------------------------------------------- exp, logs, hyperbolic
def unary_lines():
    lines = []
    factor = X(mpf("0.434295"))  # the six-digit factor, held in extended

    exp_args = {rng.uniform(-745.0, 709.78) for _ in range(200)}
    exp_args |= {rng.uniform(-1.0, 1.0) for _ in range(60)}
    exp_args |= {signed(log_uniform(1e-20, 1e-3)) for _ in range(40)}
    exp_args |= {float(k) for k in range(-20, 21)}
    exp_args |= {709.78, 709.782712893384, -745.1, -708.4, 1e-300}
    for v in sorted(exp_args):
        lines.append(ref_line(f"exp {fmt(v)}", mpmath.exp(mpf(v))))

    log_args = {10.0 ** rng.uniform(-323, 308) for _ in range(200)}
    log_args |= {1.0 + signed(log_uniform(1e-16, 0.1)) for _ in range(80)}
    log_args |= {rng.uniform(0.0, 10.0) for _ in range(40)}
    log_args |= {1.0, 2.0, 10.0, 100.0, 1000.0, 0.5, 5e-324, 1.7976931348623157e308,
                 2.2250738585072014e-308}
    for v in sorted(log_args):
        ln = mpmath.log(mpf(v))
        lines.append(ref_line(f"ln {fmt(v)}", ln))
        lines.append(ref_line(f"log {fmt(v)}", ln * factor))

    hyp_args = {rng.uniform(-710.4, 710.4) for _ in range(150)}
    hyp_args |= {rng.uniform(-5.0, 5.0) for _ in range(80)}
    hyp_args |= {signed(log_uniform(2e-16, 0.5)) for _ in range(70)}
    hyp_args |= {1.0, 30.0, 0.5235987755982988, 1.5707963267948966, 710.0, -710.47}
    for v in sorted(hyp_args):
        lines.append(ref_line(f"sinh {fmt(v)}", mpmath.sinh(mpf(v))))
        lines.append(ref_line(f"cosh {fmt(v)}", mpmath.cosh(mpf(v))))
    tanh_args = hyp_args | {signed(rng.uniform(20.0, 11356.0)) for _ in range(30)}
    for v in sorted(tanh_args):
        lines.append(ref_line(f"tanh {fmt(v)}", mpmath.tanh(mpf(v))))
    write("math-unary.txt", """
exp, ln, log, sinh, cosh and tanh of a double v: the exact value as hi + lo.
log is ln(v) times 0.434295 rounded to extended (the factor the calculator
uses), exactly. Columns: function v hi lo. Made by tools/make_math_refs.py.
""", lines)


# ------------------------------------------------------------ trigonometry
def to_radians(v, unit):
    if unit == 0:
        return mpf(v)
    return D(xf.xdiv(xf.xmul(xf.PI_EXT, v), 180 if unit == 1 else 200))


def from_radians_exact(r, unit):
    if unit == 0:
        return r
    return (180 if unit == 1 else 200) * r / xf.PI_EXT


def trig_lines():
    lines = []
    forward = {"sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan}
    for unit in (0, 1, 2):
        full_turn = (2 * math.pi, 360.0, 400.0)[unit]
        quarter = full_turn / 4
        args = {rng.uniform(-full_turn, full_turn) for _ in range(120)}
        args |= {signed(log_uniform(1e-20, 9e18)) for _ in range(120)}
        args |= {signed(log_uniform(1e-20, 1e-3)) for _ in range(20)}
        if unit == 0:  # the doubles nearest to multiples of pi/2
            args |= {float(k * mpmath.pi / 2) for k in range(-8, 9)}
            args |= {float(rng.randint(1, 10**6) * mpmath.pi / 2) for _ in range(30)}
        else:  # whole angles and multiples of the quarter turn
            args |= {float(k) for k in range(-720, 721, 15)}
            args |= {quarter * k for k in range(-12, 13)}
            args |= {quarter * rng.randint(1, 10**6) for _ in range(20)}
        args |= {0.0, 1.0, -1.0, 9.2e18}
        for v in sorted(args):
            a = to_radians(v, unit)
            if abs(a) >= TWO_TO_63:
                continue
            for name, f in forward.items():
                lines.append(ref_line(f"{name} {unit} {fmt(v)}", f(a)))

    inverse_args = {rng.uniform(-1.0, 1.0) for _ in range(150)}
    inverse_args |= {signed(1.0 - log_uniform(1.1e-16, 0.1)) for _ in range(60)}
    inverse_args |= {signed(log_uniform(1e-20, 0.1)) for _ in range(30)}
    inverse_args |= {0.0, 1.0, -1.0, 0.5, -0.5, 0.7071067811865476}
    atan_args = inverse_args | {signed(log_uniform(1e-20, 1e300)) for _ in range(80)}
    for v in sorted(inverse_args):
        for name, r in (("asin", mpmath.asin(mpf(v))), ("acos", mpmath.acos(mpf(v)))):
            for unit in (0, 1, 2):
                value = r if unit == 0 else from_radians_exact(D(X(r)), unit)
                lines.append(ref_line(f"{name} {unit} {fmt(v)}", value))
    for v in sorted(atan_args):
        r = mpmath.atan(mpf(v))
        for unit in (0, 1, 2):
            value = r if unit == 0 else from_radians_exact(D(X(r)), unit)
            lines.append(ref_line(f"atan {unit} {fmt(v)}", value))
    write("math-trig.txt", """
Trigonometric functions with the angle unit (0 radian, 1 degree, 2 grad).
sin, cos, tan: the argument v is first turned into radians the way the
calculator does it, (pi_ext * v) / 180 or / 200 in extended precision and
rounded to double; the reference is the exact function of that double.
asin, acos: the exact arc sine and arc cosine.
atan: the exact arc tangent. For degree and grad the exact radian result is
rounded (to extended, then double) and converted exactly: 180 r / pi_ext.
Columns: function unit v hi lo. Made by tools/make_math_refs.py.
""", lines)


# --------------------------------------------------------------- factorial
def factorial_lines():
    lines = []
    product = mpf(1)
    for n in range(0, 171):
        if n >= 2:
            product = xf.xmul(product, n)
        lines.append(ref_line(str(n), product))
    write("math-factorial.txt", """
n! as the ascending product 1 x 2 x ... x n with each step rounded to
extended (64-bit significand); hi + lo holds the extended value exactly.
Columns: n hi lo. Made by tools/make_math_refs.py.
""", lines)


if __name__ == "__main__":
    power_pairs()
    unary_lines()
    trig_lines()
    factorial_lines()
