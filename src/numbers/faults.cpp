// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/faults.h"

#include <cfenv>

namespace vantorel {

namespace {
std::string conversionMessage(std::string_view text) {
    std::string message;
    // The quotes and fixed wording add 38 characters, so 40 spare bytes avoid regrowth.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}
} // namespace

// The base keeps its own copy of the message, so the viewed text need not outlive this call.
EConvertError::EConvertError(std::string_view text) : EMathError(conversionMessage(text)) {}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Compared unsigned, so a non-ASCII last byte counts as above '.'; "overflow" gains a stop,
    // "x." and "x)" do not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void resetFloatingPointState() {
    // Raised flags persist until cleared.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

} // namespace vantorel
