// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults of the calculator's arithmetic and number reading.
//
// Every fault carries the message that the error box shows. The handlers of
// the calculator let these escape; one dispatch wrapper at the edge of the
// event loop catches them (see toolkit/dispatch.h).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorel {

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A text that is no number. The text itself is part of the message.
class EConvertError : public EMathError {
public:
    explicit EConvertError(std::string_view text);
};

// The text of the error box for a fault's message: a full stop is appended
// when the message's last character sorts after ".".
std::string errorBoxText(std::string_view message);

// Rounding to nearest, no pending flags, no traps: the state every operation
// starts from, set at start and again after each fault.
void resetFloatingPointState();

} // namespace vantorel
