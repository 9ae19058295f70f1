// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's start state, its button groups, the operand checks and
// the tracking table.
#include "expectations.h"
#include "fixture.h"

#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/dispatch.h"
#include "window/control_table.h"

#include <QtTest>
#include <new>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::widgetsOf;

namespace {

// What a control shows as its text: a caption, a title, a box's text, a
// memo's lines and a combo box's items, each line after a "\n".
QString shownText(QWidget* w) {
    // The first cast that succeeds decides the text. A null pointer or a control of another type,
    // such as an image or the grid, fails them all and gives an empty string.
    if (auto* b = dynamic_cast<TButton*>(w))
        return b->text();
    if (auto* r = dynamic_cast<TRadioButton*>(w))
        return r->text();
    if (auto* e = dynamic_cast<TEdit*>(w))
        return e->text();
    if (auto* m = dynamic_cast<TMemo*>(w))
        return m->text();
    if (auto* g = dynamic_cast<TRadioGroup*>(w))
        return g->title();
    if (auto* p = dynamic_cast<TPanel*>(w))
        return p->caption();
    if (auto* c = dynamic_cast<TComboBox*>(w)) {
        // All items are gathered, not just the current one, so the box for angle units gives
        // "radian\ndegree\ngrad" whichever is selected.
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items.join(QLatin1Char('\n'));
    }
    return {};
}

} // namespace

// Each test makes a fresh Calculator and works on its form, on the logic behind it (c.unit) and on
// the boxes it records (c.boxes). Calling c.unit directly lets an exception reach the test;
// wrapping the call in dispatch() turns it into an entry in c.boxes.errors. The decimal separator
// is not part of the Calculator but shared by the whole program, so a test that sets the comma
// puts the point back at its end.
class StateTest : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.windowTitle(), QStringLiteral("Vantorel calculator"));
        // The object name goes into the failure message, since the loop's line alone would not
        // tell which control was enabled.
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget* w : vantorel::testing::neverDisabled(f))
            QVERIFY(w->isEnabled());
        // This memo is checked by itself, apart from the two groups looped over above.
        QVERIFY(!f.InterChangeMemo->isEnabled());
        for (const QString& text :
             {f.EditX->text(), f.EditY->text(), f.ResultMemo->text(), f.StorEdit->text()})
            QVERIFY(text.isEmpty());
        QVERIFY(f.RadioButton1->isChecked());
        QVERIFY(!f.RadioButton2->isChecked());
        QVERIFY(f.ElRadioButton->isChecked());
        QVERIFY(!f.ScRadioButton->isChecked());
        QCOMPARE(f.XComboBox->ItemIndex(), 0);
        QCOMPARE(f.XComboBox->currentText(), QStringLiteral("radian"));
        // No step is counted yet, although the table already shows an empty column for the first
        // one (see tableAtStart).
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(c.unit.GonioUsed, false);
        QVERIFY(f.ResultMemo->hasFocus());
        // The pictures are hidden and not even loaded.
        for (TImage* p :
             {f.Flower1Image, f.flower2Image, f.Flower3Image, f.Image1, f.Image2, f.Image3}) {
            QVERIFY(!p->isVisible());
            QVERIFY(!p->isLoaded());
        }
    }

    // Every control shows its entry's start text.
    void startTextsFromTheTable() {
        Calculator c;
        // Images and the grid are left out because shownText has no text for them. For the rest,
        // the entry's slot finds the control on this form and its text is compared with the
        // table's.
        for (const ControlEntry& entry : kControls)
            if (entry.kind() != ControlKind::Image && entry.kind() != ControlKind::Grid)
                QCOMPARE(shownText(entry.slot->get(c.form())), tableText(entry.text));
    }

    // The start texts whose spaces and letters look like slips and are the
    // calculator's own, and those that no reference picture shows
    // (InterChangeMemo lies beneath Button14, the caption of Panel2 behind
    // its radio group, the combo box shows its first item).
    void startTextsWorthAName_data() {
        // A row holds a control's object name and its whole text, with lines joined by "\n" as
        // shownText joins them. For the keypad, i % 10 gives Button1 to Button9 their own number
        // and Button10 the digit 0.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        // Names are plain Latin-1, but the expected text is read as UTF-8 because the division
        // sign of DivideButton is written as two UTF-8 bytes.
        auto row = [](const char* control, const char* expected) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(expected);
        };
        // The start captions that differ from those that follow the target.
        for (const expected::Captions& captions : expected::kCaptions)
            if (captions.atStart != captions.forX)
                QTest::newRow(captions.control.data())
                    << expected::text(captions.control) << expected::text(captions.atStart);
        // The memo's expected lines are kept separately and joined here, as the memo gives its
        // text as one string.
        QTest::newRow("TransfXMemo")
            << "TransfXMemo"
            << expected::texts(expected::kTargetMemoAtStart).join(QLatin1Char('\n'));
        row("DivideButton", "x \xC3\xB7 y");
        row("Button14", "  x -> y    y -> x");
        row("Edit2", "        result (z)");
        row("Edit8", " <-  store (s)");
        row("Memo1", "Enter values via \nkeyboard or via\nkey panel below");
        row("InterChangeMemo", " x -> y\n y -> x");
        row("Panel2", "Panel2");
        row("RadioGroup1", "Select");
        // The three items are expected together, while the box on screen shows just the first.
        row("XComboBox", "radian\ndegree\ngrad");
        // The keypad: its digits, 0 and the point.
        for (int i = 1; i <= 10; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Button%1").arg(i)))
                << QStringLiteral("Button%1").arg(i) << QString::number(i % 10);
        row("Button13", ".");
    }

    void startTextsWorthAName() {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        Calculator c;
        // The lookup goes by object name, so the names in the rows have to match those set on the
        // controls.
        QWidget* w = c->findChild<QWidget*>(control);
        // Without this check a misspelt name would go on to shownText, which answers a null
        // pointer with an empty string and so hides the cause.
        QVERIFY(w != nullptr);
        QCOMPARE(shownText(w), expected);
    }

    // After DisableXbuttons and EnableXbuttons exactly the enable group is
    // on: the two-operand and move buttons stay off. Twice in a row is the
    // same as once.
    void buttonGroups() {
        Calculator c;
        TForm1& f = c.form();
        // The enable group is looked up once and then used as the yardstick: a widget of the
        // disable group may be on only if it is also in this list.
        const std::vector<QWidget*> enable = widgetsOf(f, enableGroup());
        // With enabled true, a widget must be on exactly if it is in both groups; with false, the
        // whole disable group must be off. A failing check leaves the lambda, not the test, which
        // is still marked as failed.
        auto verifyGroups = [&](bool enabled) {
            for (QWidget* w : widgetsOf(f, disableGroup())) {
                const bool inEnable = std::find(enable.begin(), enable.end(), w) != enable.end();
                QVERIFY2(w->isEnabled() == (enabled && inEnable), qPrintable(w->objectName()));
            }
            // This button must stay on through both calls, whichever state the groups are in.
            QVERIFY(f.PiXButton->isEnabled());
        };
        // Disabling first gives a known state, so what is on afterwards was turned on by
        // EnableXbuttons.
        c.unit.DisableXbuttons();
        c.unit.EnableXbuttons();
        verifyGroups(true);
        // Two members of the disable group that are not in the enable group, named outright so
        // that the test does not rest on the group lists alone.
        QVERIFY(!f.PlusButton->isEnabled());
        QVERIFY(!f.StoToYbutton->isEnabled());
        c.unit.EnableXbuttons();
        verifyGroups(true);
        c.unit.DisableXbuttons();
        c.unit.DisableXbuttons();
        verifyGroups(false);
    }

    void equalTextRunsNoChangeRule() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("2"));
        QVERIFY(f.PlusButton->isEnabled());
        // Turning the button off by hand sets a marker: if the change rule ran, it would turn the
        // button on again, as it did for the first "2".
        f.PlusButton->setEnabled(false);
        f.EditX->SetText(QStringLiteral("2")); // equal: no change rule
        QVERIFY(!f.PlusButton->isEnabled());
        // A different text must still run the rule, which shows that the marker above stayed
        // because the text was equal and not because the rule had stopped working.
        f.EditX->SetText(QStringLiteral("3"));
        QVERIFY(f.PlusButton->isEnabled());
    }

    void stringToFloatTriesBothSeparators_data() {
        // One separator of either kind converts, but a text with both, such as "1,000.5", fails
        // whichever is set. Spaces around the number are skipped, a tab is not. A lone separator
        // reads as 0, "1E+" as 1 because its exponent has no digits, and "1E-400" sinks to 0
        // instead of failing. The value of a row that does not convert is not compared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<double>("value");
        QTest::newRow("1,5") << "1,5" << true << 1.5;
        QTest::newRow("1.5") << "1.5" << true << 1.5;
        QTest::newRow("spaces") << "  2  " << true << 2.0;
        QTest::newRow("tab") << "\t2" << false << 0.0;
        QTest::newRow("point") << "." << true << 0.0;
        QTest::newRow("comma") << "," << true << 0.0;
        QTest::newRow("1,000.5") << "1,000.5" << false << 0.0;
        QTest::newRow("1.000,5") << "1.000,5" << false << 0.0;
        QTest::newRow("1e3") << "1e3" << true << 1000.0;
        QTest::newRow("1E+") << "1E+" << true << 1.0;
        QTest::newRow("1E-400") << "1E-400" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("unicode") << QStringLiteral("\u0661\u0662") << false << 0.0;
    }

    void stringToFloatTriesBothSeparators() {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(double, value);
        // Every text must give the same result under both settings: "1,5" is 1.5 even while the
        // point is the separator.
        for (char32_t separator : {U'.', U','}) {
            Calculator c;
            setDecimalSeparator(separator);
            if (converts) {
                QCOMPARE(c.unit.StringToFloat(text), value);
            } else {
                QVERIFY_THROWS_EXCEPTION(EConvertError, c.unit.StringToFloat(text));
            }
            // The second attempt needs the other separator, and that setting is shared, so it must
            // be back both after a result and after an exception.
            QVERIFY(decimalSeparator() == separator); // restored whatever happened
            setDecimalSeparator(U'.');
        }
    }

    void overflowIsNotRetried() {
        Calculator c;
        // "1E400" is well formed but beyond the range of a double, which ends near 1.8E308. It
        // must be reported as EOverflow and not as EConvertError, the fault for text that is no
        // number.
        QVERIFY_THROWS_EXCEPTION(EOverflow, c.unit.StringToFloat(QStringLiteral("1E400")));
        QVERIFY(decimalSeparator() == U'.');
    }

    void numbersShownWithLocaleSeparatorAfterFailure() {
        Calculator c;
        setDecimalSeparator(U',');
        QVERIFY_THROWS_EXCEPTION(EConvertError, c.unit.StringToFloat(QStringLiteral("1,000.5")));
        // The failed conversion comes first on purpose: had it left the point behind, 2.5 would
        // now be shown as "2.5" and not as "2,5".
        QCOMPARE(c.unit.FloatToText(2.5), QStringLiteral("2,5"));
        setDecimalSeparator(U'.');
    }

    void checkSingleX() {
        Calculator c;
        TForm1& f = c.form();
        f.ScRadioButton->setChecked(true); // everything of the enable group on
        // Makes sure the group is on before the check, or finding it off afterwards would prove
        // nothing.
        QVERIFY(f.SinXButton->isEnabled());
        f.EditX->SetText(QStringLiteral("abc"));
        // The 7 is a marker: a failed check must leave WorkValue as it was, not set it to 0 or to
        // a partly read number.
        c.unit.WorkValue = 7;
        c.unit.CheckSingleX();
        QVERIFY(c.unit.FirstInvalid);
        QCOMPARE(c.unit.WorkValue, 7.0);
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        // A failed x check turns off the whole disable group, unlike the y check in
        // checkSingleYLeavesButtons.
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY(!w->isEnabled());

        f.EditX->SetText(QStringLiteral("2,5"));
        // The box from the first check is dropped, so the empty list below speaks for the second
        // check alone.
        c.boxes.clear();
        // A good value must clear FirstInvalid again, and "2,5" is accepted although the point is
        // the separator.
        c.unit.CheckSingleX();
        QVERIFY(!c.unit.FirstInvalid);
        QCOMPARE(c.unit.WorkValue, 2.5);
        QVERIFY(c.boxes.messages.isEmpty());

        f.EditX->SetText(QStringLiteral("1E400")); // overflow fails the check too
        c.unit.CheckSingleX();
        QVERIFY(c.unit.FirstInvalid);
        // 2.5 is left from the check before, so an overflow keeps WorkValue just as unreadable
        // text does.
        QCOMPARE(c.unit.WorkValue, 2.5);
    }

    void checkSingleYLeavesButtons() {
        Calculator c;
        TForm1& f = c.form();
        f.ScRadioButton->setChecked(true);
        f.EditY->SetText(QStringLiteral("abc"));
        // Set beforehand so that a reset would show: the single y check reports through
        // FirstInvalid, although y is the second operand of a pair.
        c.unit.SecondInvalid = true;
        // Taken after the text is set, so that changes made by the edit itself do not count. Both
        // lists follow the same group order and can be compared place by place.
        QList<bool> before;
        for (QWidget* w : widgetsOf(f, disableGroup()))
            before << w->isEnabled();
        c.unit.CheckSingleY();
        QVERIFY(c.unit.FirstInvalid);
        QVERIFY(c.unit.SecondInvalid); // left alone
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of Y is not correct")});
        QList<bool> after;
        for (QWidget* w : widgetsOf(f, disableGroup()))
            after << w->isEnabled();
        QCOMPARE(after, before);
    }

    void checkDouble_data() {
        // WorkValue takes each operand that converts, x first and then y: "3" and "4" leave 4, "5"
        // with an empty y leaves 5, and two bad ones leave the preset -1. Two bad operands share
        // one message, and an overflow counts as a bad operand.
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("workValue");
        QTest::newRow("both good") << "3"
                                   << "4" << false << false << "" << 4.0;
        QTest::newRow("x bad") << "abc"
                               << "2" << true << false << "The value of X is not correct" << 2.0;
        QTest::newRow("y bad") << "5"
                               << "" << false << true << "The value of Y is not correct" << 5.0;
        QTest::newRow("both bad") << "-"
                                  << "1.2.3" << true << true
                                  << "The values of X and Y are not correct" << -1.0;
        QTest::newRow("overflow") << "1E400"
                                  << "1" << true << false << "The value of X is not correct" << 1.0;
    }

    void checkDouble() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, message);
        QFETCH(double, workValue);
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(x);
        f.EditY->SetText(y);
        // No row has -1 as an operand, so finding it afterwards means that neither operand was
        // stored.
        c.unit.WorkValue = -1;
        c.unit.CheckDouble();
        QCOMPARE(c.unit.FirstInvalid, first);
        QCOMPARE(c.unit.SecondInvalid, second);
        // An empty message stands for no box at all, which is an empty list and not a list holding
        // an empty string.
        QCOMPARE(c.boxes.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(c.unit.WorkValue, workValue);
        // The x check of a pair disables nothing.
        if (first)
            QVERIFY(f.PlusButton->isEnabled() || f.EditY->text().isEmpty() ||
                    !isUsable(f.EditY->text()));
    }

    void tableAtStart() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.Table->rowCount(), 5);
        QCOMPARE(f.Table->colCount(), 2);
        // The start width is one more than the 133 that a table with one step has after
        // AdjustTable or after clearing.
        QCOMPARE(f.Table->width(), 134);
        QCOMPARE(f.Table->height(), 108);
        QCOMPARE(c.column(0), (QStringList{"Step", "  x", "  y", "Action", "Result (z)"}));
        // Even the step number is missing here; AdjustTable writes "     1" with the first step,
        // and so does clearing the table.
        QCOMPARE(c.column(1), (QStringList{"", "", "", "", ""}));
        QCOMPARE(f.Table->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void tableGrowth() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("2"));
        f.EditY->SetText(QStringLiteral("3"));
        f.ResultMemo->SetText(QStringLiteral("5"));
        // The widths for one to seven steps, 65 apart: three steps give 133 + 2 * 65 = 263. From
        // the seventh on the width stays at 523.
        const int widths[] = {133, 198, 263, 328, 393, 458, 523};
        for (int n = 1; n <= 12; ++n) {
            // The order matters: WriteAction puts its label in the column after the last counted
            // step, and AdjustTable then counts that step and fills in the rest of the column.
            c.unit.WriteAction(QStringLiteral("a%1").arg(n));
            c.unit.AdjustTable();
            QCOMPARE(c.unit.StepCount, n);
            QCOMPARE(f.Table->colCount(), n + 1);
            // Step 3 reads widths[2], which is 263; steps 7 to 12 all read the last entry.
            QCOMPARE(f.Table->width(), widths[std::min(n, 7) - 1]);
            // The height grows once, by 18, at the eighth step, the first that no longer widens
            // the table.
            QCOMPARE(f.Table->height(), n >= 8 ? 126 : 108);
            QCOMPARE(c.column(n), (QStringList{QStringLiteral("     %1").arg(n), "2", "3",
                                               QStringLiteral("a%1").arg(n), "5"}));
            // The step number is kept without the five spaces that pad it in the table's cell.
            QCOMPARE(c.unit.StepText, QString::number(n));
        }
        // The header column is never touched.
        QCOMPARE(c.column(0), (QStringList{"Step", "  x", "  y", "Action", "Result (z)"}));
    }

    void actionLabelWaitsBeyondTheLastColumn() {
        Calculator c;
        TForm1& f = c.form();
        // With no step counted the label belongs to column 1, which the table shows from the
        // start, so it can be read at once.
        c.unit.WriteAction(QStringLiteral("degree"));
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(c.cell(1, 3), QStringLiteral("degree"));
        c.unit.AdjustTable();
        c.unit.WriteAction(QStringLiteral("later"));
        QCOMPARE(f.Table->colCount(), 2); // kept, not shown yet
        // AdjustTable counts the second step and widens the table to three columns, which brings
        // the waiting label into view in column 2.
        c.unit.AdjustTable();
        QCOMPARE(c.cell(2, 3), QStringLiteral("later"));
    }

    void clearTable() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("7"));
        f.ResultMemo->SetText(QStringLiteral("9"));
        for (int n = 1; n <= 10; ++n) {
            c.unit.WriteAction(QStringLiteral("s"));
            c.unit.AdjustTable();
        }
        // Typed after the ten steps, none of which had a y. The "4" found in column 1 below can
        // therefore come only from clearing, which reads the boxes anew.
        f.EditY->SetText(QStringLiteral("4"));
        f.ClrTableButtonClick();
        // The count is 0 although column 1 is already numbered 1 and holds x and y: the column is
        // prepared for the next step, not used up by one.
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(f.Table->width(), 133);
        QCOMPARE(f.Table->height(), 108);
        // The result box is emptied as well, while x and y keep their texts, so column 1 has no
        // result.
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(c.column(1), (QStringList{"     1", "7", "4", "", ""}));
        // Old columns come back empty when shown again.
        f.Table->setColCount(11);
        // Columns 2 to 10 held the old steps. Hiding them is not enough, because their cells would
        // show the old values as soon as the table grew again.
        for (int column = 2; column <= 10; ++column)
            for (int row = 1; row <= 4; ++row)
                QVERIFY(c.cell(column, row).isEmpty());
        // Back to the size clearing left, so that the next step starts from the real state.
        f.Table->setColCount(2);
        // The next step takes column 1 again.
        c.unit.WriteAction(QStringLiteral("next"));
        // The count goes from 0 to 1, so the prepared column is filled in and no second one is
        // added.
        c.unit.AdjustTable();
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), (QStringList{"     1", "7", "4", "next", ""}));
    }

    void cellTextRule_data() {
        // A text stays exactly as typed, with its spaces, comma or exponent, while its size lies
        // from 1e-8 up to 9999999999. Zero and numbers outside that range are rewritten with four
        // significant digits and a three-digit exponent: -12345678901 becomes -1.235E+010. The
        // separator in force changes the rewritten texts alone, and an empty text stays empty.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("zero") << "0"
                              << "0.000E+000"
                              << "0,000E+000";
        QTest::newRow("ten digits") << "9999999999"
                                    << "9999999999"
                                    << "9999999999";
        QTest::newRow("10^10") << "10000000000"
                               << "1.000E+010"
                               << "1,000E+010";
        QTest::newRow("half above") << "9999999999.5"
                                    << "1.000E+010"
                                    << "1,000E+010";
        QTest::newRow("1e-8 plain") << "0.00000001"
                                    << "0.00000001"
                                    << "0.00000001";
        QTest::newRow("1E-8") << "1E-8"
                              << "1E-8"
                              << "1E-8";
        QTest::newRow("below 1e-8") << "0.000000009"
                                    << "9.000E-009"
                                    << "9,000E-009";
        QTest::newRow("comma text") << "1,5"
                                    << "1,5"
                                    << "1,5";
        QTest::newRow("spaces kept") << "  7"
                                     << "  7"
                                     << "  7";
        QTest::newRow("2E3 kept") << "2E3"
                                  << "2E3"
                                  << "2E3";
        QTest::newRow("negative big") << "-12345678901"
                                      << "-1.235E+010"
                                      << "-1,235E+010";
        QTest::newRow("largest") << "1.7976931348623157E308"
                                 << "1.798E+308"
                                 << "1,798E+308";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void cellTextRule() {
        QFETCH(QString, text);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        Calculator c;
        QCOMPARE(c.unit.CellText(text), point);
        // The same text is converted again under the comma, so the two results differ by the
        // setting alone.
        setDecimalSeparator(U',');
        QCOMPARE(c.unit.CellText(text), comma);
        setDecimalSeparator(U'.');
    }

    void faultInAdjustTableStopsAtTheBadBox() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("1"));
        f.EditY->SetText(QStringLiteral("abc"));
        f.ResultMemo->SetText(QStringLiteral("3"));
        c.unit.WriteAction(QStringLiteral("-> y"));
        // Run through dispatch, as a handler would be, so the conversion fault ends in the error
        // box and the test goes on to look at the half-written column.
        dispatch([&] { c.unit.AdjustTable(); });
        QCOMPARE(c.boxes.errors,
                 QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
        // The step is counted before the boxes are read, so a fault does not take it back, and the
        // next step will use the next column.
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(f.Table->colCount(), 2);
        // The size is already that of one step, 133 and not the 134 of the start, so the table was
        // resized before the bad box was reached.
        QCOMPARE(f.Table->width(), 133);
        // Numbered, x written, y and z not.
        QCOMPARE(c.column(1), (QStringList{"     1", "1", "", "-> y", ""}));
        // The failed reading of "abc" must not leave the other separator in force.
        QVERIFY(decimalSeparator() == U'.');
    }

    void overflowInAdjustTable() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("1E400"));
        // The fault comes from x, the first box to be read, and its text names the overflow where
        // unreadable text would be quoted. The step is counted all the same.
        dispatch([&] { c.unit.AdjustTable(); });
        QCOMPARE(c.boxes.errors, QStringList{QStringLiteral("Floating point overflow.")});
        QCOMPARE(c.unit.StepCount, 1);
    }

    void faultInClearTableKeepsStepOne() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("failed"));
        dispatch([&] { f.ClrTableButtonClick(); });
        QCOMPARE(c.boxes.errors,
                 QStringList{QStringLiteral("'failed' is not a valid floating point value.")});
        // A clearing that succeeds ends with a count of 0; the fault in x cuts it short while the
        // count is 1.
        QCOMPARE(c.unit.StepCount, 1);
        f.EditX->SetText(QStringLiteral("2"));
        c.unit.WriteAction(QStringLiteral("next"));
        c.unit.AdjustTable();
        // Column 1 therefore counts as used, and the next action becomes step 2 with its label in
        // column 2, where after a full clearing it would be in column 1.
        QCOMPARE(c.unit.StepCount, 2);
        QCOMPARE(c.cell(2, 3), QStringLiteral("next"));
    }

    void faultsEndInTheErrorBox_data() {
        // The kind picks what the handler throws below: 0 a fault of the calculator's own, 1 a
        // standard exception, and any other number a value that is no exception object.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("math fault") << 0 << "Floating point division by zero.";
        QTest::newRow("out of memory") << 1 << "Out of memory.";
        QTest::newRow("unknown") << 2 << "Unknown fault.";
    }

    // Whatever a handler throws ends in the error box with a readable text,
    // and the next handler runs as usual.
    void faultsEndInTheErrorBox() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        Calculator c;
        dispatch([kind] {
            if (kind == 0)
                throw EZeroDivide();
            if (kind == 1)
                throw std::bad_alloc();
            // An int has no message to read and is not a std::exception, so it can be caught only
            // by a handler for everything, which has to supply the text itself.
            throw 42;
        });
        QCOMPARE(c.boxes.errors, QStringList{shown});
        // A second dispatch after the fault shows that the first one left nothing behind that
        // would block later handlers.
        bool ran = false;
        dispatch([&] { ran = true; });
        QVERIFY(ran);
    }

    void errorBoxFullStopRule_data() {
        // A full stop is added after a letter, a digit or a slash, and not after a full stop,
        // comma, space or quote. The slash directly follows the full stop in ASCII, so these two
        // rows test the rule right at its border.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("full stop") << "Ends."
                                   << "Ends.";
        QTest::newRow("digit") << "Code 5"
                               << "Code 5.";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("space") << "a "
                               << "a ";
        QTest::newRow("quote") << "'x'"
                               << "'x'";
        QTest::newRow("slash") << "a/"
                               << "a/.";
    }

    void errorBoxFullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // errorBoxText works on std::string, so the row's text is converted on the way in and back
        // again for the comparison.
        QCOMPARE(QString::fromStdString(errorBoxText(message.toStdString())), shown);
    }
};

QTEST_MAIN(StateTest)
#include "state_test.moc"
