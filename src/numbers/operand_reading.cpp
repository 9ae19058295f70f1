// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/operand_reading.h"

namespace vantorel {

namespace {
// The reading, or after a text that is no number the reading with `next`.
NumberReading orRetry(const NumberReading& reading, std::string_view text, char32_t next) {
    return reading.fault == ReadFault::NotANumber ? readNumber(text, next) : reading;
}
} // namespace

NumberReading readOperandText(std::string_view text, char32_t separator) {
    const NumberReading first = readNumber(text, separator);
    if (separator == U'.')
        return orRetry(first, text, U',');
    if (separator == U',')
        return orRetry(first, text, U'.');
    return orRetry(orRetry(first, text, U'.'), text, U',');
}

} // namespace vantorel
