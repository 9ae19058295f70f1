// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/number_text.h"

#include "numbers/separator.h"
#include "numbers/text_to_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vantorel {

namespace {

// A positive magnitude as 0.digits x 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The first 18 significant digits of the exact value, rounded half to even.
Digits eighteenDigits(long double magnitude) {
    // A magnitude carries no sign, so the text is 19 characters of mantissa and a short exponent,
    // well inside 64 bytes.
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    // "d.ddddddddddddddddde+XX"
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Digits out;
    out.digits.reserve(18);
    out.digits += text[0];
    // Skips the point at index 1, so the leading digit and the 17 decimals stand side by side.
    out.digits.append(text.substr(2, 17));
    auto e = text.find('e');
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars takes a minus sign but no plus, so the plus has to go first.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Moving the point before the first digit raises the exponent by one: 1500 is written
    // 1.5...e+03 and kept as 0.15... x 10^4.
    out.exponent = exponent + 1;
    return out;
}

// Keeps `count` digits (count >= 0), a 5 in the next place rounding up.
void roundHalfUp(Digits& d, int count) {
    // Digits are never padded here, so a caller that wants more than there are adds the zeros
    // itself.
    if (count >= static_cast<int>(d.digits.size()))
        return;
    bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!up)
        return;
    // The carry runs left through the nines: 1299 with a 7 dropped becomes 1300.
    int i = count - 1;
    for (; i >= 0; --i) {
        auto& c = d.digits[static_cast<std::size_t>(i)];
        if (c != '9') {
            ++c;
            break;
        }
        c = '0';
    }
    if (i < 0) { // all nines (or no digit kept): carry into a new digit
        d.digits.insert(d.digits.begin(), '1');
        // The inserted 1 makes one digit too many, so the last zero goes: 9996 cut to three digits
        // gives 100 with the exponent one higher. With count 0 the single 1 stays.
        d.digits.resize(static_cast<std::size_t>(count > 0 ? count : 1));
        ++d.exponent;
    }
}

std::string nonFinite(long double v) {
    // Tested first, because v < 0 is false for a NaN and it would come out as INF.
    if (std::isnan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

} // namespace

std::string generalText(long double value, char32_t separator) {
    // Zero and non-finite values leave before eighteenDigits, which needs digits to cut up.
    // Negative zero equals 0 and loses its sign here.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return nonFinite(value);
    Digits d = eighteenDigits(std::fabs(value));
    roundHalfUp(d, kGeneralDigits);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    std::string out;
    if (value < 0)
        out += '-';
    // The exponent is the one after rounding, so 999999999999999.5, carried up to 0.1 x 10^16, is
    // written 1E15.
    if (e > kGeneralDigits || e < -3) {
        out += d.digits[0];
        if (n > 1) {
            appendUtf8(out, separator);
            out.append(d.digits, 1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    } else if (e <= 0) {
        out += '0';
        appendUtf8(out, separator);
        // 0.0025 is 0.25 x 10^-2, so two zeros stand between the separator and 25.
        out.append(static_cast<std::size_t>(-e), '0');
        out += d.digits;
    } else if (n <= e) {
        out += d.digits;
        // 1500 has the digits 15 and e = 4, so two zeros fill it up to the units.
        out.append(static_cast<std::size_t>(e - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(e));
        appendUtf8(out, separator);
        out.append(d.digits, static_cast<std::size_t>(e));
    }
    return out;
}

double shownValue(long double value) {
    return textToDouble(generalText(value, U'.'), U'.');
}

std::string exponentText(long double value, char32_t separator) {
    if (!std::isfinite(value))
        return nonFinite(value);
    // Exponent 1 becomes 0 after the subtraction below, which gives zero the form 0.000E+000.
    Digits d{"0000", 1};
    if (value != 0) {
        d = eighteenDigits(std::fabs(value));
        // Rounded before the exponent is read: 999.96 carries to 1000 with exponent 4 and shows as
        // 1.000E+003.
        roundHalfUp(d, 4);
    }
    std::string out;
    if (value < 0)
        out += '-';
    out += d.digits[0];
    appendUtf8(out, separator);
    out.append(d.digits, 1, 3);
    out += 'E';
    const int e = d.exponent - 1;
    out += e < 0 ? '-' : '+';
    std::string magnitude = std::to_string(std::abs(e));
    if (magnitude.size() < 3)
        out.append(3 - magnitude.size(), '0');
    out += magnitude;
    if (out.size() < 10)
        out.insert(0, 10 - out.size(), ' ');
    return out;
}

std::string fixedText(long double value, char32_t separator) {
    if (!std::isfinite(value))
        return nonFinite(value);
    constexpr int kDecimals = 5;
    std::string whole = "0";
    std::string fraction(kDecimals, '0');
    bool nonZero = false;
    if (value != 0) {
        Digits d = eighteenDigits(std::fabs(value));
        const int keep = d.exponent + kDecimals; // digits up to the fifth decimal
        // A negative count means a value below 0.000001, too small to round up to the fifth
        // decimal, so the zeros set above stay.
        if (keep >= 0) {
            roundHalfUp(d, keep);
            // Place the digits: d.exponent of them before the separator.
            std::string all = d.digits;
            // Computed again, because a carry may have raised the exponent: 9.999999 becomes
            // 100000 with exponent 2, wants 7 digits, gets one more zero and splits into 10 and
            // 00000.
            const int wanted = d.exponent + kDecimals;
            if (static_cast<int>(all.size()) < wanted)
                all.append(static_cast<std::size_t>(wanted - static_cast<int>(all.size())), '0');
            if (d.exponent > 0) {
                whole = all.substr(0, static_cast<std::size_t>(d.exponent));
                fraction = all.substr(static_cast<std::size_t>(d.exponent), kDecimals);
            } else {
                // 0.025 has exponent -1 and the digits 2500, so one zero goes in front: 02500.
                fraction = std::string(static_cast<std::size_t>(-d.exponent), '0') + all;
                fraction.resize(kDecimals, '0');
            }
            // Judged by the digits shown, not by the value: -0.000002 leaves only zeros.
            nonZero = whole.find_first_not_of('0') != std::string::npos ||
                      fraction.find_first_not_of('0') != std::string::npos;
        }
    }
    const bool minus = value < 0 && nonZero; // no sign on a result shown as zero
    std::string out;
    if (minus)
        out += '-';
    out += whole;
    appendUtf8(out, separator);
    out += fraction;
    // Width 8 in characters (the separator may take several bytes).
    const std::size_t shown = (minus ? 1 : 0) + whole.size() + 1 + fraction.size();
    if (shown < 8)
        out.insert(0, 8 - shown, ' ');
    return out;
}

} // namespace vantorel
