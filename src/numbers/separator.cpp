// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/separator.h"

#include <langinfo.h>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and locale_t are POSIX, not in <clocale>

namespace vantorel {

namespace {
char32_t currentSeparator = U'.';

// Decodes the first character of a UTF-8 text; 0 for an empty or broken one.
char32_t firstCharacter(const char* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    if (p == nullptr || p[0] == 0)
        return 0;
    if (p[0] < 0x80)
        return p[0];
    int extra = p[0] >= 0xF0 ? 3 : p[0] >= 0xE0 ? 2 : p[0] >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0;
    char32_t c = p[0] & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    return c;
}
} // namespace

char32_t decimalSeparator() {
    return currentSeparator;
}

void setDecimalSeparator(char32_t separator) {
    currentSeparator = separator;
}

char32_t localeDecimalSeparator() {
    // A locale object of our own: the process's C locale stays "C".
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (loc == nullptr)
        return U'.';
    char32_t c = firstCharacter(nl_langinfo_l(RADIXCHAR, loc));
    freelocale(loc);
    return c != 0 ? c : U'.';
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace vantorel
