// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading an operand text as the calculator's window reads it.
#pragma once

#include "numbers/text_to_number.h"

#include <string_view>

namespace vantorel {

// Reads the text with the given decimal separator and, only when the text is
// no number with it, again with the usual separators that differ from it:
// "," after ".", "." after ",", and "." then "," after any other separator.
// So "1.5" and "1,5" both read as 1.5 whatever the locale's separator, and
// the keypad's point always works. A number beyond the double range is an
// overflow at once, not retried. The last reading's fault is the result's.
// Changes no process-wide state: the separator is only a parameter.
NumberReading readOperandText(std::string_view text, char32_t separator);

} // namespace vantorel
