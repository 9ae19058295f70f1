// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The enter and exit rules of the operand boxes with real focus moves
// (mouse, Tab, other windows, the menu bar): what entering a box turns on,
// what leaving it logs, the moves of the focus that are no move between
// controls, and the real error box that an exit rule opens.
#include "fixture.h"

#include "window/rules.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

using namespace vantorel;
using vantorel::testing::activate;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::nextStop;
using vantorel::testing::press;
using vantorel::testing::widgetsOf;

namespace {

// Mouse events through the window, as the window system delivers them: a
// modal box blocks them from the window beneath it.
QPoint inWindow(QWidget* control) {
    return control->window()->windowHandle()->mapFromGlobal(
        control->mapToGlobal(control->rect().center()));
}
void windowPress(QWidget* control) {
    QTest::mousePress(control->window()->windowHandle(), Qt::LeftButton, {}, inWindow(control));
}
void windowRelease(QWidget* control) {
    QTest::mouseRelease(control->window()->windowHandle(), Qt::LeftButton, {}, inWindow(control));
}

// Puts a sink in force for a scope.
class SinkInForce {
public:
    explicit SinkInForce(MessageSink* sink) : previous_(setMessageSink(sink)) {}
    ~SinkInForce() { setMessageSink(previous_); }
    SinkInForce(const SinkInForce&) = delete;
    SinkInForce& operator=(const SinkInForce&) = delete;

private:
    MessageSink* previous_;
};

// Opens every box as a real modal message box and closes it from a timer
// once it is up, as a user clicking OK. `whileOpen` runs while the box is
// the active modal window.
class ModalBoxes : public MessageSink {
public:
    void showMessage(const QString& text) override { show(text); }
    void showError(const QString& text) override { show(text); }

    QStringList shown;
    bool wasModalAndActive = true;
    std::function<void()> whileOpen;

private:
    void show(const QString& text) {
        shown << text;
        QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        QTimer::singleShot(20, &box, [&] {
            wasModalAndActive =
                wasModalAndActive && box.isModal() && QApplication::activeModalWidget() == &box;
            if (whileOpen)
                whileOpen();
            box.button(QMessageBox::Ok)->click();
        });
        box.exec();
    }
};

} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Enter rules ----

    void enteringAnEmptyBox_data() {
        QTest::addColumn<bool>("intoY");
        QTest::newRow("x") << false;
        QTest::newRow("y") << true;
    }

    void enteringAnEmptyBox() {
        QFETCH(bool, intoY);
        Calculator c;
        TForm1& f = c.form();
        c.click(intoY ? f.EditY : f.EditX);
        QWidget* own[] = {intoY ? f.CY_button : f.CX_Button,
                          intoY ? f.ClearYbutton : f.ClearXButton,
                          f.ChSignXButton,
                          f.InvertXButton,
                          f.SqrXButton,
                          f.SqrtXButton};
        for (QWidget* w : own)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget* w :
             {intoY ? f.CX_Button : f.CY_button, intoY ? f.ClearXButton : f.ClearYbutton,
              f.LogXButton, f.PlusButton, f.Button14})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(f.RadioButton2->isChecked(), intoY);
        QCOMPARE(f.Button12->text(),
                 intoY ? QStringLiteral(" Clear y") : QStringLiteral(" Clear x"));
    }

    void enteringXWhileYIsSelected() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.RadioButton2);
        QCOMPARE(f.SqrtXButton->text(), QStringLiteral("sqrt(y)"));
        c.click(f.EditX);
        QVERIFY(f.RadioButton1->isChecked());
        QVERIFY(!f.RadioButton2->isChecked());
        QCOMPARE(f.SqrtXButton->text(), QStringLiteral("sqrt(x)"));
        QCOMPARE(f.Button12->text(), QStringLiteral(" Clear x"));
        press(c, "7");
        QCOMPARE(f.EditX->text(), QStringLiteral("7"));
    }

    void enterRuleInScientificMode() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        c.click(f.ClearAllButton); // turns the whole disable group off
        QVERIFY(!f.SinXButton->isEnabled());
        c.click(f.EditY);
        for (QWidget* w : widgetsOf(f, enableGroup())) // Button14 too, whatever x holds
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!f.PlusButton->isEnabled());
        QVERIFY(!f.MoveToXButton->isEnabled());
    }

    void enterRuleInElementaryModeLeavesTheRest() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.EditX);
        for (QWidget* w : {static_cast<QWidget*>(f.SinXButton), static_cast<QWidget*>(f.XComboBox),
                           static_cast<QWidget*>(f.Edit6), static_cast<QWidget*>(f.CY_button)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    void enterRuleEnablesInterchange_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("number") << "3" << true;
        QTest::newRow("failed") << "failed" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("minus") << "-" << false;
        QTest::newRow("point") << "." << false;
        QTest::newRow("minus point") << "-." << false;
    }

    void enterRuleEnablesInterchange() {
        QFETCH(QString, other);
        QFETCH(bool, enabled);
        Calculator c;
        TForm1& f = c.form();
        f.EditY->SetText(other);
        f.Button14->setEnabled(false);
        c.click(f.EditX);
        QCOMPARE(f.Button14->isEnabled(), enabled);
        // Never turned off by the enter rule.
        f.Button14->setEnabled(true);
        c.click(f.EditY);
        c.click(f.EditX);
        QVERIFY(f.Button14->isEnabled());
    }

    // ---- Exit rules and logging ----

    void leavingAfterTypingLogsOnce_data() {
        QTest::addColumn<bool>("fromY");
        QTest::newRow("x") << false;
        QTest::newRow("y") << true;
    }

    void leavingAfterTypingLogsOnce() {
        QFETCH(bool, fromY);
        Calculator c;
        TForm1& f = c.form();
        TEdit* box = fromY ? f.EditY : f.EditX;
        c.type(box, QStringLiteral("12"));
        QCOMPARE(c.unit.EnterText, QString());
        c.click(f.HelpButton);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.unit.ExitText, QStringLiteral("12"));
        QCOMPARE(c.cell(1, 3), fromY ? QStringLiteral("-> y") : QStringLiteral("-> x"));
        QCOMPARE(c.cell(1, fromY ? 2 : 1), QStringLiteral("12"));
        // In and out again unchanged: nothing more.
        c.click(box);
        QCOMPARE(c.unit.EnterText, QStringLiteral("12"));
        c.click(f.FlowersButton);
        QCOMPARE(c.unit.StepCount, 1);
        // Typing and deleting again: nothing.
        c.type(box, QStringLiteral("3"));
        c.key(Qt::Key_Backspace);
        c.click(f.ResultMemo);
        QCOMPARE(c.unit.StepCount, 1);
        // Not even when the same text is typed over a different one.
        c.click(box);
        c.key(Qt::Key_A, Qt::ControlModifier);
        c.keys(QStringLiteral("12"));
        c.click(f.Table);
        QCOMPARE(c.unit.StepCount, 1);
        QVERIFY(c.boxes.errors.isEmpty());
    }

    void keypadDigitsAreNotLoggedByTheExitRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        c.click(f.Button1); // the exit rule runs before the digit comes
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), (QStringList{"     1", "5", "", "-> x", ""}));
        QCOMPARE(f.EditX->text(), QStringLiteral("51"));
        press(c, "23");
        c.click(f.EditX);
        c.click(f.EditY);
        c.click(f.Button4);
        c.click(f.Button12);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.EditX->text(), QStringLiteral("5123"));
    }

    void typedXThenPlusLogsTwoSteps() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.RadioButton2);
        press(c, "3");
        c.type(f.EditX, QStringLiteral("5"));
        c.click(f.PlusButton);
        QCOMPARE(c.unit.StepCount, 2);
        QCOMPARE(c.column(1), (QStringList{"     1", "5", "3", "-> x", ""}));
        QCOMPARE(c.column(2), (QStringList{"     2", "5", "3", "x+y", "8"}));
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("8"));
    }

    void tabRunsTheFocusRules() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("4"));
        auto press = [&](Qt::Key key) {
            const QString wanted = nextStop(f, focusName(), key == Qt::Key_Tab ? 1 : -1);
            c.key(key);
            QCOMPARE(focusName(), wanted);
        };
        press(Qt::Key_Tab); // out of x, to its first transformation
        QCOMPARE(focusName(), QStringLiteral("ChSignXButton"));
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.EnterText, QStringLiteral("4"));
        press(Qt::Key_Backtab); // out without a change
        QCOMPARE(c.unit.StepCount, 1);
        // Tab into y makes y the target.
        c.focus(f.CX_Button);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("EditY"));
        QVERIFY(f.RadioButton2->isChecked());
        QCOMPARE(c.unit.EnterText, QString());
    }

    void exitRuleFailureShowsTheConversionError() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("abc"));
        c.click(f.EditY);
        QCOMPARE(c.boxes.errors,
                 QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.column(1), (QStringList{"     1", "", "", "-> x", ""}));
        // The enter rule of y still ran, after the failed exit rule.
        QVERIFY(f.RadioButton2->isChecked());
        QCOMPARE(focusName(), QStringLiteral("EditY"));
    }

    // ---- Moves of the focus that are no move between controls ----

    void menuBarKeysRunNoRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        c.key(Qt::Key_Alt); // keyboard walk of the menu bar
        c.key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(c.unit.EnterText, QString());
        c.click(f.EditY);
        QCOMPARE(c.unit.StepCount, 1);
    }

    void anotherWindowRunsNoRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        QWidget other;
        other.show();
        QVERIFY(activate(&other));
        QVERIFY(activate(&f));
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.StepCount, 0);
        QCOMPARE(c.unit.EnterText, QString());
        c.keys(QStringLiteral("6"));
        c.click(f.EditY);
        QCOMPARE(c.column(1), (QStringList{"     1", "56", "", "-> x", ""}));
    }

    // A click into y while another window is active moves the focus when
    // the window comes back: the rules run then, exit before enter.
    void clickIntoAnInactiveWindow() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        QWidget other;
        other.show();
        QVERIFY(activate(&other));
        c.click(f.EditY);
        QVERIFY(activate(&f));
        QCOMPARE(focusName(), QStringLiteral("EditY"));
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        QVERIFY(f.RadioButton2->isChecked());
        QCOMPARE(c.unit.EnterText, QString());
        press(c, "8");
        QCOMPARE(f.EditY->text(), QStringLiteral("8"));
    }

    // A disabled control ignores the click, the focus included: the box
    // that has the focus keeps it and logs nothing.
    void clickOnADisabledButtonDoesNothing() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        QVERIFY(!f.SinXButton->isEnabled());
        c.click(f.SinXButton);
        c.click(f.TransfXPanel); // the panel's background
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.StepCount, 0);
    }

    // ---- The real error box ----

    void errorBoxFromAnExitRule_data() {
        QTest::addColumn<bool>("releasedWhileOpen");
        QTest::newRow("mouse released on the box") << true;
        QTest::newRow("mouse held until the box is gone") << false;
    }

    // x holds abc and y 3; a press on "x + y" moves the focus, the exit rule
    // of x fails in the table and opens the modal error box while the press
    // is still being delivered.
    void errorBoxFromAnExitRule() {
        QFETCH(bool, releasedWhileOpen);
        Calculator c;
        TForm1& f = c.form();
        ModalBoxes boxes;
        SinkInForce inForce(&boxes);
        c.click(f.RadioButton2);
        press(c, "3");
        c.type(f.EditX, QStringLiteral("abc"));
        if (releasedWhileOpen) // the box has the mouse: the window misses the release
            boxes.whileOpen = [&] {
                windowRelease(f.PlusButton);
            };
        windowPress(f.PlusButton);
        QCOMPARE(boxes.shown,
                 QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
        QVERIFY(boxes.wasModalAndActive);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        // The press is dropped: the button is not left drawn pressed, and
        // the release, wherever it comes, clicks nothing.
        QVERIFY(!f.PlusButton->isDown());
        if (!releasedWhileOpen)
            windowRelease(f.PlusButton);
        QVERIFY(!f.PlusButton->isDown());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(f.ResultMemo->text(), QString());
        // The window answers as before.
        windowPress(f.Button1);
        windowRelease(f.Button1);
        QCOMPARE(f.EditX->text(), QStringLiteral("abc1"));
        QVERIFY(!f.PlusButton->isDown());
        QVERIFY(!f.Button1->isDown());
    }
};

QTEST_MAIN(EntryTest)
#include "entry_test.moc"
