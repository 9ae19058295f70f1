# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Exact rounding helpers for the reference generators.

mpmath numbers are exact binary fractions; these helpers round them the way
the x86-64 hardware rounds: to the 80-bit extended format (64-bit
significand) or to IEEE double, to nearest with ties to even, with gradual
underflow. Overflow is reported as an exception, never as infinity.
"""
import mpmath
from mpmath import mpf

mpmath.mp.prec = 320  # working precision of every "exact" evaluation


class OutOfRange(Exception):
    pass


def _round(x, precision, min_exponent, max_exponent):
    x = mpf(x)
    if not mpmath.isfinite(x):
        raise OutOfRange(x)
    if x == 0:
        return x
    sign, man, exp, bc = x._mpf_
    lead = exp + bc - 1  # x lies in [2^lead, 2^(lead+1))
    quantum = max(lead - (precision - 1), min_exponent)
    if exp < quantum:
        shift = quantum - exp
        q, r = divmod(man, 1 << shift)
        half = 1 << (shift - 1)
        if r > half or (r == half and q & 1):
            q += 1
        man, exp = q, quantum
    value = mpmath.ldexp(mpf(man), exp)
    if value >= mpmath.ldexp(mpf(1), max_exponent):
        raise OutOfRange(x)
    return -value if sign else value


def X(x):
    """Round to the extended format."""
    return _round(x, 64, -16445, 16384)


def D(x):
    """Round to double."""
    return _round(x, 53, -1074, 1024)


def to_float(x):
    """A value already on the double grid, as a Python float (exact)."""
    d = D(x)
    assert d == x, "not a double"
    return float(d)


def hi_lo(x):
    """x as an unevaluated sum of two doubles (106 bits)."""
    hi = D(x)
    lo = D(mpf(x) - hi)
    return float(hi), float(lo)


def fmt(v):
    """A double as the shortest text that reads back to it."""
    return repr(float(v))


# The extended constants, each the 64-bit rounding of the true value.
PI_EXT = X(mpmath.pi)
LN2_EXT = X(mpmath.log(2))
LOG2E_EXT = X(1 / mpmath.log(2))


def xadd(a, b):
    return X(mpmath.fadd(a, b, exact=True))


def xsub(a, b):
    return X(mpmath.fsub(a, b, exact=True))


def xmul(a, b):
    return X(mpmath.fmul(a, b, exact=True))


def xdiv(a, b):
    return X(mpmath.fdiv(a, b))


def xsqrt(a):
    return X(mpmath.sqrt(a))


def xexp(t):
    """e^t formed as 2^(t log2 e) with the integer part split off; only the
    power 2^f is rounded as a whole (correctly, to extended)."""
    u = xmul(t, LOG2E_EXT)
    k = mpmath.nint(u)
    f = u - k  # exact
    return X(mpmath.ldexp(X(mpmath.power(2, f)), int(k)))
