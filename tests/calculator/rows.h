// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The transformation rows as the tests reach them, and what every row is
// checked against: the reference table that holds its function's values,
// the name it goes by in the help text, and the rows exempt from either
// check, each with its reason. Tests iterate the rows only through
// transformationRows(), so that where the rows live is named here alone.
#pragma once

#include "core/transformation_table.h"
#include "window/transformation_buttons.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vantorel::testing {

inline std::span<const Transformation> transformationRows() {
    return kTransformations;
}

// The row of a button, or none.
inline const Transformation* rowNamed(std::string_view button) {
    for (const Transformation& row : transformationRows())
        if (button == row.name)
            return &row;
    return nullptr;
}

// ---- Reference values ----

// The high-precision tables of tests/numbers/data, made by the scripts in
// tests/numbers/tools.
namespace reference {
// "function v hi lo": the sign change, reciprocal, square, square root and
// the value shown for pi.
inline constexpr const char* kElementary = "math-elementary.txt";
// "function v hi lo": exp, ln, log, sinh, cosh, tanh.
inline constexpr const char* kUnary = "math-unary.txt";
// "function unit v hi lo": sin, cos, tan, asin, acos, atan; unit 0 is the
// radian that the rows' functions take and give.
inline constexpr const char* kTrig = "math-trig.txt";
// "n hi lo": the extended product n!.
inline constexpr const char* kFactorial = "math-factorial.txt";
// "a C": C(a); the probability of exceedance of a >= 0 is 1 - C(a).
inline constexpr const char* kNormalC = "normal-c.txt";
// "P g": the first grid point g with C(g) > P; for P > 0.5 the inverse of
// the probability of exceedance P is -g.
inline constexpr const char* kNormalInverse = "normal-inverse.txt";
} // namespace reference

// Where a row's function is checked: the table, and the function's first
// word in it (none for the tables of one function).
struct RowReference {
    std::string_view button;
    const char* table;
    const char* function;
};

inline constexpr RowReference kRowReferences[] = {
    {"ChSignXButton", reference::kElementary, "neg"},
    {"InvertXButton", reference::kElementary, "recip"},
    {"SqrXButton", reference::kElementary, "sqr"},
    {"SqrtXButton", reference::kElementary, "sqrt"},
    {"PiXButton", reference::kElementary, "pi"},
    {"LogXButton", reference::kUnary, "log"},
    {"LnXButton", reference::kUnary, "ln"},
    {"ExpXButton", reference::kUnary, "exp"},
    {"SinhXButton", reference::kUnary, "sinh"},
    {"CoshXButton", reference::kUnary, "cosh"},
    {"TanhXButton", reference::kUnary, "tanh"},
    {"SinXButton", reference::kTrig, "sin"},
    {"CosXButton", reference::kTrig, "cos"},
    {"TanXButton", reference::kTrig, "tan"},
    {"ArcSinXButton", reference::kTrig, "asin"},
    {"ArcCosXButton", reference::kTrig, "acos"},
    {"ArcTanXButton", reference::kTrig, "atan"},
    {"nFactXButton", reference::kFactorial, nullptr},
    {"NormXbutton", reference::kNormalC, nullptr},
    {"InvNormXbutton", reference::kNormalInverse, nullptr},
};

inline std::optional<RowReference> referenceOf(const Transformation& row) {
    for (const RowReference& r : kRowReferences)
        if (r.button == row.name)
            return r;
    return std::nullopt;
}

// A row that a check leaves out, and why.
struct Exemption {
    std::string_view button;
    std::string_view reason;
};

// Rows whose function no reference checks. Every row has one now; a row
// without one belongs here, with the reason.
inline constexpr std::array<Exemption, 0> kRowsWithoutReference{};

// Rows that the help text does not explain. The help text is the
// calculator's own, line for line, and it has always left these out.
inline constexpr std::array<Exemption, 10> kRowsWithoutHelpLine = {{
    {"InvertXButton", "the help text has never explained the reciprocal"},
    {"SinXButton", "the help text explains no angle function"},
    {"CosXButton", "the help text explains no angle function"},
    {"TanXButton", "the help text explains no angle function"},
    {"ArcSinXButton", "the help text explains no angle function"},
    {"ArcCosXButton", "the help text explains no angle function"},
    {"ArcTanXButton", "the help text explains no angle function"},
    {"SinhXButton", "the help text explains no hyperbolic function"},
    {"CoshXButton", "the help text explains no hyperbolic function"},
    {"TanhXButton", "the help text explains no hyperbolic function"},
}};

template <std::size_t N>
bool isExempt(const std::array<Exemption, N>& exemptions, const Transformation& row) {
    return std::ranges::any_of(exemptions,
                               [&](const Exemption& e) { return e.button == row.name; });
}

// ---- Help lines ----

// The name a row goes by in the help text: its caption for x without the
// operand, the arrow and the equals sign ("sqrt", "+/-", "!", "prob", "pi").
inline QString helpNameOf(const Transformation& row) {
    QString caption = tableText(buttonOf(row).caption.x);
    caption.remove(QStringLiteral("(x)"));
    QString name;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word != QLatin1String("x") && word != QLatin1String("->") && word != QLatin1String("="))
            name += word;
    return name;
}

// The names that a line of the help text explains: the words before its
// "=", parentheses taken as spaces (" - Probability (prob) = ..." explains
// "-", "Probability" and "prob"); none for a line without "=".
inline QStringList namesExplainedBy(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QString left = line.left(equals);
    left.replace(QLatin1Char('('), QLatin1Char(' ')).replace(QLatin1Char(')'), QLatin1Char(' '));
    return left.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The row's help line, or an empty text.
inline QString helpLineOf(const Transformation& row, const QStringList& helpText) {
    const QString name = helpNameOf(row);
    for (const QString& line : helpText)
        if (namesExplainedBy(line).contains(name))
            return line;
    return {};
}

} // namespace vantorel::testing
