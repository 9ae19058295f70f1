// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading and writing number texts.
//
// Input: the first byte picks the decimal separator; the rest is a text to
// read. The first 8 bytes of that rest are also the bit pattern of a double
// to write, and the first 10 give an extended value to write.
//
// Beyond "no crash, no undefined behaviour, no hang" it checks:
// - reading ends in a double, EConvertError or EOverflow, nothing else, and
//   the reading with the fault as a value says the same;
// - a text reads exactly when it is a number by the grammar (checked by a
//   matcher written apart from the reader), unless its value lies beyond
//   the extended range;
// - a text that reads gives bit for bit the double that the C library's
//   correctly rounded strtod gives for the same number, and a text that
//   overflows lies beyond the double range for strtod too;
// - the window's reading, with the process-wide separator and its retry
//   with "." and ",", gives what reading with each separator in turn gives,
//   and leaves the process-wide separator as it was;
// - every finite double's general number text has at most kGeneralDigits
//   (15) significant digits and reads back to a double whose general number
//   text is the same; only a text above the largest double (the largest doubles round
//   up to one) overflows instead; the general text of an extended value
//   reads back too;
// - the table form "%10.4e" and the probability form "%8.5f" have their
//   shape and width and read back to the value within their rounding.
#include "numbers/faults.h"
#include "numbers/number_text.h"
#include "numbers/operand_reading.h"
#include "numbers/separator.h"
#include "numbers/text_to_number.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vantorel;

// '.', ',', the Arabic decimal separator and the decimal separator key
// symbol (two and three bytes in UTF-8).
constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B', U'\u2396'};

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

[[noreturn]] void fail(const char* what, std::string_view text, const std::string& detail = {}) {
    std::fprintf(stderr, "FAULT: %s\n  text: \"%.*s\"\n  %s\n", what, static_cast<int>(text.size()),
                 text.data(), detail.c_str());
    std::abort();
}

std::string show(long double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

// The text with the separator replaced by '.', for the C library.
std::string withPoint(std::string_view text, const std::string& separator) {
    std::string out(text);
    const auto at = out.find(separator);
    if (at != std::string::npos)
        out.replace(at, separator.size(), ".");
    return out;
}

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Whether the text is a number by the grammar, written apart from the
// reader: spaces, an optional sign, digits with an optional separator and
// more digits (at least one digit or the separator), an optional exponent
// mark with an optional sign and digits, spaces. Exponent digits are taken
// while the exponent so far is below 500; so, leading zeros aside, all of
// them are taken when the exponent without its last digit is below 500.
bool isNumberText(std::string_view t, const std::string& separator) {
    auto take = [&t](std::string_view s) {
        if (!t.starts_with(s))
            return false;
        t.remove_prefix(s.size());
        return true;
    };
    auto run = [&t](std::string_view chars) {
        const std::string_view r = t.substr(0, std::min(t.find_first_not_of(chars), t.size()));
        t.remove_prefix(r.size());
        return r;
    };
    const std::string_view digits = "0123456789";
    run(" ");
    if (!take("+"))
        take("-");
    const bool whole = !run(digits).empty();
    const bool fraction = take(separator);
    if (fraction)
        run(digits);
    if (!whole && !fraction)
        return false;
    if (take("E") || take("e")) {
        if (!take("+"))
            take("-");
        std::string_view exponent = run(digits);
        exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
        if (exponent.size() > 4)
            return false;
        if (exponent.size() > 1 &&
            std::stoi(std::string(exponent.substr(0, exponent.size() - 1))) >= 500)
            return false;
    }
    run(" ");
    return t.empty();
}

// What the C library reads from a text that textToDouble accepted: the
// same number written in strtod's terms.
struct Reference {
    double value;
    bool overflow;
};

// A number text in strtod's terms: the point as separator, no spaces, no
// exponent mark without digits.
std::string referenceText(std::string_view text, const std::string& separator) {
    std::string t = withPoint(text, separator);
    const auto first = t.find_first_not_of(' ');
    const auto last = t.find_last_not_of(' ');
    t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    // An exponent mark without digits counts as no exponent.
    if (!t.empty() && (t.back() == '+' || t.back() == '-') && t.size() >= 2 &&
        (t[t.size() - 2] == 'E' || t[t.size() - 2] == 'e'))
        t.resize(t.size() - 2);
    else if (!t.empty() && (t.back() == 'E' || t.back() == 'e'))
        t.resize(t.size() - 1);
    return t;
}

Reference referenceValue(std::string_view text, const std::string& separator) {
    const std::string t = referenceText(text, separator);
    // A mantissa of the separator alone is zero.
    std::string mantissa = t.substr(0, t.find_first_of("Ee"));
    if (mantissa == "." || mantissa == "+." || mantissa == "-.")
        return {mantissa[0] == '-' ? -0.0 : 0.0, false};
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size())
        fail("accepted text that strtod does not read whole", text, "as: " + t);
    return {value, errno == ERANGE && std::isinf(value)};
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What reading a text with one separator must give: the grammar decides
// whether it is a number, strtold whether its value lies beyond the extended
// range (a conversion fault too), strtod the double or the overflow.
NumberReading expectedReading(std::string_view text, char32_t separator) {
    const std::string sep = utf8(separator);
    if (!isNumberText(text, sep))
        return {0, ReadFault::NotANumber};
    const std::string t = referenceText(text, sep);
    errno = 0;
    if (std::isinf(std::strtold(t.c_str(), nullptr)))
        return {0, ReadFault::NotANumber};
    const Reference r = referenceValue(text, sep);
    if (r.overflow)
        return {0, ReadFault::Overflow};
    return {r.value, ReadFault::None};
}

const char* faultName(ReadFault fault) {
    switch (fault) {
    case ReadFault::None:
        return "a number";
    case ReadFault::NotANumber:
        return "no number";
    case ReadFault::Overflow:
        return "an overflow";
    }
    return "?";
}

void checkSameReading(const char* what, std::string_view text, const NumberReading& got,
                      const NumberReading& want) {
    if (got.fault != want.fault)
        fail(what, text,
             std::string("gave ") + faultName(got.fault) + ", expected " + faultName(want.fault));
    if (got.ok() && !sameBits(got.value, want.value))
        fail(what, text, "gave " + show(got.value) + ", expected " + show(want.value));
}

// The window's reading: the separator first, then "," after ".", "." after
// ",", and "." then "," after any other, each only after a text that is no
// number with the one before.
NumberReading expectedOperandReading(std::string_view text, char32_t separator) {
    std::vector<char32_t> order = {separator};
    if (separator != U'.')
        order.push_back(U'.');
    if (separator != U',')
        order.push_back(U',');
    NumberReading reading;
    for (const char32_t s : order) {
        reading = expectedReading(text, s);
        if (reading.fault != ReadFault::NotANumber)
            break;
    }
    return reading;
}

// A general text of a finite value reads back; only a text above the
// largest double may overflow.
double readBack(const std::string& g, char32_t separator, long double value) {
    const std::string sep = utf8(separator);
    try {
        return textToDouble(g, separator);
    } catch (const EOverflow&) {
        const long double shown = std::strtold(withPoint(g, sep).c_str(), nullptr);
        if (std::fabs(shown) <= DBL_MAX)
            fail("general text within the double range overflows", g, show(value));
        return std::numeric_limits<double>::quiet_NaN();
    } catch (const EConvertError&) {
        fail("general text does not read back", g, show(value));
    }
}

// At most kGeneralDigits significant digits.
void checkDigits(const std::string& g, long double value) {
    std::string digits;
    for (const char c : g.substr(0, g.find('E')))
        if (c >= '0' && c <= '9')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > static_cast<std::size_t>(kGeneralDigits))
        fail("general text with more significant digits than kGeneralDigits", g, show(value));
}

// The general text of d reads back to a double with the same general text.
void checkGeneralRoundTrip(double d, char32_t separator) {
    const std::string g = generalText(d, separator);
    checkDigits(g, d);
    const double back = readBack(g, separator, d);
    if (std::isnan(back))
        return; // above the largest double
    const std::string again = generalText(back, separator);
    if (again != g)
        fail("general text changes on the round trip", g, show(d) + " -> " + again);
}

// [-]d<sep>dddE(+|-)ddd, the exponent with at least three digits and no
// more zeros in front than make three.
bool tableShape(const std::string& t, const std::string& sep) {
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    auto digit = [&](std::size_t at) {
        return at < t.size() && t[at] >= '0' && t[at] <= '9';
    };
    if (!digit(i) || t.compare(i + 1, sep.size(), sep) != 0)
        return false;
    i += 1 + sep.size();
    for (int k = 0; k < 3; ++k, ++i)
        if (!digit(i))
            return false;
    if (i + 1 >= t.size() || t[i] != 'E' || (t[i + 1] != '+' && t[i + 1] != '-'))
        return false;
    const std::string exponent = t.substr(i + 2);
    if (exponent.size() < 3 || exponent.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return exponent.size() == 3 || exponent[0] != '0';
}

// "%10.4e" and "%8.5f" of a finite value: shape and width, and the value
// within the rounding of the form.
void checkFixedForms(long double v, char32_t separator) {
    const std::string sep = utf8(separator);
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    const std::string e = exponentText(v, separator);
    if (!tableShape(e, sep) || characters(e) < 10)
        fail("table form of the wrong shape", e, show(v));
    const long double eValue = std::strtold(withPoint(e, sep).c_str(), nullptr);
    if (!std::isinf(eValue) && std::fabs(eValue - v) > std::fabs(v) * 5.0001e-4L + tiny)
        fail("table form off by more than its rounding", e, show(v));

    const std::string f = fixedText(v, separator);
    if (characters(f) < 8)
        fail("probability form narrower than 8", f, show(v));
    const long double fValue = std::strtold(withPoint(f, sep).c_str(), nullptr);
    if (!std::isinf(fValue) && std::fabs(fValue - v) > 5.0001e-6L + std::fabs(v) * 1e-16L)
        fail("probability form off by more than its rounding", f, show(v));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char32_t separator = kSeparators[data[0] % std::size(kSeparators)];
    const std::string sep = utf8(separator);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Reading with one separator: the fault as a value, and as a fault.
    const NumberReading reading = readNumber(text, separator);
    checkSameReading("reading differs from the grammar and strtod", text, reading,
                     expectedReading(text, separator));
    try {
        const double v = textToDouble(text, separator);
        if (!reading.ok() || !sameBits(v, reading.value))
            fail("textToDouble differs from readNumber", text, show(v));
        if (!std::isfinite(v))
            fail("reading gave a value that is not finite", text, show(v));
        checkGeneralRoundTrip(v, separator);
    } catch (const EOverflow&) {
        if (reading.fault != ReadFault::Overflow)
            fail("textToDouble overflows where readNumber does not", text);
    } catch (const EConvertError&) {
        if (reading.fault != ReadFault::NotANumber)
            fail("textToDouble refuses where readNumber does not", text);
    }

    // The window's reading, as StringToFloat does it: with the process-wide
    // separator and the retry over the others, which changes no global.
    setDecimalSeparator(separator);
    NumberReading operand;
    try {
        operand.value = valueOrFault(readOperandText(text, decimalSeparator()), text);
    } catch (const EOverflow&) {
        operand.fault = ReadFault::Overflow;
    } catch (const EConvertError&) {
        operand.fault = ReadFault::NotANumber;
    }
    if (decimalSeparator() != separator)
        fail("reading changed the process-wide separator", text);
    checkSameReading("the window's reading differs from one separator after another", text, operand,
                     expectedOperandReading(text, separator));

    // Writing a double given by its bits.
    if (text.size() >= 8) {
        double d;
        std::memcpy(&d, text.data(), sizeof d);
        if (std::isfinite(d)) {
            checkGeneralRoundTrip(d, separator);
            checkFixedForms(d, separator);
        } else {
            (void)generalText(d, separator);
            (void)exponentText(d, separator);
            (void)fixedText(d, separator);
        }
    }

    // Writing an extended value: a 64-bit significand and a 15-bit exponent
    // with a sign, as the calculator's extended results are.
    if (text.size() >= 10) {
        std::uint64_t significand;
        std::uint16_t exponent;
        std::memcpy(&significand, text.data(), sizeof significand);
        std::memcpy(&exponent, text.data() + 8, sizeof exponent);
        long double x = std::ldexp(static_cast<long double>(significand),
                                   static_cast<int>(exponent & 0x7FFF) - 16383 - 63);
        if (exponent & 0x8000)
            x = -x;
        if (std::isfinite(x)) {
            const std::string g = generalText(x, separator);
            checkDigits(g, x);
            (void)readBack(g, separator, x);
            checkFixedForms(x, separator);
        }
    }
    return 0;
}
