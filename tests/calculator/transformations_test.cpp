// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The transformation frame, the elementary transformations (sign change,
// reciprocal, square, square root, pi) and the angle functions with their
// units, driven through the window's buttons.
#include "fixture.h"
#include "one_operand.h"

#include "numbers/number_text.h"

#include <QtTest>
#include <numbers>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

const char* const kNegativeRoot = "Cannot take the square root of a negative number";
const char* const kRenew =
    " Please renew the value in the X or Y data box and click the goniometric function needed";

} // namespace

class TransformationsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- The frame and the elementary transformations ----

    void elementary_data() {
        addClickColumn();
        // Square root: guarded.
        addClickRow("sqrt 4",
                    {.button = "SqrtXButton", .x = "4", .newX = "2", .action = "sqrt(x)"});
        addClickRow("sqrt y 9, x untouched", {.button = "SqrtXButton",
                                              .x = "5",
                                              .y = "9",
                                              .target = 'y',
                                              .newY = "3",
                                              .action = "sqrt(y)"});
        addClickRow("sqrt 0", {.button = "SqrtXButton", .x = "0", .action = "sqrt(x)"});
        addClickRow("sqrt -0",
                    {.button = "SqrtXButton", .x = "-0", .newX = "0", .action = "sqrt(x)"});
        addClickRow("sqrt -4 fails", {.button = "SqrtXButton",
                                      .x = "-4",
                                      .newX = "failed",
                                      .message = kNegativeRoot,
                                      .error = kFailedInTable,
                                      .action = "sqrt(x)",
                                      .workValue = -4.0});
        addClickRow("sqrt y -9 fails, x untouched", {.button = "SqrtXButton",
                                                     .x = "2",
                                                     .y = "-9",
                                                     .target = 'y',
                                                     .newY = "failed",
                                                     .message = kNegativeRoot,
                                                     .error = kFailedInTable,
                                                     .action = "sqrt(y)",
                                                     .workValue = -9.0});
        // A failed check: its message, no label, and still a step.
        addClickRow("sqrt of empty x",
                    {.button = "SqrtXButton", .x = "", .message = kNotX, .action = ""});
        addClickRow("sqrt of empty x after a unit change",
                    {.button = "SqrtXButton", .unit = 1, .message = kNotX, .action = "degree"});
        addClickRow("reciprocal of abc", {.button = "InvertXButton",
                                          .x = "abc",
                                          .message = kNotX,
                                          .error = "'abc' is not a valid floating point value.",
                                          .action = ""});
        addClickRow("reciprocal of two separators",
                    {.button = "InvertXButton",
                     .x = "1.2.3",
                     .message = kNotX,
                     .error = "'1.2.3' is not a valid floating point value.",
                     .action = ""});
        // The target is y: x holds a number, but y is checked.
        addClickRow(
            "reciprocal of empty y",
            {.button = "InvertXButton", .x = "2", .target = 'y', .message = kNotY, .action = ""});
        addClickRow("square of empty y in grad", {.button = "SqrXButton",
                                                  .x = "2",
                                                  .target = 'y',
                                                  .unit = 2,
                                                  .message = kNotY,
                                                  .action = "grad"});
        // Reciprocal: unguarded.
        addClickRow(
            "reciprocal 3",
            {.button = "InvertXButton", .x = "3", .newX = "0.333333333333333", .action = "1/x"});
        addClickRow("reciprocal y 4", {.button = "InvertXButton",
                                       .x = "2",
                                       .y = "4",
                                       .target = 'y',
                                       .newY = "0.25",
                                       .action = "1/y"});
        addClickRow("reciprocal 0", {.button = "InvertXButton",
                                     .x = "0",
                                     .error = "Floating point division by zero.",
                                     .steps = 0,
                                     .workValue = 0.0});
        addClickRow("reciprocal -0", {.button = "InvertXButton",
                                      .x = "-0",
                                      .error = "Floating point division by zero.",
                                      .steps = 0});
        addClickRow("reciprocal of a denormal", {.button = "InvertXButton",
                                                 .x = "4.9E-324",
                                                 .error = kOverflow,
                                                 .steps = 0,
                                                 .workValue = 4.9E-324});
        addClickRow("reciprocal 1E-308",
                    {.button = "InvertXButton", .x = "1E-308", .newX = "1E308", .action = "1/x"});
        // Square: unguarded, the product rounded to double.
        addClickRow("square 3", {.button = "SqrXButton", .x = "3", .newX = "9", .action = "x^2"});
        addClickRow("square y -1.5", {.button = "SqrXButton",
                                      .x = "2",
                                      .y = "-1.5",
                                      .target = 'y',
                                      .newY = "2.25",
                                      .action = "y^2"});
        addClickRow("square 1E200", {.button = "SqrXButton",
                                     .x = "1E200",
                                     .error = kOverflow,
                                     .steps = 0,
                                     .workValue = 1E200});
        addClickRow("square 1E-200",
                    {.button = "SqrXButton", .x = "1E-200", .newX = "0", .action = "x^2"});
        // Sign change: no check, no guard.
        addClickRow("sign 2.5",
                    {.button = "ChSignXButton", .x = "2.5", .newX = "-2.5", .action = "-x"});
        addClickRow("sign 0", {.button = "ChSignXButton", .x = "0", .newX = "0", .action = "-x"});
        addClickRow("sign y 7, x empty", {.button = "ChSignXButton",
                                          .y = "7",
                                          .target = 'y',
                                          .newY = "-7",
                                          .action = "-y",
                                          .workValue = -7.0});
        addClickRow("sign y 7, x a number", {.button = "ChSignXButton",
                                             .x = "3",
                                             .y = "7",
                                             .target = 'y',
                                             .newY = "-7",
                                             .action = "-y"});
        addClickRow("sign y 7, x no number", {.button = "ChSignXButton",
                                              .x = "abc",
                                              .y = "7",
                                              .target = 'y',
                                              .newY = "-7",
                                              .error = "'abc' is not a valid floating point value.",
                                              .action = "-y"});
        addClickRow("sign of abc", {.button = "ChSignXButton",
                                    .x = "abc",
                                    .error = "'abc' is not a valid floating point value.",
                                    .steps = 0});
        addClickRow("sign of empty y", {.button = "ChSignXButton",
                                        .x = "1",
                                        .target = 'y',
                                        .error = "'' is not a valid floating point value.",
                                        .steps = 0});
        addClickRow("sign of 1E400",
                    {.button = "ChSignXButton", .x = "1E400", .error = kOverflow, .steps = 0});
        // Pi: no operand at all.
        addClickRow("pi into empty x", {.button = "PiXButton",
                                        .newX = "3.14159265358979",
                                        .action = "x=pi",
                                        .workValue = 3.14159265358979});
        addClickRow("pi into empty y, x empty", {.button = "PiXButton",
                                                 .target = 'y',
                                                 .newY = "3.14159265358979",
                                                 .action = "y=pi",
                                                 .workValue = 3.14159265358979});
        addClickRow(
            "pi over abc",
            {.button = "PiXButton", .x = "abc", .newX = "3.14159265358979", .action = "x=pi"});
    }

    void elementary() { runClick(); }

    // The square root writes "failed"; the next square root then fails the
    // check of x, logs a step without a label and disables the x buttons.
    void failedSquareRootFailsTheNextCheck() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("-4"));
        f.EditY->SetText(QStringLiteral("6"));
        c.click(f.SqrtXButton);
        QCOMPARE(f.EditX->text(), QStringLiteral("failed"));
        QCOMPARE(c.boxes.messages, QStringList{kNegativeRoot});
        QCOMPARE(c.boxes.errors, QStringList{kFailedInTable});
        QCOMPARE(c.unit.StepCount, 1);
        // The column is counted and labelled; the fault stopped it at x.
        QCOMPARE(c.column(1), (QStringList{"     1", "", "", "sqrt(x)", ""}));
        // "failed" is a usable text: the button stays available.
        QVERIFY(f.SqrtXButton->isEnabled());
        QVERIFY(f.LogXButton->isEnabled());

        c.boxes.clear();
        c.click(f.SqrtXButton);
        QCOMPARE(c.boxes.messages, QStringList{kNotX});
        QCOMPARE(c.boxes.errors, QStringList{kFailedInTable});
        QCOMPARE(f.EditX->text(), QStringLiteral("failed"));
        QCOMPARE(c.unit.StepCount, 2);
        QCOMPARE(c.cell(2, 3), QString());
        QVERIFY(c.unit.WorkValue == -4.0);
        QVERIFY(!f.SqrtXButton->isEnabled());
        QVERIFY(!f.LogXButton->isEnabled());
    }

    // Pi stores the value of the text it shows, not the full constant, and
    // touches nothing but the target.
    void piStoresTheValueOfItsText() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.RadioButton2);
        QVERIFY(f.PiXButton->isEnabled()); // never disabled, even in elementary mode
        c.click(f.PiXButton);
        QCOMPARE(f.EditY->text(), QStringLiteral("3.14159265358979"));
        QCOMPARE(f.EditX->text(), QString());
        QVERIFY(c.boxes.messages.isEmpty());
        QVERIFY(c.unit.WorkValue == 3.14159265358979); // exactly
        QVERIFY(c.unit.WorkValue != std::numbers::pi);
        QCOMPARE(c.column(1), (QStringList{"     1", "", "3.14159265358979", "y=pi", ""}));
    }

    // ---- Every row of the transformation table ----

    void everyTransformation_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("targetY");
        for (std::size_t i = 0; i < std::size(transformationRows()); ++i)
            for (bool targetY : {false, true})
                QTest::addRow("%s on %s", transformationRows()[i].name, targetY ? "y" : "x")
                    << static_cast<int>(i) << targetY;
    }

    // 0.5, which every transformation takes, for each entry target: one
    // step with the row's label for that target, a new number in the
    // target's box, the other box as it was, no message; WorkValue keeps a
    // stored result, and a step of an angle function marks it used.
    void everyTransformation() {
        QFETCH(int, index);
        QFETCH(bool, targetY);
        const Transformation& row = transformationRows()[static_cast<std::size_t>(index)];
        const Operand target = targetY ? Operand::Y : Operand::X;
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        if (targetY)
            c.click(f.RadioButton2);
        TEdit* box = targetY ? f.EditY : f.EditX;
        TEdit* other = targetY ? f.EditX : f.EditY;
        box->SetText(QStringLiteral("0.5"));
        other->SetText(QStringLiteral("7"));
        c.click(f.*row.button);
        QCOMPARE(c.boxes.messages, QStringList());
        QCOMPARE(c.boxes.errors, QStringList());
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.cell(1, 3), tableText(row.label(target)));
        QCOMPARE(other->text(), QStringLiteral("7"));
        QVERIFY(box->text() != QStringLiteral("0.5"));
        (void)c.unit.StringToFloat(box->text()); // a number: a fault would end the test
        if (row.shown == Shown::Stored)
            QCOMPARE(box->text(), c.unit.FloatToText(c.unit.WorkValue));
        else // the operand that the check stored, or nothing at all
            QCOMPARE(c.unit.WorkValue, row.reading == Reading::Checked ? 0.5 : 0.0);
        QCOMPARE(c.unit.GonioUsed, row.setsGonioUsed);
    }

    // An operand that is no number, as the row reads it: the check's
    // message and a step without a label (which stops at x); the conversion
    // fault of StringToFloat and nothing else; "not a valid real" and
    // nothing else; or, with no operand at all, the step as usual.
    void everyTransformationOfNoNumber() {
        for (const Transformation& row : transformationRows()) {
            Calculator c;
            TForm1& f = c.form();
            c.click(f.ScRadioButton);
            f.EditX->SetText(QStringLiteral("1.2.3"));
            c.click(f.*row.button);
            QStringList messages;
            QStringList errors;
            int steps = 0;
            QString text = QStringLiteral("1.2.3");
            switch (row.reading) {
            case Reading::Checked: // the step's AdjustTable stops at x
                messages << kNotX;
                errors << QStringLiteral("'1.2.3' is not a valid floating point value.");
                steps = 1;
                break;
            case Reading::Unchecked:
                errors << QStringLiteral("'1.2.3' is not a valid floating point value.");
                break;
            case Reading::ValidReal:
                messages << QStringLiteral("The value of X is not a valid real");
                break;
            case Reading::None:
                steps = 1;
                text = f.EditX->text();
                break;
            }
            QVERIFY2(c.boxes.messages == messages, row.name);
            QVERIFY2(c.boxes.errors == errors, row.name);
            QVERIFY2(c.unit.StepCount == steps, row.name);
            QVERIFY2(f.EditX->text() == text, row.name);
            if (row.reading != Reading::None)
                QVERIFY2(c.cell(1, 3).isEmpty(), row.name);
        }
    }

    // The result depends on the angle unit exactly where the row says it
    // uses it: 0.5 in radian and in degree.
    void angleUnitOnlyWhereUsed() {
        for (const Transformation& row : transformationRows()) {
            QStringList shown;
            for (int unit : {0, 1}) {
                Calculator c;
                TForm1& f = c.form();
                c.click(f.ScRadioButton);
                f.XComboBox->setCurrentIndex(unit);
                f.EditX->SetText(QStringLiteral("0.5"));
                c.click(f.*row.button);
                shown << f.EditX->text();
            }
            QVERIFY2((shown[0] != shown[1]) == (row.angle != AngleUnit::None),
                     qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + shown.join(' ')));
        }
    }

    // ---- Angle functions ----

    void angleFunctions_data() {
        addClickColumn();
        auto row = [](const char* name, const char* button, int unit, const char* x,
                      const char* shown, const char* action) {
            addClickRow(name, {.button = button,
                               .x = x,
                               .unit = unit,
                               .newX = shown,
                               .action = action,
                               .gonioUsed = true});
        };
        row("radian sin 0", "SinXButton", 0, "0", "0", "sin(x)");
        row("radian cos 0", "CosXButton", 0, "0", "1", "cos(x)");
        row("radian tan 0", "TanXButton", 0, "0", "0", "tan(x)");
        row("radian arctan 1", "ArcTanXButton", 0, "1", "0.785398163397448", "arctan(x)");
        row("radian arcsin -1", "ArcSinXButton", 0, "-1", "-1.5707963267949", "arcsin(x)");
        row("radian arcsin 1", "ArcSinXButton", 0, "1", "1.5707963267949", "arcsin(x)");
        row("radian arccos 1", "ArcCosXButton", 0, "1", "0", "arccos(x)");
        row("radian arccos -1", "ArcCosXButton", 0, "-1", "3.14159265358979", "arccos(x)");
        row("radian sin 90", "SinXButton", 0, "90", "0.893996663600558", "sin(x)");
        row("degree sin 30", "SinXButton", 1, "30", "0.5", "sin(x)");
        row("degree sin 90", "SinXButton", 1, "90", "1", "sin(x)");
        row("degree cos 60", "CosXButton", 1, "60", "0.5", "cos(x)");
        row("degree tan 45", "TanXButton", 1, "45", "1", "tan(x)");
        row("degree arcsin 1", "ArcSinXButton", 1, "1", "90", "arcsin(x)");
        row("degree arcsin -1", "ArcSinXButton", 1, "-1", "-90", "arcsin(x)");
        row("degree arcsin 0.5", "ArcSinXButton", 1, "0.5", "30", "arcsin(x)");
        row("degree arctan 1", "ArcTanXButton", 1, "1", "45", "arctan(x)");
        row("degree arccos -1", "ArcCosXButton", 1, "-1", "180", "arccos(x)");
        row("degree arccos 0.5", "ArcCosXButton", 1, "0.5", "60", "arccos(x)");
        row("grad sin 100", "SinXButton", 2, "100", "1", "sin(x)");
        row("grad cos 200", "CosXButton", 2, "200", "-1", "cos(x)");
        row("grad arcsin 1", "ArcSinXButton", 2, "1", "100", "arcsin(x)");
        row("grad arctan 1", "ArcTanXButton", 2, "1", "50", "arctan(x)");
        row("grad arccos -1", "ArcCosXButton", 2, "-1", "200", "arccos(x)");
        // Arguments of 2^63 radians and more: sine and cosine give 0.
        row("sin 1E19", "SinXButton", 0, "1E19", "0", "sin(x)");
        row("cos 1E19", "CosXButton", 0, "1E19", "0", "cos(x)");
        row("sin 2^63", "SinXButton", 0, "9223372036854775808", "0", "sin(x)");
        row("sin just below 2^63", "SinXButton", 0, "9223372036854774784", "0.989155581390811",
            "sin(x)");
        row("tan just below 2^63", "TanXButton", 0, "9223372036854774784", "-6.73483705532097",
            "tan(x)");
        row("degree sin 1E21", "SinXButton", 1, "1E21", "0", "sin(x)");

        // The tangent beyond 2^63: a fault; nothing logged, flag unchanged.
        auto fault = [](const char* name, int unit, const char* x, const char* action) {
            addClickRow(name, {.button = "TanXButton",
                               .x = x,
                               .unit = unit,
                               .error = kInvalid,
                               .action = action,
                               .steps = 0,
                               .gonioUsed = false});
        };
        fault("tan 1E19", 0, "1E19", "");
        fault("tan 2^63", 0, "9223372036854775808", "");
        fault("degree tan 1E21", 1, "1E21", "degree");

        // Arc sine and cosine outside [-1, 1]: the range message only.
        auto range = [](const char* name, const char* button, char target, const char* x,
                        const char* y, const char* message, int unit, const char* action) {
            addClickRow(name, {.button = button,
                               .x = x,
                               .y = y,
                               .target = target,
                               .unit = unit,
                               .message = message,
                               .action = action,
                               .steps = 0,
                               .gonioUsed = false});
        };
        range("arcsin 1.0000001", "ArcSinXButton", 'x', "1.0000001", "",
              "The arcsin(x) function needs an x value between -1 and +1", 0, "");
        range("arccos 1.0000001", "ArcCosXButton", 'x', "1.0000001", "",
              "The arccos(x) function needs an x value between -1 and +1", 0, "");
        range("arcsin -1.0000001", "ArcSinXButton", 'x', "-1.0000001", "",
              "The arcsin(x) function needs an x value between -1 and +1", 1, "degree");
        range("arccos -1.0000001", "ArcCosXButton", 'x', "-1.0000001", "",
              "The arccos(x) function needs an x value between -1 and +1", 2, "grad");
        range("arcsin y 1.0000001", "ArcSinXButton", 'y', "0.5", "1.0000001",
              "The arcsin(y) function needs a y value between -1 and +1", 0, "");
        range("arccos y 2", "ArcCosXButton", 'y', "0.5", "2",
              "The arccos(y) function needs a y value between -1 and +1", 0, "");

        // A failed check logs a step without a label and still sets the flag.
        auto unchecked = [](const char* name, const char* button, char target, const char* x,
                            int unit, const char* message, const char* error, const char* action) {
            addClickRow(name, {.button = button,
                               .x = x,
                               .target = target,
                               .unit = unit,
                               .message = message,
                               .error = error,
                               .action = action,
                               .gonioUsed = true});
        };
        unchecked("sin of empty x", "SinXButton", 'x', "", 0, kNotX, nullptr, "");
        unchecked("cos of empty x in degree", "CosXButton", 'x', "", 1, kNotX, nullptr, "degree");
        unchecked("tan of empty y", "TanXButton", 'y', "1", 0, kNotY, nullptr, "");
        unchecked("arcsin of empty x", "ArcSinXButton", 'x', "", 2, kNotX, nullptr, "grad");
        unchecked("arccos of abc", "ArcCosXButton", 'x', "abc", 0, kNotX,
                  "'abc' is not a valid floating point value.", "");
        unchecked("arctan of empty y in degree", "ArcTanXButton", 'y', "1", 1, kNotY, nullptr,
                  "degree");

        // The y labels; x stays as it is.
        auto onY = [](const char* name, const char* button, int unit, const char* y,
                      const char* shown, const char* action) {
            addClickRow(name, {.button = button,
                               .x = "7",
                               .y = y,
                               .target = 'y',
                               .unit = unit,
                               .newY = shown,
                               .action = action,
                               .gonioUsed = true});
        };
        onY("y sin 30 degree", "SinXButton", 1, "30", "0.5", "sin(y)");
        onY("y cos 0", "CosXButton", 0, "0", "1", "cos(y)");
        onY("y tan 50 grad", "TanXButton", 2, "50", "1", "tan(y)");
        onY("y arcsin 1 degree", "ArcSinXButton", 1, "1", "90", "arcsin(y)");
        onY("y arccos -1 grad", "ArcCosXButton", 2, "-1", "200", "arccos(y)");
        onY("y arctan 1", "ArcTanXButton", 0, "1", "0.785398163397448", "arctan(y)");
    }

    void angleFunctions() { runClick(); }

    // Results that are rounding residues of an exact 0 or of a pole: only
    // their order of magnitude is fixed. Also compared with the function of
    // the converted argument worked out independently in 300-bit arithmetic.
    void residuesAtZerosAndPoles_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("x");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("reference");
        QTest::newRow("cos 90 degree")
            << "CosXButton" << 1 << "90" << 1e-17 << 1e-16 << 6.123233995736766e-17;
        QTest::newRow("cos 100 grad")
            << "CosXButton" << 2 << "100" << 1e-17 << 1e-16 << 6.123233995736766e-17;
        QTest::newRow("sin 180 degree")
            << "SinXButton" << 1 << "180" << 1e-16 << 1e-15 << 1.2246467991473532e-16;
        QTest::newRow("sin 200 grad")
            << "SinXButton" << 2 << "200" << 1e-16 << 1e-15 << 1.2246467991473532e-16;
        QTest::newRow("tan 90 degree")
            << "TanXButton" << 1 << "90" << 1e16 << 1e17 << 1.633123935319537e16;
        QTest::newRow("tan -90 degree")
            << "TanXButton" << 1 << "-90" << 1e16 << 1e17 << -1.633123935319537e16;
        QTest::newRow("tan 270 degree")
            << "TanXButton" << 1 << "270" << 1e15 << 1e16 << 5443746451065123.0;
        QTest::newRow("tan 450 degree")
            << "TanXButton" << 1 << "450" << 1e15 << 1e16 << 3266247870639074.0;
        QTest::newRow("tan 100 grad")
            << "TanXButton" << 2 << "100" << 1e16 << 1e17 << 1.633123935319537e16;
        QTest::newRow("tan 300 grad")
            << "TanXButton" << 2 << "300" << 1e15 << 1e16 << 5443746451065123.0;
    }

    void residuesAtZerosAndPoles() {
        QFETCH(QString, button);
        QFETCH(int, unit);
        QFETCH(QString, x);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, reference);
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.XComboBox->setCurrentIndex(unit);
        f.EditX->SetText(x);
        c.click(f.findChild<TButton*>(button));
        QVERIFY(c.boxes.messages.isEmpty());
        QVERIFY(c.boxes.errors.isEmpty());
        QCOMPARE(c.unit.StepCount, 1);
        const double shown = c.unit.StringToFloat(f.EditX->text());
        QVERIFY2(std::fabs(shown) >= low && std::fabs(shown) < high, qPrintable(f.EditX->text()));
        QCOMPARE(f.EditX->text(), QString::fromStdString(generalText(reference, U'.')));
    }

    // The reminder after a change of unit: only when an angle function has
    // logged a step since the last change, and only once. Every
    // transformation of 0.5 as its row says; then the sine does and the
    // hyperbolic sine does not, as the calculator has it, and the cases
    // where a step fails or logs nothing.
    void renewMessage_data() {
        QTest::addColumn<QString>("button"); // empty: no click before the change
        QTest::addColumn<QString>("x");
        QTest::addColumn<bool>("reminds");
        QTest::newRow("nothing before") << ""
                                        << "0.5" << false;
        for (const Transformation& row : transformationRows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << "0.5" << row.setsGonioUsed;
        QTest::newRow("sin as named") << "SinXButton"
                                      << "0.5" << true;
        QTest::newRow("arccos as named") << "ArcCosXButton"
                                         << "0.5" << true;
        QTest::newRow("sinh as named") << "SinhXButton"
                                       << "0.5" << false;
        QTest::newRow("sin, failed check") << "SinXButton"
                                           << "" << true;
        QTest::newRow("arcsin, failed check") << "ArcSinXButton"
                                              << "" << true;
        QTest::newRow("arcsin out of range") << "ArcSinXButton"
                                             << "2" << false;
        QTest::newRow("arccos out of range") << "ArcCosXButton"
                                             << "-2" << false;
        QTest::newRow("tan fault") << "TanXButton"
                                   << "1E19" << false;
    }

    void renewMessage() {
        QFETCH(QString, button);
        QFETCH(QString, x);
        QFETCH(bool, reminds);
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(x);
        if (!button.isEmpty())
            c.click(f.findChild<TButton*>(button));
        QCOMPARE(c.unit.GonioUsed, reminds);
        c.boxes.clear();
        f.XComboBox->setCurrentIndex(1);
        QCOMPARE(c.boxes.messages, reminds ? QStringList{kRenew} : QStringList{});
        QVERIFY(!c.unit.GonioUsed);
        // A second change right after: nothing to remind of.
        c.boxes.clear();
        f.XComboBox->setCurrentIndex(2);
        QVERIFY(c.boxes.messages.isEmpty());
        f.XComboBox->setCurrentIndex(0);
        QVERIFY(c.boxes.messages.isEmpty());
    }

    // The unit's name waits in the Action cell of the coming column: a step
    // with a label replaces it, a step without one shows it.
    void unitNameWaitsForTheNextStep() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("30"));
        f.XComboBox->setCurrentIndex(1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("degree"));
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(f.Table->colCount(), 2);
        c.click(f.SinXButton);
        QCOMPARE(f.EditX->text(), QStringLiteral("0.5"));
        QCOMPARE(c.column(1), (QStringList{"     1", "0.5", "", "sin(x)", ""}));

        f.XComboBox->setCurrentIndex(2);
        QCOMPARE(c.boxes.messages, QStringList{kRenew});
        QCOMPARE(c.cell(2, 3), QStringLiteral("grad"));
        f.XComboBox->setCurrentIndex(0);
        QCOMPARE(c.cell(2, 3), QStringLiteral("radian"));
        QCOMPARE(f.Table->colCount(), 2);
        f.XComboBox->setCurrentIndex(1);
        c.boxes.clear();
        c.click(f.ElRadioButton);    // the focus off the buttons that x turns off
        f.EditX->SetText(QString()); // turns the x buttons off; a mode switch brings them back
        c.click(f.ScRadioButton);
        c.click(f.CosXButton); // fails its check: the step shows the unit
        QCOMPARE(c.boxes.messages, QStringList{kNotX});
        QCOMPARE(c.column(2), (QStringList{"     2", "", "", "degree", ""}));
        QVERIFY(c.unit.GonioUsed);
        // The failed check turned off its own button; the focus moved on
        // past y, and x stays the entry target.
        QVERIFY(f.focusWidget() != f.EditY && f.focusWidget()->isEnabled());
        QVERIFY(f.RadioButton1->isChecked());
        // The values stay as they are: a change of unit converts nothing.
        c.click(f.EditX);
        f.EditX->SetText(QStringLiteral("1"));
        c.click(f.ArcSinXButton);
        QCOMPARE(f.EditX->text(), QStringLiteral("90"));
        f.XComboBox->setCurrentIndex(0);
        QCOMPARE(f.EditX->text(), QStringLiteral("90"));
    }

    // A unit text edited to no item's name: the angle is taken in radians,
    // and the Action cell names the unit used, "radian".
    void editedUnitTextCountsAsNoUnit() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("90"));
        f.XComboBox->setCurrentIndex(2); // from grad to no item
        QCOMPARE(c.cell(1, 3), QStringLiteral("grad"));
        c.focus(f.XComboBox);
        f.XComboBox->lineEdit()->selectAll();
        QTest::keyClicks(f.XComboBox->lineEdit(), QStringLiteral("degrees"));
        QCOMPARE(f.XComboBox->currentText(), QStringLiteral("degrees"));
        QCOMPARE(f.XComboBox->ItemIndex(), -1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("radian"));
        c.click(f.SinXButton);
        QCOMPARE(f.EditX->text(), QStringLiteral("0.893996663600558"));
        c.click(f.ArcTanXButton);
        QCOMPARE(f.EditX->text(), QStringLiteral("0.72948842316368"));
    }

    // Every transformation that the reference table of angle functions
    // holds, in every unit, through the window, against values worked out
    // in 320-bit arithmetic: the text shown must be the text of the
    // correctly rounded result. Every function of the table has its
    // transformation.
    void matchesHighPrecisionReference() {
        const auto rows = readTable(VANTOREL_TRIG_REFERENCE);
        const std::set<std::string> functions = functionsOf(rows);
        QStringList problems;
        std::set<std::string> swept;
        int total = 0;
        for (int unit = 0; unit < 3; ++unit) {
            Calculator c;
            c.click(c->ScRadioButton);
            c->XComboBox->setCurrentIndex(unit);
            for (const Transformation& row : transformationRows()) {
                const std::string name = referenceName(row, reference::kTrig);
                if (name.empty())
                    continue;
                const auto tally = sweepFunction(c, rows, name.c_str(), row.name, unit);
                QVERIFY2(tally.cases > 200, row.name);
                swept.insert(name);
                total += tally.cases;
                // Every text is that of the correctly rounded result: a
                // result may be an ulp off only where that changes no digit.
                problems << tally.faults << tally.differences;
            }
        }
        QVERIFY(swept == functions);
        QVERIFY(total > 5000);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TransformationsTest)
#include "transformations_test.moc"
