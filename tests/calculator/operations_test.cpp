// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-operand operations, the moves between x, y, z and s, and the
// clearing buttons, driven through the window as a user drives them; and
// the power checked against a correctly rounded reference table.
#include "fixture.h"

#include "numbers/extended_math.h"
#include "numbers/faults.h"

#include "common/reference_table.h"
#include "common/ulps.h"

#include <QtTest>
#include <cfenv>
#include <cstdint>
#include <map>
#include <string>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::widgetsOf;

namespace {

// The error box text is compared whole, quotes included, wherever a test lets the table meet "abc"
// in a box.
const QString kConversionAbc = QStringLiteral("'abc' is not a valid floating point value.");

// Maps the operation sign from a data row to its button. A sign outside the five ends the run in
// qFatal, so a mistyped row cannot turn into a click on a null button, and no return is needed
// after it.
TButton* operationButton(TForm1& f, const QString& op) {
    if (op == QLatin1String("+"))
        return f.PlusButton;
    if (op == QLatin1String("-"))
        return f.MinusButton;
    if (op == QLatin1String("*"))
        return f.MultiplyButton;
    if (op == QLatin1String("/"))
        return f.DivideButton;
    if (op == QLatin1String("^"))
        return f.XtoPowerYButton;
    qFatal("no operation %s", qPrintable(op));
}

// Builds the label that the step's column shows for an operation: "+" gives "x+y".
QString labelOf(const QString& op) {
    return QStringLiteral("x") + op + QStringLiteral("y");
}

// The five cells of one table column from top to bottom: step number, x, y, action, z. The number
// follows five spaces, so step 3 starts with "     3", and the cells must match the column text
// for text.
QStringList stepColumn(int n, const QString& x, const QString& y, const QString& action,
                       const QString& z) {
    return {QStringLiteral("     %1").arg(n), x, y, action, z};
}

// True when all three are on. Its negation therefore proves just that one of them is off; tests
// that need more check the buttons one by one.
bool zButtonsOn(TForm1& f) {
    return f.MoveToXButton->isEnabled() && f.MoveToYButton->isEnabled() &&
           f.MoveToStorButton->isEnabled();
}

// Types x and y into their boxes and clicks "x + y": the exit rules log
// "-> x" and "-> y" before the sum, so the sum is step 3.
void typedSum(Calculator& c, const QString& x, const QString& y) {
    c.type(c->EditX, x);
    c.type(c->EditY, y);
    // The click takes the user out of EditY, which logs "-> y" first. Callers can rely on three
    // logged steps, so their own next click is step 4. Tests that use SetText instead log no such
    // steps, and their first operation is step 1.
    c.click(c->PlusButton);
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from the one with the same name plus
// "_data". The slots that drive the window each build their own Calculator, so step counts, boxes
// and texts do not carry over between tests or rows.
class OperationsTest : public QObject {
    Q_OBJECT

private slots:
    void sumTypedByTheUser() {
        Calculator c;
        TForm1& f = c.form();
        QVERIFY(!zButtonsOn(f));
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5"));
        QCOMPARE(c.unit.WorkValue, 5.0);
        QCOMPARE(c.unit.StepCount, 3);
        // The y cell is empty because the step is logged on leaving x, before y is typed; likewise
        // z stays empty until step 3.
        QCOMPARE(c.column(1), stepColumn(1, "2", "", "-> x", ""));
        QCOMPARE(c.column(2), stepColumn(2, "2", "3", "-> y", ""));
        QCOMPARE(c.column(3), stepColumn(3, "2", "3", "x+y", "5"));
        QVERIFY(zButtonsOn(f));
        // A sum fills z but not s, so the buttons that recall s stay off until something is
        // stored.
        QVERIFY(!f.StoToXbutton->isEnabled());
        QVERIFY(!f.StoToYbutton->isEnabled());
        QVERIFY(c.boxes.messages.isEmpty());
        QVERIFY(c.boxes.errors.isEmpty());
    }

    // Each row: operands, operation, and either the result with the cells
    // that the step's column shows (x, y, z; the operand texts and z when
    // not given) or the text of the error box.
    void operation_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("z");
        // An empty list stands for the plain case {x, y, z}; rows give the cells where the table
        // writes a number differently from the box.
        QTest::addColumn<QStringList>("cells");
        // Empty for rows that must succeed; operation() chooses its branch by this column.
        QTest::addColumn<QString>("fault");
        auto result = [](const char* name, const char* x, const char* y, const char* op,
                         const char* z, const QStringList& cells = {}) {
            QTest::newRow(name) << x << y << op << z << cells << QString();
        };
        const QString zeroDivide = QStringLiteral("Floating point division by zero.");
        const QString invalid = QStringLiteral("Invalid floating point operation.");
        const QString overflow = QStringLiteral("Floating point overflow.");
        auto fault = [](const char* name, const char* x, const char* y, const char* op,
                        const QString& message) {
            QTest::newRow(name) << x << y << op << QString() << QStringList{} << message;
        };
        result("2 + 3", "2", "3", "+", "5");
        result("1 / 3", "1", "3", "/", "0.333333333333333");
        // Fifteen significant digits are shown, the last one rounded: 0.6666... ends in 7.
        result("2 / 3", "2", "3", "/", "0.666666666666667");
        // In doubles the sum is 0.30000000000000004; rounded to fifteen digits it shows as 0.3.
        result("0.1 + 0.2", "0.1", "0.2", "+", "0.3");
        // The root is 1.41421356237309505, in fifteen digits 1.41421356237310, and the trailing
        // zero is dropped.
        result("2 ^ 0.5", "2", "0.5", "^", "1.4142135623731");
        result("2 ^ 10", "2", "10", "^", "1024");
        result("10 ^ -2", "10", "-2", "^", "0.01");
        result("3 ^ 5", "3", "5", "^", "243");
        // A zero operand is written in the table as "0.000E+000", not as typed, so the cells must
        // be given.
        result("x ^ 0", "7", "0", "^", "1", {"7", "0.000E+000", "1"});
        result("7 - 10", "7", "10", "-", "-3");
        // The comma is read as a decimal point, 1.5 * 4 = 6, while the cell keeps the text "1,5".
        result("1,5 * 4", "1,5", "4", "*", "6");
        result("spaces and 2E3 kept in the cells", "  2E3 ", "1", "+", "2001");
        // In IEEE arithmetic -0 - 0 is -0; neither the result box nor the cells show the sign.
        result("-0 - 0 shows 0", "-0", "0", "-", "0", {"0.000E+000", "0.000E+000", "0.000E+000"});
        result(". reads as 0", ".", "2", "+", "2", {"0.000E+000", "2", "2"});
        // The product 1E-400 is below the smallest double, about 4.9E-324. Underflow gives 0 and
        // raises no fault, unlike overflow.
        result("1E-200 * 1E-200", "1E-200", "1E-200", "*", "0",
               {"1.000E-200", "1.000E-200", "0.000E+000"});
        // The result box shows 1E30 while the table writes the same value as 1.000E+030; the two
        // use different formats.
        result("1E15 * 1E15", "1E15", "1E15", "*", "1E30",
               {"1.000E+015", "1.000E+015", "1.000E+030"});
        result("10 ^ -400 underflows", "10", "-400", "^", "0", {"10", "-400", "0.000E+000"});
        // 0.5 ^ 1E6 is about 1E-301030. The operand cell keeps "1E6" as typed, whereas 1E15 above
        // is rewritten in exponent form.
        result("0.5 ^ 1E6 below the extended range", "0.5", "1E6", "^", "0",
               {"0.5", "1E6", "0.000E+000"});
        result("-2.5 * -4", "-2.5", "-4", "*", "10");
        fault("5 / 0", "5", "0", "/", zeroDivide);
        fault("5 / -0", "5", "-0", "/", zeroDivide);
        // A zero base is a division by zero whatever the exponent here: 0 ^ 2 does not give 0, and
        // 0 ^ 0 does not give 1, although 7 ^ 0 does.
        fault("0 ^ 2", "0", "2", "^", zeroDivide);
        fault("0 ^ 0", "0", "0", "^", zeroDivide);
        fault("0 ^ -1", "0", "-1", "^", zeroDivide);
        fault("-0 ^ 2", "-0", "2", "^", zeroDivide);
        // 1E-400 passes the operand check as 0 and so meets the rule for a zero base. At the other
        // end of the range, 1E400 is refused as an operand, as failedCheckWritesNothing_data()
        // shows.
        fault("1E-400 (read as 0) ^ 2", "1E-400", "2", "^", zeroDivide);
        // Zero over zero is an invalid operation, not a division by zero, as in IEEE arithmetic.
        fault("0 / 0", "0", "0", "/", invalid);
        // A negative base is invalid even with a whole exponent: (-2) ^ 2 does not give 4, nor
        // (-1) ^ 0 give 1.
        fault("(-2) ^ 2", "-2", "2", "^", invalid);
        fault("(-8) ^ 0.5", "-8", "0.5", "^", invalid);
        fault("(-1) ^ 0", "-1", "0", "^", invalid);
        // Both operands are valid doubles, but 2E308 exceeds the largest one, about 1.8E308.
        fault("1E308 + 1E308", "1E308", "1E308", "+", overflow);
        fault("-1E308 - 1E308", "-1E308", "1E308", "-", overflow);
        fault("1E200 * 1E200", "1E200", "1E200", "*", overflow);
        fault("1E300 / 1E-300", "1E300", "1E-300", "/", overflow);
        fault("10 ^ 400", "10", "400", "^", overflow);
        // About 1E301030, the counterpart of the 0.5 ^ 1E6 row: too large is a fault where too
        // small is 0.
        fault("2 ^ 1E6 beyond the extended range", "2", "1E6", "^", overflow);
    }

    void operation() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, op);
        QFETCH(QString, z);
        QFETCH(QStringList, cells);
        QFETCH(QString, fault);
        Calculator c;
        TForm1& f = c.form();
        // Gives the fault branch a known z, so it can prove that a failed operation leaves the old
        // result in place.
        f.ResultMemo->SetText(QStringLiteral("42")); // an earlier result
        f.EditX->SetText(x);
        f.EditY->SetText(y);
        // Read before the click, as the value that WorkValue must hold if the operation faults
        // after its operands were checked.
        const double yValue = c.unit.StringToFloat(y);
        c.click(operationButton(f, op));
        // Faults of the arithmetic appear in the error boxes; the message boxes belong to operands
        // that fail their check, so they stay empty for these rows.
        QVERIFY(c.boxes.messages.isEmpty());

        if (fault.isEmpty()) {
            QVERIFY2(c.boxes.errors.isEmpty(), qPrintable(c.boxes.errors.join(';')));
            QCOMPARE(f.ResultMemo->text(), z);
            QCOMPARE(c.unit.StepCount, 1);
            // Rows without cells of their own expect the operand texts exactly as set, spaces
            // included, and z as the result box shows it.
            if (cells.isEmpty())
                cells = QStringList{x, y, z};
            QCOMPARE(c.column(1), stepColumn(1, cells[0], cells[1], labelOf(op), cells[2]));
            QVERIFY(zButtonsOn(f));
            return;
        }

        QCOMPARE(c.boxes.errors, QStringList{fault});
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        QCOMPARE(c.unit.WorkValue, yValue); // what the operand check stored last
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(c.column(1), QStringList(5, QString())); // no label either
        // The exception flags are sticky: once raised they stay up until cleared. A flag left from
        // the fault could be taken for a fault of the next operation.
        QCOMPARE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
        QCOMPARE(std::fegetround(), FE_TONEAREST);

        // The next operation runs as if nothing had happened.
        f.EditX->SetText(QStringLiteral("6"));
        f.EditY->SetText(QStringLiteral("4"));
        c.click(f.DivideButton);
        // Still the one error from the faulting click; the division added none.
        QCOMPARE(c.boxes.errors.size(), 1);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("1.5"));
        QCOMPARE(c.unit.WorkValue, 1.5);
        // The faulting click used up no step, so this division takes column 1.
        QCOMPARE(c.column(1), stepColumn(1, "6", "4", "x/y", "1.5"));
    }

    // A failed operand check stops the operation before anything is
    // written; the texts are set in an order that leaves the button on.
    void failedCheckWritesNothing_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("message");
        // The expected FirstInvalid and SecondInvalid, which tell which operand failed; the "both"
        // row sets the two together and has a message of its own.
        QTest::addColumn<bool>("firstInvalid");
        QTest::addColumn<bool>("secondInvalid");
        const char* badX = "The value of X is not correct";
        const char* badY = "The value of Y is not correct";
        const char* both = "The values of X and Y are not correct";
        QTest::newRow("x letters") << "abc"
                                   << "2"
                                   << "+" << badX << true << false;
        QTest::newRow("x empty") << ""
                                 << "3"
                                 << "-" << badX << true << false;
        // The text is well formed, but its value does not fit a double, and it gets the same
        // message as letters do.
        QTest::newRow("x beyond the double range") << "1E400"
                                                   << "1"
                                                   << "*" << badX << true << false;
        QTest::newRow("y two points") << "5"
                                      << "1.2.3"
                                      << "/" << badY << false << true;
        QTest::newRow("y minus alone") << "4"
                                       << "-"
                                       << "^" << badY << false << true;
        QTest::newRow("both") << "-"
                              << "abc"
                              << "+" << both << true << true;
    }

    void failedCheckWritesNothing() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, op);
        QFETCH(QString, message);
        QFETCH(bool, firstInvalid);
        QFETCH(bool, secondInvalid);
        Calculator c;
        TForm1& f = c.form();
        f.ResultMemo->SetText(QStringLiteral("42"));
        // A usable x is set last, otherwise y is. For "5" and "1.2.3" that means y first, then x;
        // for "abc" and "2", x first, then y.
        if (isUsable(x)) {
            f.EditY->SetText(y);
            f.EditX->SetText(x);
        } else {
            f.EditX->SetText(x);
            f.EditY->SetText(y);
        }
        TButton* button = operationButton(f, op);
        // Confirms that the order above worked. With the button off, the click would not reach the
        // operand check at all.
        QVERIFY(button->isEnabled());
        c.click(button);
        // A failed check is reported in a message box, and no error box follows.
        QCOMPARE(c.boxes.messages, QStringList{message});
        QVERIFY(c.boxes.errors.isEmpty());
        QCOMPARE(c.unit.FirstInvalid, firstInvalid);
        QCOMPARE(c.unit.SecondInvalid, secondInvalid);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        QCOMPARE(f.EditX->text(), x);
        QCOMPARE(f.EditY->text(), y);
        QCOMPARE(c.unit.StepCount, 0);
        // Five empty cells: not even the step number is written, since the check comes before the
        // logging.
        QCOMPARE(c.column(1), QStringList(5, QString()));
        // Unlike the check of x alone, the check of a pair disables nothing.
        QVERIFY(button->isEnabled());
    }

    void resultChangeTurnsOnTheZButtons() {
        Calculator c;
        TForm1& f = c.form();
        // Setting the text is enough to turn the buttons on; no operation has to run.
        f.ResultMemo->SetText(QStringLiteral("7"));
        QVERIFY(zButtonsOn(f));
        QVERIFY(!f.StoToXbutton->isEnabled());
        QVERIFY(!f.StoToYbutton->isEnabled());
        // The buttons are on from the 7 above, so they must be switched off first; otherwise the
        // empty text could not be shown to leave them alone.
        c.unit.DisableXbuttons();
        f.ResultMemo->SetText(QString()); // an empty z turns nothing on
        // Checked one by one, because !zButtonsOn(f) would be satisfied by a single button being
        // off.
        QVERIFY(!f.MoveToXButton->isEnabled());
        QVERIFY(!f.MoveToYButton->isEnabled());
        QVERIFY(!f.MoveToStorButton->isEnabled());
        // A zero result counts as a result: the test is for an empty text, not for the value.
        f.ResultMemo->SetText(QStringLiteral("0"));
        QVERIFY(zButtonsOn(f));
    }

    void moveZ_data() {
        // Also used by moveZWithBadOperandKeepsButtons(), which runs the same two directions.
        QTest::addColumn<bool>("toX");
        QTest::newRow("z -> x") << true;
        QTest::newRow("z -> y") << false;
    }

    // The column records the texts after the move: the target holds the old
    // z, and z is empty.
    void moveZ() {
        QFETCH(bool, toX);
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(toX ? f.MoveToXButton : f.MoveToYButton);
        QVERIFY(c.boxes.errors.isEmpty());
        // From 2 + 3 = 5, "z -> x" leaves 5 and 3, and "z -> y" leaves 2 and 5; the other operand
        // is untouched.
        QCOMPARE(f.EditX->text(), QString(toX ? "5" : "2"));
        QCOMPARE(f.EditY->text(), QString(toX ? "3" : "5"));
        QCOMPARE(f.ResultMemo->text(), QString());
        // Three steps from typedSum() and the move itself.
        QCOMPARE(c.unit.StepCount, 4);
        QCOMPARE(c.column(4),
                 toX ? stepColumn(4, "5", "3", "z->x", "") : stepColumn(4, "2", "5", "z->y", ""));
        QVERIFY(!f.MoveToXButton->isEnabled());
        QVERIFY(!f.MoveToYButton->isEnabled());
        // Only the moves to x and y go off; the move to s stays on even though z is now empty.
        QVERIFY(f.MoveToStorButton->isEnabled());
        QVERIFY(f.PlusButton->isEnabled());
    }

    // When the table cannot convert a box after the move, the buttons are
    // not switched off: that would have come after the table.
    void moveZWithBadOperandKeepsButtons_data() { moveZ_data(); }

    void moveZWithBadOperandKeepsButtons() {
        QFETCH(bool, toX);
        Calculator c;
        TForm1& f = c.form();
        // SetText logs no exit steps, so the sum is step 1 and the move step 2.
        f.EditX->SetText(QStringLiteral("2"));
        f.EditY->SetText(QStringLiteral("3"));
        c.click(f.PlusButton);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5"));
        (toX ? f.EditY : f.EditX)->SetText(QStringLiteral("abc"));
        c.click(toX ? f.MoveToXButton : f.MoveToYButton);
        // The failure comes from the box that was not the target of the move: y for "z -> x", x
        // for "z -> y".
        QCOMPARE(c.boxes.errors, QStringList{kConversionAbc});
        QCOMPARE((toX ? f.EditX : f.EditY)->text(), QStringLiteral("5"));
        QCOMPARE(f.ResultMemo->text(), QString());
        // The step counts although the table failed: its number and label are written, and the
        // cells stop at the box that cannot be converted.
        QCOMPARE(c.unit.StepCount, 2);
        // x comes first in the column: written for z -> x, where y is bad.
        QCOMPARE(c.column(2), stepColumn(2, toX ? "5" : "", "", toX ? "z->x" : "z->y", ""));
        QVERIFY(f.MoveToXButton->isEnabled());
        QVERIFY(f.MoveToYButton->isEnabled());
    }

    void storeAndRecall() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.MoveToStorButton);
        QCOMPARE(f.StorEdit->text(), QStringLiteral("5"));
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5")); // z stays
        QVERIFY(f.StoToXbutton->isEnabled());
        QVERIFY(f.StoToYbutton->isEnabled());
        QVERIFY(zButtonsOn(f));
        // Unlike the moves to x and y, storing copies z, so the z cell still shows 5.
        QCOMPARE(c.column(4), stepColumn(4, "2", "3", "z->s", "5"));

        c.click(f.StoToXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral("5"));
        QCOMPARE(f.StorEdit->text(), QStringLiteral("5"));
        // z is not recomputed when an operand is recalled: the cell still shows the sum of 2 and 3
        // beside x = 5.
        QCOMPARE(c.column(5), stepColumn(5, "5", "3", "s->x", "5"));
        c.click(f.StoToYbutton);
        QCOMPARE(f.EditY->text(), QStringLiteral("5"));
        QCOMPARE(c.column(6), stepColumn(6, "5", "5", "s->y", "5"));
        QVERIFY(c.boxes.errors.isEmpty());
    }

    // Clearing x turns every move button off; s keeps its text, but "s -> x"
    // comes back only with the next "z -> s".
    void clearXAndTheStoreButtons() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.MoveToStorButton);
        c.click(f.ClearXButton);
        QCOMPARE(f.EditX->text(), QString());
        // Clearing an operand also empties z, as the result no longer belongs to the operands
        // shown.
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(f.StorEdit->text(), QStringLiteral("5"));
        QCOMPARE(c.column(5), stepColumn(5, "", "3", "clr x", ""));
        // All off but the exchange, which y still offers.
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY2(w->isEnabled() == (w == f.Button14), qPrintable(w->objectName()));

        c.type(f.EditX, QStringLiteral("4"));
        c.click(f.PlusButton);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("7"));
        QVERIFY(zButtonsOn(f));
        // s still holds 5 here, yet a new result turns on just the buttons that move z.
        QVERIFY(!f.StoToXbutton->isEnabled());
        QVERIFY(!f.StoToYbutton->isEnabled());
        c.click(f.MoveToStorButton);
        QVERIFY(f.StoToXbutton->isEnabled());
        // The store before this replaced the 5 in s with 7, so x receives 7.
        c.click(f.StoToXbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral("7"));
    }

    void clearY() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.ClearYbutton);
        QCOMPARE(f.EditX->text(), QStringLiteral("2"));
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.ResultMemo->text(), QString());
        // y and z are both empty by the time the column is written; x keeps its value.
        QCOMPARE(c.column(4), stepColumn(4, "2", "", "clr y", ""));
        QVERIFY(c.boxes.errors.isEmpty());
    }

    // Letters typed into x: leaving the box for "clr y" logs "-> x", which
    // the table cannot convert; "clr y" still clears y and z, and its column
    // stops at x as well.
    void clearYWithLettersInX() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.EditX);
        // Selects the whole text, so that the letters replace the "2" instead of being added to
        // it.
        c.key(Qt::Key_A, Qt::ControlModifier);
        c.keys(QStringLiteral("abc"));
        QCOMPARE(f.EditX->text(), QStringLiteral("abc"));
        c.click(f.ClearYbutton);
        // One conversion error for each logged step: first "-> x" on leaving the box, then "clr y"
        // itself. The first does not keep the click from clearing.
        QCOMPARE(c.boxes.errors, (QStringList{kConversionAbc, kConversionAbc}));
        QCOMPARE(f.EditX->text(), QStringLiteral("abc"));
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(c.unit.StepCount, 5);
        // y still held "3" at this step, but its cell is empty: x is converted first, and the
        // failure ends the column there.
        QCOMPARE(c.column(4), stepColumn(4, "", "", "-> x", ""));
        QCOMPARE(c.column(5), stepColumn(5, "", "", "clr y", ""));
    }

    void clearAll() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.MoveToStorButton);
        QVERIFY(f.StoToXbutton->isEnabled());
        c.click(f.ClearAllButton);
        QCOMPARE((QStringList{f.EditX->text(), f.EditY->text(), f.ResultMemo->text(),
                              f.StorEdit->text()}),
                 QStringList(4, QString()));
        QVERIFY(!f.MoveToStorButton->isEnabled());
        QVERIFY(!f.StoToXbutton->isEnabled());
        QVERIFY(!f.StoToYbutton->isEnabled());
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Unlike clearing x or y, which log a step, clearing all starts the count again from zero.
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(f.Table->width(), 133);
        // The column keeps its step number, "     1", with the other four cells empty. A window
        // that has logged nothing has five empty cells instead, as operation() checks after a
        // fault.
        QCOMPARE(c.column(1), stepColumn(1, "", "", "", ""));
        QVERIFY(c.boxes.errors.isEmpty());
        // The next step is logged in column 1 again.
        c.type(f.EditX, QStringLiteral("8"));
        // Clicking into y leaves x, and that logs the step.
        c.click(f.EditY);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), stepColumn(1, "8", "", "-> x", ""));
    }

    // The exchange empties z but leaves the z buttons on, so "z -> x" then
    // moves the empty text.
    void exchangeAfterSum() {
        Calculator c;
        TForm1& f = c.form();
        typedSum(c, QStringLiteral("2"), QStringLiteral("3"));
        c.click(f.Button14);
        QCOMPARE(f.EditX->text(), QStringLiteral("3"));
        QCOMPARE(f.EditY->text(), QStringLiteral("2"));
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(c.column(4), stepColumn(4, "3", "2", "x<>y", ""));
        // The buttons follow a result being set, not z becoming empty, so they stay on until the
        // move below switches off two of them.
        QVERIFY(zButtonsOn(f));
        c.click(f.MoveToXButton);
        QCOMPARE(f.EditX->text(), QString());
        // An empty text is no conversion error: its cell is simply left empty, and the column goes
        // on to y.
        QCOMPARE(c.column(5), stepColumn(5, "", "2", "z->x", ""));
        QVERIFY(!f.MoveToXButton->isEnabled());
        QVERIFY(!f.MoveToYButton->isEnabled());
        QVERIFY(c.boxes.errors.isEmpty());
    }

    void exchangeWithEmptyX() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("7"));
        // One usable operand is enough for the exchange; the arithmetic needs both.
        QVERIFY(f.Button14->isEnabled());
        c.click(f.Button14);
        QCOMPARE(f.EditX->text(), QStringLiteral("7"));
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.ResultMemo->text(), QString());
        // Leaving y for the button logs "-> y" as step 1, which makes the exchange step 2.
        QCOMPARE(c.unit.StepCount, 2);
        QCOMPARE(c.column(2), stepColumn(2, "7", "", "x<>y", ""));
        QVERIFY(f.Button14->isEnabled()); // x is usable now
    }

    // The texts move unchanged; the table then fails on the new x.
    void exchangeMovesTextsAsTheyAre() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("abc"));
        f.EditY->SetText(QStringLiteral("1,2,3"));
        c.click(f.Button14);
        QCOMPARE(f.EditX->text(), QStringLiteral("1,2,3"));
        QCOMPARE(f.EditY->text(), QStringLiteral("abc"));
        // A single error, although y now holds "abc" as well: the table stops at x and does not
        // get as far as y.
        QCOMPARE(c.boxes.errors,
                 QStringList{QStringLiteral("'1,2,3' is not a valid floating point value.")});
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), stepColumn(1, "", "", "x<>y", ""));
    }

    // The exchange lives on Button14; the memo under it never comes on.
    void exchangeIsOnButton14() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        f.EditX->SetText(QStringLiteral("1"));
        f.EditY->SetText(QStringLiteral("2"));
        QVERIFY(!f.InterChangeMemo->isEnabled());
        // The memo is disabled, so the click must change neither the texts nor the step count.
        c.click(f.InterChangeMemo);
        QCOMPARE(f.EditX->text(), QStringLiteral("1"));
        QCOMPARE(c.unit.StepCount, 0);
        c.click(f.Button14);
        QCOMPARE(f.EditX->text(), QStringLiteral("2"));
        QCOMPARE(f.EditY->text(), QStringLiteral("1"));
        // Checks that clearing everything and choosing the same radio button again does not bring
        // the memo on either.
        c.click(f.ClearAllButton);
        c.click(f.ScRadioButton);
        QVERIFY(!f.InterChangeMemo->isEnabled());
    }

    // x ^ y against x^y correctly rounded to double (mpmath, see
    // tools/make_power_reference.py).
    void powerAgainstReference() {
        // Counts for one category of the table, and for the table as a whole in "all". "pairs"
        // includes the rows that overflow; "differing" and "largest" come from the rows whose
        // numbers were compared.
        struct Tally {
            int pairs = 0;
            int differing = 0;
            std::uint64_t largest = 0;
        };
        std::map<std::string, Tally> byCategory;
        Tally all;
        int overflowMismatches = 0;
        for (const accuracy::Row& row : accuracy::readTable(POWER_REFERENCE_FILE)) {
            // A row holds category, x, y and the expected result or the word "overflow". The count
            // is checked first because the code below indexes all four.
            QCOMPARE(row.words.size(), std::size_t{4});
            const std::string where = "line " + std::to_string(row.line) + ": " + row.words[0] +
                                      " " + row.words[1] + " " + row.words[2];
            const double x = row.number(1);
            const double y = row.number(2);
            const bool overflowExpected = row.words[3] == "overflow";
            bool overflowed = false;
            double got = 0;
            // Only an overflow is an expected outcome here; any other exception leaves the slot
            // and fails the test.
            try {
                got = power(x, y);
            } catch (const EOverflow&) {
                overflowed = true;
                // Clears what the fault left in the floating point state, so that the next row is
                // computed under normal conditions.
                resetFloatingPointState();
            }
            Tally& tally = byCategory[row.words[0]];
            ++tally.pairs;
            ++all.pairs;
            // A mismatch is counted and reported, and the loop goes on, so that one run lists
            // every such row; the total is checked after the loop.
            if (overflowed != overflowExpected) {
                ++overflowMismatches;
                qWarning("%s: overflow %s", where.c_str(), overflowed ? "raised" : "missing");
                continue;
            }
            // The overflow was expected, and the fourth word is then not a number that could be
            // compared.
            if (overflowed)
                continue;
            const double expected = row.number(3);
            // The distance in units in the last place: 0 means the same value, 1 the neighbouring
            // double.
            const std::uint64_t ulps = accuracy::ulpsApart(got, expected);
            if (ulps != 0) {
                ++tally.differing;
                ++all.differing;
                tally.largest = std::max(tally.largest, ulps);
                all.largest = std::max(all.largest, ulps);
            }
            // A distance of 1 is only counted; larger ones are printed with the value in
            // hexadecimal, which shows its bits without rounding.
            if (ulps > 1)
                qWarning("%s: got %a, %llu ulps away", where.c_str(), got,
                         static_cast<unsigned long long>(ulps));
        }
        for (const auto& [category, tally] : byCategory)
            qInfo("%-15s %4d pairs, %3d not correctly rounded, largest difference %llu ulp",
                  category.c_str(), tally.pairs, tally.differing,
                  static_cast<unsigned long long>(tally.largest));
        // The summary is printed before the checks, since a failing check leaves the slot at once.
        qInfo("power: %d pairs, %d not correctly rounded, largest difference %llu ulp", all.pairs,
              all.differing, static_cast<unsigned long long>(all.largest));
        // An empty or cut-off table would meet the two zero counts below without testing anything.
        QVERIFY(all.pairs > 300);
        QCOMPARE(overflowMismatches, 0);
        // The extended power rounds to the correct double for every pair.
        QCOMPARE(all.differing, 0);
    }
};

// Supplies main() with the application object that the window needs. The include after it brings
// in the meta-object code of the class, which must be compiled here because the class is defined
// in this source and not in a header.
QTEST_MAIN(OperationsTest)
#include "operations_test.moc"
