#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the reference table of the elementary transformations.

Run with Debian's /usr/bin/python3 and python3-mpmath from this folder:

    /usr/bin/python3 make_elementary_refs.py

Each reference is the exact value (320-bit mpmath arithmetic) of the
function at the given double argument, written as an unevaluated sum
hi + lo of two doubles: the sign change, the reciprocal, the square and
the square root. "pi" is the value that the calculator shows for pi, the
constant written with 15 significant digits, whatever the argument. The
arguments are fixed: easy values whose results are known by heart (1 / 4,
sqrt(2.25), 1.5^2), values whose results are not exact, and the ends of the
double range.
"""
import os

import mpmath
from mpmath import mpf

from xfloat import fmt, hi_lo

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

BIGGEST = 1.7976931348623157e308

ARGUMENTS = {
    "neg": (0.5, -3.75, 0.1, 1e-300, 1e300),
    "recip": (4.0, 3.0, -7.0, 0.1, 1e-300, 1e300, 2.5e-308, BIGGEST),
    "sqr": (1.5, -3.0, 0.1, 1.0000001, 1e-160, 1e150),
    "sqrt": (2.25, 2.0, 0.5, 10.0, 1e-300, 5e-324, BIGGEST),
    "pi": (0.5,),
}

FUNCTIONS = {
    "neg": lambda v: -v,
    "recip": lambda v: 1 / v,
    "sqr": lambda v: v * v,
    "sqrt": mpmath.sqrt,
    "pi": lambda v: mpf(mpmath.nstr(mpmath.pi, 15)),
}


def main():
    lines = []
    for name, arguments in ARGUMENTS.items():
        for v in arguments:
            hi, lo = hi_lo(FUNCTIONS[name](mpf(v)))
            lines.append(f"{name} {fmt(v)} {fmt(hi)} {fmt(lo)}")
    header = """
The elementary transformations of a double v: the exact value as hi + lo.
neg -v, recip 1 / v, sqr v^2, sqrt the square root; pi the constant with
15 significant digits, 3.14159265358979, whatever v.
Columns: function v hi lo. Made by tools/make_elementary_refs.py.
"""
    with open(os.path.join(DATA, "math-elementary.txt"), "w", encoding="ascii",
              newline="\n") as out:
        for line in header.strip().splitlines():
            out.write("# " + line + "\n")
        for line in lines:
            out.write(line + "\n")
    print("math-elementary.txt", len(lines))


if __name__ == "__main__":
    main()
