// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The process-wide decimal separator, shared by reading and writing numbers.
#pragma once

#include <string>

namespace vantorel {

// The current separator: one Unicode character, "." until set.
char32_t decimalSeparator();
void setDecimalSeparator(char32_t separator);

// The decimal symbol of the user's LC_NUMERIC locale, "." where the locale
// gives none. Reads the environment; does not touch the process's C locale.
char32_t localeDecimalSeparator();

// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t c);

} // namespace vantorel
