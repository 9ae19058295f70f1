#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the reference tables of the normal probability C(a) and its
inverse on the grid.

Run with Debian's /usr/bin/python3 and python3-mpmath from this folder:

    /usr/bin/python3 make_normal_refs.py

C(a) is evaluated exactly as the calculator defines it: every expression in
extended precision (64-bit significand, each operation rounded to nearest)
with the constants rounded to extended, and every named intermediate (t, t2,
the five terms, their sum S, the density Z and C itself) rounded to double.
The exponential is 2^(x log2 e) with x log2 e rounded to extended and the
power of two rounded once. The inverse table is a plain linear scan over the
grid g_i = i * 0.0001 - 1 with these C values.
"""
import os
import random

from mpmath import mpf

import xfloat as xf
from xfloat import D, X, fmt

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
rng = random.Random(19640101)

C0 = X(mpf("0.23165"))
B1, B2, B3, B4, B5 = (X(mpf(s)) for s in ("0.31938", "-0.35656", "1.78148", "-1.82126", "1.33027"))
ROOT_TWO_PI = xf.xsqrt(X(mpf("6.283185307179586477")))
STEP = X(mpf("0.0001"))


def normal_c(a):
    a = mpf(a)
    t = D(xf.xdiv(1, xf.xadd(1, xf.xmul(C0, a))))
    t2 = D(xf.xmul(t, t))
    t1_ = D(xf.xmul(B1, t))
    t2_ = D(xf.xmul(B2, t2))
    t3_ = D(xf.xmul(xf.xmul(B3, t), t2))
    t4_ = D(xf.xmul(xf.xmul(B4, t2), t2))
    t5_ = D(xf.xmul(xf.xmul(xf.xmul(B5, t), t2), t2))
    s = D(xf.xadd(xf.xadd(xf.xadd(xf.xadd(t1_, t2_), t3_), t4_), t5_))
    half_square = xf.xdiv(xf.xmul(-a, a), 2)
    z = D(xf.xdiv(xf.xexp(half_square), ROOT_TWO_PI))
    return D(xf.xsub(1, xf.xmul(z, s)))


def grid_point(i):
    return D(xf.xsub(xf.xmul(i, STEP), 1))


def write(name, header, lines):
    with open(os.path.join(DATA, name), "w", encoding="ascii", newline="\n") as out:
        for line in header.strip().splitlines():
            out.write("# " + line + "\n")
        for line in lines:
            out.write(line + "\n")
    print(name, len(lines))


def main():
    # C at a few thousand arguments: grid points, the range of "x -> prob"
    # and beyond, down to the smallest grid point.
    args = {float(grid_point(rng.randint(1, 100000))) for _ in range(1200)}
    args |= {rng.uniform(0.0, 5.0) for _ in range(1500)}
    args |= {rng.uniform(-1.0, 0.0) for _ in range(300)}
    args |= {rng.uniform(5.0, 40.0) for _ in range(300)}
    args |= {0.0, 1.0, 1.96, 3.0, 5.0, 4.7537, 8.3, 38.0, 99.0, -0.9999, 1e-300}
    write("normal-c.txt", """
C(a), each intermediate rounded to double as the calculator holds it.
Columns: a C. Made by tools/make_normal_refs.py.
""", [f"{fmt(a)} {fmt(normal_c(a))}" for a in sorted(args)])

    # The inverse: P = 1 - p for p on the 0.0001 grid up to 0.5 (the upper
    # side) and P = p above it, plus the two ends of the accepted range.
    probabilities = {1.0 - k / 10000 for k in range(1, 5001)}
    probabilities |= {k / 10000 for k in range(5001, 10000)}
    probabilities |= {1.0 - 0.000001, 0.999999}
    probabilities |= {1.0 - k / 1000000 for k in range(1, 100)}
    ordered = sorted(probabilities)
    lines = []
    i = 1
    c = normal_c(grid_point(i))
    for p in ordered:  # a plain scan, resumed where the last one stopped
        while not c > p:
            i += 1
            c = normal_c(grid_point(i))
        lines.append(f"{fmt(p)} {fmt(grid_point(i))}")
    write("normal-inverse.txt", """
The first grid point g = i * 0.0001 - 1 (i = 1, 2, ...) with C(g) > P.
Columns: P g. Made by tools/make_normal_refs.py.
""", lines)


if __name__ == "__main__":
    main()
