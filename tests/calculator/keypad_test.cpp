// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keypad of the window: its digits and point into the entry target,
// its clearing keys, and the keyboard's keypad decimal key, which types the
// decimal separator in force.
#include "fixture.h"

#include "numbers/separator.h"

#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::press;

// Drives the calculator window through its on-screen keys and checks the text of both operand
// boxes, the result, the step count and whether the plus button is on. Tests build their own
// Calculator, choose the entry target with RadioButton1 for x or RadioButton2 for y, and pass a
// string of key characters to press. Slots ending in _data supply the rows for the slot of the
// same name, which Qt Test runs once per row. The decimal separator is set by a free function and
// not on the window, so the tests that change it end by setting the full stop again.
class KeypadTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Keypad and clearing keys ----

    void keypad_data() {
        // In the keys column "<" removes the last character and "C" empties the target box; the
        // other characters are typed as they stand.
        QTest::addColumn<bool>("targetY");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every digit into x") << false << "1234567890"
                                            << "1234567890";
        QTest::newRow("1 . 5 into y") << true << "1.5"
                                      << "1.5";
        QTest::newRow("two points") << false << "5.."
                                    << "5..";
        QTest::newRow("point first") << true << ".5"
                                     << ".5";
        QTest::newRow("clear last") << false << "123<"
                                    << "12";
        QTest::newRow("clear last to empty") << true << "4<"
                                             << "";
        QTest::newRow("clear last on empty") << false << "<<"
                                             << "";
        QTest::newRow("clear x or y") << true << "12C3"
                                      << "3";
        QTest::newRow("long text")
            << false << QString(60, QLatin1Char('9')) << QString(60, QLatin1Char('9'));
    }

    // Presses the row's keys on a new window and checks that they reached the target box alone and
    // did not move the target. A new window starts with x as the target, so only the y rows click
    // a radio button first.
    void keypad() {
        QFETCH(bool, targetY);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Calculator c;
        TForm1& f = c.form();
        if (targetY)
            c.click(f.RadioButton2);
        TEdit* target = targetY ? f.EditY : f.EditX;
        TEdit* other = targetY ? f.EditX : f.EditY;
        press(c, keys);
        QCOMPARE(target->text(), expected);
        QCOMPARE(other->text(), QString());
        QCOMPARE(f.RadioButton2->isChecked(), targetY);
        // Nothing on the keypad is a logged step, and the result stays.
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(f.ResultMemo->text(), QString());
        // The change rule saw the last text.
        const bool usable = !QStringList{"", "."}.contains(expected);
        // The other box is still empty here, so one usable text is enough to turn plus on. The
        // rule does not judge whether the text is a number: "5.." turns the button on too.
        QCOMPARE(f.PlusButton->isEnabled(), usable);
    }

    // The keypad lets a malformed number through and the operation rejects it. With a valid 1 in y
    // the message can only concern x, and the refused text stays in its box.
    void twoPointsAreRefusedByTheOperation() {
        Calculator c;
        TForm1& f = c.form();
        press(c, "5..");
        c.click(f.RadioButton2);
        press(c, "1");
        c.click(f.PlusButton);
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(f.EditX->text(), QStringLiteral("5.."));
    }

    void pointKeyIsAlwaysAFullStop() {
        Calculator c;
        TForm1& f = c.form();
        setDecimalSeparator(U',');
        press(c, "1.5");
        QCOMPARE(f.EditX->text(), QStringLiteral("1.5"));
        // Three clears empty "1.5" before the 2 goes in, so the sum below is 2 + 0.5, shown as
        // "2,5".
        press(c, "<<<2");
        c.click(f.RadioButton2);
        press(c, "0.5");
        c.click(f.PlusButton); // read back under a comma separator
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("2,5"));
        setDecimalSeparator(U'.');
    }

    void clearLastOnEmptyRunsNoChangeRule() {
        Calculator c;
        TForm1& f = c.form();
        f.PlusButton->setEnabled(true); // a change rule would turn it off
        press(c, "<");
        QVERIFY(f.PlusButton->isEnabled());
        // Changing the target must leave the button on as well, or the second check would fail
        // before y is tested.
        c.click(f.RadioButton2);
        press(c, "<");
        QVERIFY(f.PlusButton->isEnabled());
    }

    void clearLastTakesAWholeCharacter() {
        Calculator c;
        TForm1& f = c.form();
        // This character lies beyond U+FFFF and takes two UTF-16 units in a QString. Removing a
        // single unit would leave half a surrogate pair after the 5.
        f.EditX->SetText(QStringLiteral("5\U0001D7D8"));
        press(c, "<");
        QCOMPARE(f.EditX->text(), QStringLiteral("5"));
    }

    // Each button is clicked while the other box is the target: x goes from 12 to 1 and y from 34
    // to 3.
    void cxAndCyIgnoreTheTarget() {
        Calculator c;
        TForm1& f = c.form();
        press(c, "12");
        c.click(f.RadioButton2);
        press(c, "34");
        QVERIFY(f.RadioButton2->isChecked());
        QVERIFY(f.CX_Button->isEnabled());
        c.click(f.CX_Button);
        QCOMPARE(f.EditX->text(), QStringLiteral("1"));
        QCOMPARE(f.EditY->text(), QStringLiteral("34"));
        c.click(f.RadioButton1);
        c.click(f.CY_button);
        QCOMPARE(f.EditX->text(), QStringLiteral("1"));
        QCOMPARE(f.EditY->text(), QStringLiteral("3"));
        QCOMPARE(c.unit.StepCount, 0);
    }

    void clearXOrYTouchesNothingElse() {
        Calculator c;
        TForm1& f = c.form();
        press(c, "2");
        c.click(f.RadioButton2);
        press(c, "3");
        c.click(f.PlusButton);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5"));
        // Counted after the addition, so the step logged by the sum itself does not disturb the
        // comparison.
        const int steps = c.unit.StepCount;
        press(c, "C");
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.EditX->text(), QStringLiteral("2"));
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5"));
        QCOMPARE(c.unit.StepCount, steps);
    }

    // ---- The keyboard's keypad ----

    void keypadDecimalKey_data() {
        // The key column is what the keyboard layout sends, which may differ from the separator in
        // force. An empty sum skips the addition for that row.
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sum");
        QTest::newRow("point layout, point locale") << "." << int(Qt::Key_Period) << "3.5";
        QTest::newRow("comma layout, point locale") << "." << int(Qt::Key_Comma) << "3.5";
        QTest::newRow("point layout, comma locale") << "," << int(Qt::Key_Period) << "3,5";
        QTest::newRow("comma layout, comma locale") << "," << int(Qt::Key_Comma) << "3,5";
        QTest::newRow("momayyez") << "\u066B" << int(Qt::Key_Period) << "";
    }

    // The keypad's decimal key types the separator in force; the sum shows
    // that the number reading takes it.
    void keypadDecimalKey() {
        QFETCH(QString, separator);
        QFETCH(int, key);
        QFETCH(QString, sum);
        Calculator c;
        TForm1& f = c.form();
        // The setter takes a single code point, hence the conversion of the one-character text.
        setDecimalSeparator(separator.toUcs4().at(0));
        c.type(f.EditX, QStringLiteral("1"));
        c.key(Qt::Key(key), Qt::KeypadModifier);
        c.keys(QStringLiteral("5"));
        QCOMPARE(f.EditX->text(), QStringLiteral("1") + separator + QStringLiteral("5"));
        // The main keyboard's keys type themselves.
        c.key(Qt::Key_Period);
        c.key(Qt::Key_Comma);
        QCOMPARE(f.EditX->text(), QStringLiteral("1") + separator + QStringLiteral("5.,"));
        // Removes the "." and "," just typed, so that x again holds one and a half and adds up
        // with 2 to the row's sum.
        c.key(Qt::Key_Backspace);
        c.key(Qt::Key_Backspace);
        if (!sum.isEmpty()) {
            c.type(f.EditY, QStringLiteral("2"));
            c.click(f.PlusButton);
            QCOMPARE(f.ResultMemo->text(), sum);
        }
        // Read-only boxes take no text from it.
        c.click(f.StorEdit);
        c.key(Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(f.StorEdit->text(), QString());
        setDecimalSeparator(U'.');
    }
};

// Generates the main function that runs the private slots. The moc file is included after it
// because a Q_OBJECT class defined in a source file needs its generated code there.
QTEST_MAIN(KeypadTest)
#include "keypad_test.moc"
