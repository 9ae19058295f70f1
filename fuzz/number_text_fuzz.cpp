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
// - reading ends in a double, EConvertError or EOverflow, nothing else;
// - a text that reads gives bit for bit the double that the C library's
//   correctly rounded strtod gives for the same number, and a text that
//   overflows lies beyond the double range for strtod too;
// - every finite double's general number text has at most 15 significant
//   digits and reads back to a double whose general number text is the
//   same; only a text above the largest double (the largest doubles round
//   up to one) overflows instead; the general text of an extended value
//   reads back too;
// - the table form "%10.4e" and the probability form "%8.5f" have their
//   shape and width and read back to the value within their rounding.
#include "numbers/faults.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"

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

// What the C library reads from a text that textToDouble accepted: the
// same number written in strtod's terms.
struct Reference {
    double value;
    bool overflow;
};
Reference referenceValue(std::string_view text, const std::string& separator) {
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
    return std::memcmp(&a, &b, sizeof a) == 0;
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

// At most 15 significant digits.
void checkDigits(const std::string& g, long double value) {
    std::string digits;
    for (const char c : g.substr(0, g.find('E')))
        if (c >= '0' && c <= '9')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 15)
        fail("general text with more than 15 significant digits", g, show(value));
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
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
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

    // Reading.
    try {
        const double v = textToDouble(text, separator);
        if (!std::isfinite(v))
            fail("reading gave a value that is not finite", text, show(v));
        const Reference r = referenceValue(text, sep);
        if (r.overflow || !sameBits(v, r.value))
            fail("reading differs from strtod", text, show(v) + " vs " + show(r.value));
        checkGeneralRoundTrip(v, separator);
    } catch (const EOverflow&) {
        if (!referenceValue(text, sep).overflow)
            fail("overflow for a text within the double range", text);
    } catch (const EConvertError&) {
        // A text of another form, or beyond the extended range.
    }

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
