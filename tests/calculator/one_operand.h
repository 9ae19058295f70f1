// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the tests of the one-operand transformations: one click of a
// transformation button on a prepared window, described as a table row, and
// a sweep of a button over a table of high-precision reference values.
#pragma once

#include "fixture.h"

#include "rows.h"

#include "numbers/number_text.h"

#include "common/reference_table.h"
#include "common/ulps.h"

#include <QMetaType>
#include <QtTest>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantorel::testing {

// Texts that many of the transformations show.
inline constexpr const char* kNotX = "The value of X is not correct";
inline constexpr const char* kNotY = "The value of Y is not correct";
inline constexpr const char* kFailedInTable = "'failed' is not a valid floating point value.";
inline constexpr const char* kOverflow = "Floating point overflow.";
inline constexpr const char* kInvalid = "Invalid floating point operation.";

// A window in scientific mode with an angle unit picked in the unit box,
// the two operand texts written and an entry target chosen; then one click
// on a transformation button and what it must leave behind.
struct Click {
    const char* button = nullptr;
    const char* x = "";
    const char* y = "";
    char target = 'x';
    int unit = 0; // item of the unit box: 0 radian, 1 degree, 2 grad
    // Expected box texts; nullptr: unchanged.
    const char* newX = nullptr;
    const char* newY = nullptr;
    // Expected message box and error box texts; nullptr: none shown.
    const char* message = nullptr;
    const char* error = nullptr;
    // The Action cell of the column that the step takes (also when the
    // click logs nothing: then it must still hold what it held before).
    const char* action = "";
    int steps = 1;
    bool gonioUsed = false;
    std::optional<double> workValue = std::nullopt;
};

} // namespace vantorel::testing

Q_DECLARE_METATYPE(vantorel::testing::Click)

namespace vantorel::testing {

inline void addClickColumn() {
    QTest::addColumn<Click>("click");
}

inline void addClickRow(const char* name, const Click& click) {
    QTest::newRow(name) << click;
}

inline QStringList shown(const char* text) {
    return text == nullptr ? QStringList() : QStringList{QString::fromUtf8(text)};
}

// Prepares the window of the current row, clicks and compares.
inline void runClick() {
    QFETCH(Click, click);
    Calculator c;
    TForm1& f = c.form();
    c.click(f.ScRadioButton);
    if (click.unit != 0)
        f.XComboBox->setCurrentIndex(click.unit);
    f.EditX->SetText(QString::fromUtf8(click.x));
    f.EditY->SetText(QString::fromUtf8(click.y));
    if (click.target == 'y')
        c.click(f.RadioButton2);
    QCOMPARE(f.RadioButton1->isChecked(), click.target == 'x');
    c.boxes.clear();
    const int before = c.unit.StepCount;

    auto* button = f.findChild<TButton*>(QString::fromLatin1(click.button));
    QVERIFY2(button != nullptr, click.button);
    QVERIFY(button->isEnabled());
    c.click(button);

    QCOMPARE(f.EditX->text(), QString::fromUtf8(click.newX ? click.newX : click.x));
    QCOMPARE(f.EditY->text(), QString::fromUtf8(click.newY ? click.newY : click.y));
    QCOMPARE(c.boxes.messages, shown(click.message));
    QCOMPARE(c.boxes.errors, shown(click.error));
    QCOMPARE(c.unit.StepCount - before, click.steps);
    QCOMPARE(c.cell(before + 1, 3), QString::fromUtf8(click.action));
    QCOMPARE(c.unit.GonioUsed, click.gonioUsed);
    // Exactly: QCOMPARE would let doubles differ in their last digits.
    if (click.workValue)
        QVERIFY2(c.unit.WorkValue == *click.workValue,
                 qPrintable(QString::number(c.unit.WorkValue, 'g', 17)));
}

// ---- Sweeps against reference tables ----

// The reference tables and the distance to their exact values.
using Reference = vantorel::accuracy::Row;
using vantorel::accuracy::number;
using vantorel::accuracy::readTable;
using vantorel::accuracy::ulpsOff;

// What a sweep met. A fault is a result more than one ulp from the exact
// value, a box text that is not the general number text of WorkValue, or a
// message or error box. A text difference is a box text other than the text
// of the correctly rounded result: it can only come from a result one ulp
// off whose 15-digit text straddles a rounding boundary.
struct SweepTally {
    int cases = 0;
    int textsDiffer = 0;
    int notNearest = 0; // WorkValue is not the correctly rounded double
    long double worstUlps = 0;
    QStringList faults;
    QStringList differences;

    QString summary(const QString& what) const {
        return QStringLiteral("%1: %2 arguments, %3 texts differ from the correctly rounded "
                              "result, %4 results not the nearest double, largest error %5 ulp")
            .arg(what)
            .arg(cases)
            .arg(textsDiffer)
            .arg(notNearest)
            .arg(static_cast<double>(worstUlps));
    }
};

// What the box must show: the correctly rounded double hi of an exact
// value hi + lo, or for a result shown in extended precision the exact
// hi + lo itself (then WorkValue plays no part).
enum class ShownValue { RoundedDouble, Extended };

// Writes the operand text into x, clicks the button and compares.
inline void sweepOne(Calculator& c, TButton* button, const Reference& row,
                     const std::string& argument, double hi, double lo, ShownValue kind,
                     SweepTally& tally) {
    TForm1& f = c.form();
    // Keep the table short: a long run of columns only slows the window.
    if (c.unit.StepCount >= 200)
        c.click(f.ClrTableButton);
    f.EditX->SetText(QString::fromStdString(argument));
    c.boxes.clear();
    c.click(button);
    ++tally.cases;
    const QString text = f.EditX->text();
    const long double exact = kind == ShownValue::Extended ? static_cast<long double>(hi) + lo : hi;
    const QString expected = QString::fromStdString(generalText(exact, U'.'));
    const QString where = QStringLiteral("line %1 (%2): shown %3, correctly rounded %4")
                              .arg(row.line)
                              .arg(QString::fromStdString(argument), text, expected);
    if (!c.boxes.errors.isEmpty() || !c.boxes.messages.isEmpty())
        tally.faults << where + QStringLiteral(" [") +
                            (c.boxes.errors + c.boxes.messages).join(QStringLiteral("; ")) + "]";
    if (text != expected) {
        ++tally.textsDiffer;
        tally.differences << where;
    }
    if (kind == ShownValue::Extended) {
        if (text != expected)
            tally.faults << where;
        return;
    }
    if (text != QString::fromStdString(generalText(c.unit.WorkValue, U'.')))
        tally.faults << where + QStringLiteral(" is not the text of WorkValue");
    const long double ulps = ulpsOff(c.unit.WorkValue, hi, lo);
    if (c.unit.WorkValue != hi)
        ++tally.notNearest;
    if (ulps > tally.worstUlps)
        tally.worstUlps = ulps;
    if (ulps > 1)
        tally.faults << where + QStringLiteral(" off by %1 ulp").arg(static_cast<double>(ulps));
}

// Sweeps one button over the rows of a reference table that name its
// function in their first word, as "name [unit] operand hi lo": with a unit
// of -1 the table has no unit column, otherwise only the rows of that unit
// (which the window must already have) are taken. The tally is printed.
inline SweepTally sweepFunction(Calculator& c, const std::vector<Reference>& rows, const char* name,
                                const char* buttonName, int unit = -1) {
    TButton* button = c.form().findChild<TButton*>(QString::fromLatin1(buttonName));
    const std::size_t operand = unit < 0 ? 1 : 2;
    SweepTally tally;
    for (const auto& row : rows) {
        if (row.words.at(0) != name || (unit >= 0 && number(row.words.at(1)) != unit))
            continue;
        sweepOne(c, button, row, row.words.at(operand), number(row.words.at(operand + 1)),
                 number(row.words.at(operand + 2)), ShownValue::RoundedDouble, tally);
    }
    const char* const unitNames[] = {"", " radian", " degree", " grad"};
    qInfo().noquote() << tally.summary(QString::fromLatin1(name) + unitNames[unit + 1]);
    return tally;
}

// The name of a transformation's function in a reference table, or an
// empty text where the row's values stand in another table.
inline std::string referenceName(const Transformation& row, const char* table) {
    const auto ref = referenceOf(row);
    if (!ref || std::string_view(ref->table) != table || ref->function == nullptr)
        return {};
    return ref->function;
}

// The functions that a reference table holds, by their first word.
inline std::set<std::string> functionsOf(const std::vector<Reference>& rows) {
    std::set<std::string> names;
    for (const auto& row : rows)
        names.insert(row.words.at(0));
    return names;
}

} // namespace vantorel::testing
