// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every row of the transformation table by value and by its help line. Each
// row's function is compared, at a few operands, with the high-precision
// table that holds its values, both by itself and through the window's
// button, so that a row wired to another function fails. Each row has its
// line in the help text, found by the row's name. A row without either has
// to be named among the exemptions, with its reason.
#include "fixture.h"
#include "one_operand.h"
#include "rows.h"

#include "app/tform3.h"
#include "numbers/faults.h"
#include "numbers/number_text.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// One operand of a row's reference table and the exact value of the row's
// function there, hi + lo; `tolerance`, when not 0, is the largest
// difference allowed, else one ulp of the exact value.
struct Point {
    std::string operand;
    double hi = 0;
    double lo = 0;
    double tolerance = 0;
    int line = 0;
};

// How many operands of a table each row takes, spread over the table.
constexpr std::size_t kPointsPerRow = 6;

bool refused(const Transformation& row, double v) {
    return std::ranges::any_of(row.refusals, [v](const Refusal& refusal) {
        return refusal.refuses != nullptr && refusal.refuses(v);
    });
}

// The operands of the row's reference that the row accepts, a few of them.
std::vector<Point> pointsOf(const Transformation& row, const RowReference& ref) {
    const std::string table = ref.table;
    std::vector<Point> all;
    for (const Reference& r : readTable(std::string(VANTOREL_REFERENCE_TABLES) + "/" + table)) {
        const auto& w = r.words;
        Point p;
        p.line = r.line;
        if (table == reference::kElementary || table == reference::kUnary) {
            if (w.at(0) != ref.function)
                continue;
            p = {w.at(1), number(w.at(2)), number(w.at(3)), 0, r.line};
        } else if (table == reference::kTrig) {
            if (w.at(0) != ref.function || number(w.at(1)) != 0)
                continue;
            p = {w.at(2), number(w.at(3)), number(w.at(4)), 0, r.line};
        } else if (table == reference::kFactorial) {
            p = {w.at(0), number(w.at(1)), number(w.at(2)), 0, r.line};
        } else if (table == reference::kNormalC) {
            // 1 - C(a) of a >= 0, held to one ulp of C.
            const double a = number(w.at(0));
            const double C = number(w.at(1));
            if (a < 0)
                continue;
            p = {w.at(0), static_cast<double>(1.0L - C), 0, std::ldexp(1.0, std::ilogb(C) - 52),
                 r.line};
        } else if (table == reference::kNormalInverse) {
            // -g of P > 0.5.
            if (number(w.at(0)) <= 0.5)
                continue;
            p = {w.at(0), -number(w.at(1)), 0, 0, r.line};
        } else {
            qFatal("no reading for the table %s", ref.table);
        }
        if (!refused(row, number(p.operand)))
            all.push_back(p);
    }
    if (all.size() <= kPointsPerRow)
        return all;
    std::vector<Point> few;
    for (std::size_t i = 0; i < kPointsPerRow; ++i)
        few.push_back(all[i * (all.size() - 1) / (kPointsPerRow - 1)]);
    return few;
}

int indexOf(const Transformation& row) {
    const auto rows = transformationRows();
    return static_cast<int>(&row - rows.data());
}

QString nameOf(std::string_view button) {
    return QString::fromLatin1(button.data(), static_cast<qsizetype>(button.size()));
}

} // namespace

Q_DECLARE_METATYPE(Point)

class TransformationRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Every row has a reference or a reason why it has none, never both;
    // every reference and every exemption names a row.
    void everyRowHasAReferenceOrAReason() {
        for (const Transformation& row : transformationRows()) {
            const bool exempt = isExempt(kRowsWithoutReference, row);
            QVERIFY2(referenceOf(row) || exempt,
                     qPrintable(QStringLiteral("%1 has no reference value: give it one in "
                                               "kRowReferences, or its reason in "
                                               "kRowsWithoutReference")
                                    .arg(QLatin1String(row.name))));
            QVERIFY2(!(referenceOf(row) && exempt),
                     qPrintable(QStringLiteral("%1 has a reference and is exempt from one")
                                    .arg(QLatin1String(row.name))));
        }
        for (const RowReference& r : kRowReferences)
            QVERIFY2(rowNamed(r.button) != nullptr, qPrintable(nameOf(r.button)));
        for (const Exemption& e : kRowsWithoutReference) {
            QVERIFY2(rowNamed(e.button) != nullptr, qPrintable(nameOf(e.button)));
            QVERIFY2(!e.reason.empty(), qPrintable(nameOf(e.button)));
        }
    }

    void everyRowByValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Point>("point");
        for (const Transformation& row : transformationRows()) {
            const auto ref = referenceOf(row);
            if (!ref)
                continue; // the test above names it
            const std::vector<Point> points = pointsOf(row, *ref);
            if (points.empty()) // fails below
                QTest::addRow("%s: no value in %s", row.name, ref->table)
                    << indexOf(row) << Point{};
            for (const Point& p : points)
                QTest::addRow("%s of %s (%s line %d)", row.name, p.operand.c_str(), ref->table,
                              p.line)
                    << indexOf(row) << p;
        }
    }

    // The row's own function, in radian where it takes or gives an angle,
    // within one ulp of the exact value (the extended factorial exactly);
    // then the button in scientific mode and radian shows the text of that
    // value in the row's result form.
    void everyRowByValue() {
        QFETCH(int, row);
        QFETCH(Point, point);
        const Transformation& t = transformationRows()[static_cast<std::size_t>(row)];
        QVERIFY2(!point.operand.empty(), "the reference table holds no value the row accepts");
        const double v = number(point.operand);
        const long double exact = static_cast<long double>(point.hi) + point.lo;

        QString expected;
        if (t.shown == Shown::Extended) {
            long double got = 0;
            try {
                got = t.extendedFunction(v);
            } catch (const EMathError& fault) {
                QFAIL(qPrintable(QStringLiteral("a fault: ") + QString::fromUtf8(fault.what())));
            }
            QVERIFY2(got == exact, qPrintable(QStringLiteral("got %1, exact %2")
                                                  .arg(static_cast<double>(got), 0, 'g', 17)
                                                  .arg(static_cast<double>(exact), 0, 'g', 17)));
            expected = QString::fromStdString(generalText(exact, U'.'));
        } else {
            double got = 0;
            try {
                got = t.function(v);
            } catch (const EMathError& fault) {
                QFAIL(qPrintable(QStringLiteral("a fault: ") + QString::fromUtf8(fault.what())));
            }
            const QString where = QStringLiteral("got %1, exact %2")
                                      .arg(got, 0, 'g', 17)
                                      .arg(static_cast<double>(exact), 0, 'g', 17);
            if (point.tolerance != 0)
                QVERIFY2(std::fabs(got - point.hi) <= point.tolerance, qPrintable(where));
            else
                QVERIFY2(ulpsOff(got, point.hi, point.lo) <= 1, qPrintable(where));
            expected = QString::fromStdString(
                t.shown == Shown::Fixed ? fixedText(point.hi, U'.') : generalText(point.hi, U'.'));
        }

        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        QCOMPARE(f.XComboBox->ItemIndex(), 0);
        f.EditX->SetText(QString::fromStdString(point.operand));
        c.click(f.*t.button);
        QCOMPARE(c.boxes.messages, QStringList());
        QCOMPARE(c.boxes.errors, QStringList());
        QCOMPARE(f.EditX->text(), expected);
    }

    // Every row has its line in the help text, found by the row's name (its
    // caption for x without the operand), or is exempt with its reason; an
    // exempt row has indeed none.
    void everyRowHasItsHelpLine() {
        const QStringList help = TForm3::helpLines();
        for (const Transformation& row : transformationRows()) {
            const QString line = helpLineOf(row, help);
            const bool exempt = isExempt(kRowsWithoutHelpLine, row);
            QVERIFY2(!line.isEmpty() || exempt,
                     qPrintable(QStringLiteral("%1 has no line in the help text that explains "
                                               "\"%2\" (\" %2 = ...\"); add one, or its reason "
                                               "to kRowsWithoutHelpLine")
                                    .arg(QLatin1String(row.name), helpNameOf(row))));
            QVERIFY2(line.isEmpty() || !exempt,
                     qPrintable(QStringLiteral("%1 is exempt but explained by \"%2\"")
                                    .arg(QLatin1String(row.name), line)));
        }
        for (const Exemption& e : kRowsWithoutHelpLine) {
            QVERIFY2(rowNamed(e.button) != nullptr, qPrintable(nameOf(e.button)));
            QVERIFY2(!e.reason.empty(), qPrintable(nameOf(e.button)));
        }
    }

    // The names that the help text gives, as the rows give them.
    void helpNamesOfRows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        auto row = [](const char* button, const char* name, const char* line) {
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(name)
                                  << QString::fromLatin1(line);
        };
        row("ChSignXButton", "+/-", " +/-  = change sign of x or y");
        row("SqrXButton", "square", " square = raise x or y to the power 2");
        row("nFactXButton", "!", " !      = factorial of x or y");
        row("PiXButton", "pi", " pi    = 3.14 . . . .  ");
        row("InvNormXbutton", "prob", " - Probability (prob) = probability according ");
        row("SinXButton", "sin", "");
    }

    void helpNamesOfRows() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, line);
        const Transformation* row = rowNamed(button.toStdString());
        QVERIFY(row != nullptr);
        QCOMPARE(helpNameOf(*row), name);
        QCOMPARE(helpLineOf(*row, TForm3::helpLines()), line);
    }
};

QTEST_MAIN(TransformationRowsTest)
#include "transformation_rows_test.moc"
