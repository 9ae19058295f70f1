// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the calculator's constant tables: the two operands that a
// step may take as its target, a text for each of them, and a table's text
// as a QString.
#pragma once

#include <QString>
#include <string_view>

namespace vantorel {

enum class Operand { X, Y };

// A text for each entry target.
struct TargetTexts {
    std::u16string_view x;
    std::u16string_view y;
    constexpr std::u16string_view operator()(Operand target) const {
        return target == Operand::X ? x : y;
    }
};

// A text of a table as a QString that refers to it without a copy.
inline QString tableText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

} // namespace vantorel
