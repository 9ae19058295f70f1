#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes data/power_reference.txt: x ^ y, correctly rounded to double.

Run with Debian's /usr/bin/python3 and python3-mpmath:

    /usr/bin/python3 tests/calculator/tools/make_power_reference.py

Every line holds a category, the operands x > 0 and y as hexadecimal
doubles, and either the double nearest to the exact power (ties to even,
denormals included, 0 below half the smallest denormal) or the word
"overflow" when the exact power rounds beyond the largest double. The exact
power is evaluated with mpmath at 4000 bits, enough to hold integer powers
up to the 60th of a double exactly, so ties are found and rounded to even.
Pairs whose power lies within 2^-30 (relative) of the overflow threshold are
left out: there the answer hinges on the last bits of any extended-precision
method. The operands come from a fixed seed, so every run writes the same
file.
"""
import math
import os
import random

import mpmath
from mpmath import mpf

mpmath.mp.prec = 4000

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "data", "power_reference.txt")
rng = random.Random(7301)

# Half an ulp above the largest double: an exact value from here up rounds
# to infinity (the tie itself rounds to the even 2^1024).
OVERFLOW_AT = mpmath.ldexp(1, 1024) - mpmath.ldexp(1, 970)
MARGIN = mpmath.ldexp(1, -30)


def exact_power(x, y):
    if y == int(y) and abs(y) <= 60:
        return mpf(x) ** int(y)
    return mpmath.power(mpf(x), mpf(y))


def nearest_double(v):
    """The double nearest to v > 0, ties to even; None beyond the range."""
    if v >= OVERFLOW_AT:
        return None
    if v == 0:
        return 0.0
    _, e = mpmath.frexp(v)  # v = m 2^e with 1/2 <= m < 1
    quantum = max(e - 53, -1074)
    scaled = mpmath.ldexp(v, -quantum)
    whole = int(mpmath.floor(scaled))
    rest = scaled - whole
    if rest > 0.5 or (rest == 0.5 and whole % 2 == 1):
        whole += 1
    return math.ldexp(float(whole), quantum)


def log_uniform(lo, hi):
    return 2.0 ** rng.uniform(math.log2(lo), math.log2(hi))


def random_double_with_log2(lo, hi):
    """A double whose binary logarithm is uniform in [lo, hi]."""
    e = rng.uniform(lo, hi)
    k = math.floor(e)
    return math.ldexp(2.0 ** (e - k), k)


def exponent_for(x, target_log2):
    """The double y for which x^y lies near 2^target_log2."""
    return target_log2 / math.log2(x)


pairs = []  # (category, x, y)


def add(category, x, y):
    if x > 0 and math.isfinite(x) and math.isfinite(y):
        pairs.append((category, float(x), float(y)))


# The examples a user meets first, and exact results.
for x, y in [(2, 10), (2, 0.5), (10, -2), (3, 5), (7, 0), (1, 12345.678), (4, 0.5),
             (0.25, -0.5), (10, 15), (10, 22), (10, -5), (2, 1023), (2, -1022),
             (2, -1074), (0.5, 3), (9, 1.5), (1e308, 1), (5e-324, 1), (1.5, 2), (100, 0.5)]:
    add("exact", x, y)

# Integer powers of moderate bases, from both sides of 1.
for _ in range(70):
    if rng.random() < 0.5:
        x = float(rng.randint(2, 999))
    else:
        x = log_uniform(0.01, 100.0)
    add("integer", x, rng.randint(-30, 30))

# Integer powers whose exact value lies halfway between two doubles: an odd
# square between 2^53 and 2^54, an odd cube likewise.
for _ in range(5):
    add("tie", float(2 * rng.randint(47453133, 67108863) + 1), 2)
for _ in range(5):
    add("tie", float(2 * rng.randint(104858, 131071) + 1), 3)

# Fractional powers: roots and random exponents.
for y in (0.5, 1 / 3, 0.25, 1.5, -0.5, 2.5, 0.1, -1 / 3):
    for _ in range(4):
        add("fraction", log_uniform(1e-6, 1e6), y)
for _ in range(60):
    y = rng.uniform(-8.0, 8.0)
    if y != int(y):
        add("fraction", log_uniform(1e-6, 1e6), y)

# Random magnitudes over the whole double range, the results too.
while sum(1 for p in pairs if p[0] == "random") < 120:
    x = random_double_with_log2(-1074.0, 1023.9)
    if abs(math.log2(x)) < 0.01:
        continue
    add("random", x, exponent_for(x, rng.uniform(-1070.0, 1020.0)))

# Bases close to 1 with large exponents.
for _ in range(40):
    x = 1.0 + (1 if rng.random() < 0.5 else -1) * log_uniform(2.0**-50, 2.0**-8)
    add("near-one", x, exponent_for(x, rng.uniform(-1000.0, 1000.0)))

# Results just below the overflow threshold.
for _ in range(30):
    x = random_double_with_log2(0.5, 1023.0)
    add("near-overflow", x, exponent_for(x, rng.uniform(1023.0, 1024.0)))

# Results in the denormal range and just above it.
for _ in range(30):
    x = random_double_with_log2(-1074.0, 1023.0)
    if abs(math.log2(x)) >= 0.5:
        add("near-underflow", x, exponent_for(x, rng.uniform(-1075.0, -1015.0)))

# Beyond the double range: above it an overflow, below it 0, some also
# beyond the extended range.
for _ in range(15):
    x = random_double_with_log2(1.0, 1000.0)
    add("overflow", x, exponent_for(x, 2.0 ** rng.uniform(10.01, 24.0)))
for x, y in [(10, 400), (1e300, 1e10), (2, 1024), (0.5, -1024), (1.0000001, 1e12)]:
    add("overflow", x, y)
for _ in range(10):
    x = random_double_with_log2(1.0, 1000.0)
    add("underflow", x, exponent_for(x, -(2.0 ** rng.uniform(10.08, 24.0))))
for x, y in [(10, -400), (2, -1076), (0.5, 20000)]:
    add("underflow", x, y)

lines = []
skipped = 0
for category, x, y in pairs:
    exact = exact_power(x, y)
    if abs(exact - OVERFLOW_AT) <= OVERFLOW_AT * MARGIN:
        skipped += 1
        continue
    rounded = nearest_double(exact)
    expected = "overflow" if rounded is None else rounded.hex()
    lines.append(f"{category} {x.hex()} {y.hex()} {expected}")

with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
    out.write("# x ^ y correctly rounded to double; written by tools/make_power_reference.py\n")
    out.write("# category x y expected (hexadecimal doubles, or overflow)\n")
    for line in lines:
        out.write(line + "\n")
print(f"{len(lines)} pairs written, {skipped} near the overflow threshold left out")
