// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing numbers as text. All forms round the exact binary value first to
// 18 significant digits (half to even) and then to the digits shown (half
// up), and use the given decimal separator.
#pragma once

#include <string>

namespace vantorel {

// The significant digits of the general number text.
inline constexpr int kGeneralDigits = 15;

// The general number text: up to kGeneralDigits significant digits,
// trailing zeros dropped. With the rounded value written as 0.d1d2... x
// 10^E, the form is plain for -3 <= E <= kGeneralDigits, that is from 0.0001
// up to 999999999999999 (as many nines as digits), and scientific otherwise,
// like 1E15, 1E-5, 1.5E-7, -2.5E20. Zero of either sign is "0".
std::string generalText(long double value, char32_t separator);

// The value of the general number text of a finite value, read back: the
// value a box holds that shows it.
double shownValue(long double value);

// The fixed exponent form of the tracking table ("%10.4e"): 1.235E+010,
// -2.500E-012, 0.000E+000.
std::string exponentText(long double value, char32_t separator);

// The fixed-point form of the probability results ("%8.5f"): five decimals,
// right-aligned in at least eight characters, so " 0.02500", "-1.96000".
std::string fixedText(long double value, char32_t separator);

} // namespace vantorel
