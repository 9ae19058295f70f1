// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's start state, its button groups, the operand checks and
// the tracking table.
#include "fixture.h"

#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/dispatch.h"

#include <QtTest>
#include <new>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::widgetsOf;

namespace {} // namespace

class StateTest : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.windowTitle(), QStringLiteral("Vantorel calculator"));
        QCOMPARE(widgetsOf(f, disableGroup()).size(), std::size_t(36));
        QCOMPARE(widgetsOf(f, enableGroup()).size(), std::size_t(26));
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget* w : vantorel::testing::neverDisabled(f))
            QVERIFY(w->isEnabled());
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

    void startCaptionsAndTexts_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        Calculator c; // captions are fixed at creation; read them once here
        TForm1& f = c.form();
        auto row = [](const char* name, const QString& shown, const char* expected) {
            QTest::newRow(name) << shown << QString::fromUtf8(expected);
        };
        row("ChSignXButton", f.ChSignXButton->text(), "+ / -  (x)");
        row("InvertXButton", f.InvertXButton->text(), "1 / x");
        row("SqrXButton", f.SqrXButton->text(), "square(x)");
        row("SqrtXButton", f.SqrtXButton->text(), "sqrt(x)");
        row("PiXButton", f.PiXButton->text(), " x = pi ");
        row("LogXButton", f.LogXButton->text(), "log(x)");
        row("LnXButton", f.LnXButton->text(), "In(x)");
        row("ExpXButton", f.ExpXButton->text(), "exp(x)");
        row("SinhXButton", f.SinhXButton->text(), "sinh(x)");
        row("CoshXButton", f.CoshXButton->text(), "cosh(x)");
        row("TanhXButton", f.TanhXButton->text(), "tanh(x)");
        row("nFactXButton", f.nFactXButton->text(), " x !");
        row("SinXButton", f.SinXButton->text(), "sin(x)");
        row("CosXButton", f.CosXButton->text(), "cos(x)");
        row("TanXButton", f.TanXButton->text(), "tan(x)");
        row("ArcSinXButton", f.ArcSinXButton->text(), "arcsin(x)");
        row("ArcCosXButton", f.ArcCosXButton->text(), "arccos(x)");
        row("ArcTanXButton", f.ArcTanXButton->text(), "arctan(x)");
        row("NormXbutton", f.NormXbutton->text(), "x -> prob");
        row("InvNormXbutton", f.InvNormXbutton->text(), "prob -> x");
        row("PlusButton", f.PlusButton->text(), "x + y");
        row("MinusButton", f.MinusButton->text(), "x - y");
        row("MultiplyButton", f.MultiplyButton->text(), "x * y");
        row("DivideButton", f.DivideButton->text(), "x \xC3\xB7 y");
        row("XtoPowerYButton", f.XtoPowerYButton->text(), "x ^ y");
        row("MoveToXButton", f.MoveToXButton->text(), "z -> x");
        row("MoveToYButton", f.MoveToYButton->text(), "z -> y");
        row("MoveToStorButton", f.MoveToStorButton->text(), "z -> s");
        row("StoToXbutton", f.StoToXbutton->text(), "s -> x");
        row("StoToYbutton", f.StoToYbutton->text(), "s -> y");
        row("Button14", f.Button14->text(), "  x -> y    y -> x");
        row("ClearXButton", f.ClearXButton->text(), "clr x");
        row("ClearYbutton", f.ClearYbutton->text(), "clr y");
        row("CX_Button", f.CX_Button->text(), "Cx");
        row("CY_button", f.CY_button->text(), "Cy");
        row("ClearAllButton", f.ClearAllButton->text(), "clear all");
        row("ClrTableButton", f.ClrTableButton->text(), "clear table");
        row("Button10", f.Button10->text(), "0");
        row("Button13", f.Button13->text(), ".");
        row("Button11", f.Button11->text(), "Clear last");
        row("Button12", f.Button12->text(), "Clear x or y");
        row("HelpButton", f.HelpButton->text(), "Help");
        row("FlowersButton", f.FlowersButton->text(), "Flowers");
        row("RadioButton1", f.RadioButton1->text(), "Enter X");
        row("RadioButton2", f.RadioButton2->text(), "Enter Y");
        row("ElRadioButton", f.ElRadioButton->text(), "Elementary mode");
        row("ScRadioButton", f.ScRadioButton->text(), "Scientific mode");
        row("Edit6", f.Edit6->text(), " <- angle unit");
        row("Edit2", f.Edit2->text(), "        result (z)");
        row("Edit3", f.Edit3->text(), "   (x,y) operations");
        row("Edit4", f.Edit4->text(), "   Y");
        row("Edit5", f.Edit5->text(), "   X");
        row("Edit7", f.Edit7->text(), "  tracking table");
        row("Edit8", f.Edit8->text(), " <-  store (s)");
        row("InterChangeMemo", f.InterChangeMemo->text(), " x -> y\n y -> x");
        row("TransfXMemo", f.TransfXMemo->text(), "\n   transformation      \n        of x or y");
        row("Memo1", f.Memo1->text(), "Enter values via \nkeyboard or via\nkey panel below");
        row("RadioGroup1", f.RadioGroup1->title(), "Select");
        row("Panel2", f.Panel2->caption(), "Panel2");
        for (int i = 1; i <= 9; ++i) {
            TButton* b =
                std::vector<TButton*>{f.Button1, f.Button2, f.Button3, f.Button4, f.Button5,
                                      f.Button6, f.Button7, f.Button8, f.Button9}[i - 1];
            QTest::newRow(qPrintable(QStringLiteral("Button%1").arg(i)))
                << b->text() << QString::number(i);
        }
        QStringList items;
        for (int i = 0; i < f.XComboBox->count(); ++i)
            items << f.XComboBox->itemText(i);
        QTest::newRow("XComboBox items")
            << items.join(QLatin1Char('|')) << QStringLiteral("radian|degree|grad");
    }

    void startCaptionsAndTexts() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void buttonGroups() {
        Calculator c;
        TForm1& f = c.form();
        c.unit.DisableXbuttons();
        c.unit.EnableXbuttons();
        const std::vector<QWidget*> onlyDisabled = {
            f.PlusButton,    f.MinusButton,   f.MultiplyButton,   f.DivideButton, f.XtoPowerYButton,
            f.MoveToXButton, f.MoveToYButton, f.MoveToStorButton, f.StoToXbutton, f.StoToYbutton};
        for (QWidget* w : onlyDisabled)
            QVERIFY(!w->isEnabled());
        for (QWidget* w : widgetsOf(f, enableGroup()))
            QVERIFY(w->isEnabled());
        // The difference of the two lists is exactly these ten.
        int difference = 0;
        const std::vector<QWidget*> enable = widgetsOf(f, enableGroup());
        for (QWidget* w : widgetsOf(f, disableGroup()))
            if (std::find(enable.begin(), enable.end(), w) == enable.end())
                ++difference;
        QCOMPARE(difference, 10);
        // Twice in a row is the same as once.
        c.unit.EnableXbuttons();
        for (QWidget* w : onlyDisabled)
            QVERIFY(!w->isEnabled());
        c.unit.DisableXbuttons();
        c.unit.DisableXbuttons();
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY(!w->isEnabled());
        QVERIFY(f.PiXButton->isEnabled());
    }

    void equalTextRunsNoChangeRule() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("2"));
        QVERIFY(f.PlusButton->isEnabled());
        f.PlusButton->setEnabled(false);
        f.EditX->SetText(QStringLiteral("2")); // equal: no change rule
        QVERIFY(!f.PlusButton->isEnabled());
        f.EditX->SetText(QStringLiteral("3"));
        QVERIFY(f.PlusButton->isEnabled());
    }

    void stringToFloatTriesBothSeparators_data() {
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
        for (char32_t separator : {U'.', U','}) {
            Calculator c;
            setDecimalSeparator(separator);
            if (converts) {
                QCOMPARE(c.unit.StringToFloat(text), value);
            } else {
                QVERIFY_THROWS_EXCEPTION(EConvertError, c.unit.StringToFloat(text));
            }
            QVERIFY(decimalSeparator() == separator); // restored whatever happened
            setDecimalSeparator(U'.');
        }
    }

    void overflowIsNotRetried() {
        Calculator c;
        QVERIFY_THROWS_EXCEPTION(EOverflow, c.unit.StringToFloat(QStringLiteral("1E400")));
        QVERIFY(decimalSeparator() == U'.');
    }

    void numbersShownWithLocaleSeparatorAfterFailure() {
        Calculator c;
        setDecimalSeparator(U',');
        QVERIFY_THROWS_EXCEPTION(EConvertError, c.unit.StringToFloat(QStringLiteral("1,000.5")));
        QCOMPARE(c.unit.FloatToText(2.5), QStringLiteral("2,5"));
        setDecimalSeparator(U'.');
    }

    void checkSingleX() {
        Calculator c;
        TForm1& f = c.form();
        f.ScRadioButton->setChecked(true); // everything of the enable group on
        QVERIFY(f.SinXButton->isEnabled());
        f.EditX->SetText(QStringLiteral("abc"));
        c.unit.WorkValue = 7;
        c.unit.CheckSingleX();
        QVERIFY(c.unit.FirstInvalid);
        QCOMPARE(c.unit.WorkValue, 7.0);
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY(!w->isEnabled());

        f.EditX->SetText(QStringLiteral("2,5"));
        c.boxes.clear();
        c.unit.CheckSingleX();
        QVERIFY(!c.unit.FirstInvalid);
        QCOMPARE(c.unit.WorkValue, 2.5);
        QVERIFY(c.boxes.messages.isEmpty());

        f.EditX->SetText(QStringLiteral("1E400")); // overflow fails the check too
        c.unit.CheckSingleX();
        QVERIFY(c.unit.FirstInvalid);
        QCOMPARE(c.unit.WorkValue, 2.5);
    }

    void checkSingleYLeavesButtons() {
        Calculator c;
        TForm1& f = c.form();
        f.ScRadioButton->setChecked(true);
        f.EditY->SetText(QStringLiteral("abc"));
        c.unit.SecondInvalid = true;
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
        c.unit.WorkValue = -1;
        c.unit.CheckDouble();
        QCOMPARE(c.unit.FirstInvalid, first);
        QCOMPARE(c.unit.SecondInvalid, second);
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
        QCOMPARE(f.Table->width(), 134);
        QCOMPARE(f.Table->height(), 108);
        QCOMPARE(c.column(0), (QStringList{"Step", "  x", "  y", "Action", "Result (z)"}));
        QCOMPARE(c.column(1), (QStringList{"", "", "", "", ""}));
        QCOMPARE(f.Table->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void tableGrowth() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("2"));
        f.EditY->SetText(QStringLiteral("3"));
        f.ResultMemo->SetText(QStringLiteral("5"));
        const int widths[] = {133, 198, 263, 328, 393, 458, 523};
        for (int n = 1; n <= 12; ++n) {
            c.unit.WriteAction(QStringLiteral("a%1").arg(n));
            c.unit.AdjustTable();
            QCOMPARE(c.unit.StepCount, n);
            QCOMPARE(f.Table->colCount(), n + 1);
            QCOMPARE(f.Table->width(), widths[std::min(n, 7) - 1]);
            QCOMPARE(f.Table->height(), n >= 8 ? 126 : 108);
            QCOMPARE(c.column(n), (QStringList{QStringLiteral("     %1").arg(n), "2", "3",
                                               QStringLiteral("a%1").arg(n), "5"}));
            QCOMPARE(c.unit.StepText, QString::number(n));
        }
        // The header column is never touched.
        QCOMPARE(c.column(0), (QStringList{"Step", "  x", "  y", "Action", "Result (z)"}));
    }

    void actionLabelWaitsBeyondTheLastColumn() {
        Calculator c;
        TForm1& f = c.form();
        c.unit.WriteAction(QStringLiteral("degree"));
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(c.cell(1, 3), QStringLiteral("degree"));
        c.unit.AdjustTable();
        c.unit.WriteAction(QStringLiteral("later"));
        QCOMPARE(f.Table->colCount(), 2); // kept, not shown yet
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
        f.EditY->SetText(QStringLiteral("4"));
        f.ClrTableButtonClick();
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(f.Table->width(), 133);
        QCOMPARE(f.Table->height(), 108);
        QCOMPARE(f.ResultMemo->text(), QString());
        QCOMPARE(c.column(1), (QStringList{"     1", "7", "4", "", ""}));
        // Old columns come back empty when shown again.
        f.Table->setColCount(11);
        for (int column = 2; column <= 10; ++column)
            for (int row = 1; row <= 4; ++row)
                QVERIFY(c.cell(column, row).isEmpty());
        f.Table->setColCount(2);
        // The next step takes column 1 again.
        c.unit.WriteAction(QStringLiteral("next"));
        c.unit.AdjustTable();
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), (QStringList{"     1", "7", "4", "next", ""}));
    }

    void cellTextRule_data() {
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
        dispatch([&] { c.unit.AdjustTable(); });
        QCOMPARE(c.boxes.errors,
                 QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(f.Table->colCount(), 2);
        QCOMPARE(f.Table->width(), 133);
        // Numbered, x written, y and z not.
        QCOMPARE(c.column(1), (QStringList{"     1", "1", "", "-> y", ""}));
        QVERIFY(decimalSeparator() == U'.');
    }

    void overflowInAdjustTable() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("1E400"));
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
        QCOMPARE(c.unit.StepCount, 1);
        f.EditX->SetText(QStringLiteral("2"));
        c.unit.WriteAction(QStringLiteral("next"));
        c.unit.AdjustTable();
        QCOMPARE(c.unit.StepCount, 2);
        QCOMPARE(c.cell(2, 3), QStringLiteral("next"));
    }

    void faultsEndInTheErrorBox_data() {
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
            throw 42;
        });
        QCOMPARE(c.boxes.errors, QStringList{shown});
        bool ran = false;
        dispatch([&] { ran = true; });
        QVERIFY(ran);
    }

    void errorBoxFullStopRule_data() {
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
        QCOMPARE(QString::fromStdString(errorBoxText(message.toStdString())), shown);
    }
};

QTEST_MAIN(StateTest)
#include "state_test.moc"
