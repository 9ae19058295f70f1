// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the reference tables that the accuracy tests compare with:
// text files of whitespace-separated words, one case a line, where a line
// starting with '#' is a comment. Numbers are read with from_chars, which
// no locale changes, in decimal or as hexadecimal doubles ("-0x1.8p+3").
// Plain C++; a table that cannot be read or a word that is no number
// throws, which fails the test that asked.
#pragma once

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace vantorel::accuracy {

// A word of a table as a double.
inline double number(const std::string& word) {
    const char* first = word.data();
    const char* const last = word.data() + word.size();
    const bool minus = first != last && *first == '-';
    const char* digits = minus ? first + 1 : first;
    const bool hex =
        last - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    double value = 0;
    const auto [end, error] = hex ? std::from_chars(digits + 2, last, value, std::chars_format::hex)
                                  : std::from_chars(first, last, value);
    if (error != std::errc() || end != last || (hex && *(digits + 2) == '-'))
        throw std::invalid_argument("not a number: '" + word + "'");
    return hex && minus ? -value : value;
}

// One line of a table: its words as written and its line number.
struct Row {
    std::vector<std::string> words;
    int line = 0;

    // The i-th word as a double.
    double number(std::size_t i) const {
        try {
            return accuracy::number(words.at(i));
        } catch (const std::exception& fault) {
            throw std::invalid_argument("line " + std::to_string(line) + ": " + fault.what());
        }
    }
};

// Every row of the table at this path; a table that is missing or has no
// rows throws.
inline std::vector<Row> readTable(const std::string& path) {
    std::ifstream in(path);
    if (!in.is_open())
        throw std::runtime_error("cannot read the reference table " + path);
    std::vector<Row> rows;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream words(text);
        Row row{{}, line};
        for (std::string w; words >> w;)
            row.words.push_back(w);
        if (!row.words.empty())
            rows.push_back(row);
    }
    if (rows.empty())
        throw std::runtime_error("the reference table " + path + " has no rows");
    return rows;
}

} // namespace vantorel::accuracy
