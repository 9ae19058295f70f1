// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering operands: the keypad and its clearing keys, the entry target and
// its captions, the enter and exit rules of the operand boxes with real
// focus moves (mouse, Tab, other windows, the menu bar), and the keyboard.
#include "expectations.h"
#include "fixture.h"
#include "rows.h"

#include "numbers/separator.h"
#include "window/control_table.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::widgetsOf;

namespace {

TButton* keypadButton(TForm1& f, QChar key) {
    switch (key.unicode()) {
    case '1':
        return f.Button1;
    case '2':
        return f.Button2;
    case '3':
        return f.Button3;
    case '4':
        return f.Button4;
    case '5':
        return f.Button5;
    case '6':
        return f.Button6;
    case '7':
        return f.Button7;
    case '8':
        return f.Button8;
    case '9':
        return f.Button9;
    case '0':
        return f.Button10;
    case '.':
        return f.Button13;
    case '<':
        return f.Button11; // Clear last
    case 'C':
        return f.Button12; // Clear x or y
    default:
        return nullptr;
    }
}

// Clicks the keypad buttons named by the characters.
void press(Calculator& c, const QString& keys) {
    for (QChar key : keys)
        c.click(keypadButton(c.form(), key));
}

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

// Where Tab (step 1) or Shift+Tab (step -1) takes the focus from the
// control named `from`, by the tab chain (which window_test holds to the
// tab order as expected): the next control of the chain that is on and, of
// a group of radio buttons, the checked one.
QString nextStop(TForm1& f, const QString& from, int step) {
    const auto& chain = kTabChain;
    const auto size = static_cast<qsizetype>(chain.size());
    qsizetype at = -1;
    for (qsizetype i = 0; i < size; ++i)
        if (QLatin1String(kControls[chain[static_cast<std::size_t>(i)]].name) == from)
            at = i;
    if (at < 0)
        qFatal("%s is not in the tab chain", qPrintable(from));
    for (qsizetype i = 1; i <= size; ++i) {
        const auto next = static_cast<std::size_t>(((at + step * i) % size + size) % size);
        QWidget* w = controlOf(f, chain[next]);
        auto* radio = qobject_cast<QRadioButton*>(w);
        if (w->isEnabled() && (radio == nullptr || radio->isChecked()))
            return w->objectName();
    }
    return from;
}

} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Keypad and clearing keys ----

    void keypad_data() {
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
        QCOMPARE(f.PlusButton->isEnabled(), usable);
    }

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
        c.click(f.RadioButton2);
        press(c, "<");
        QVERIFY(f.PlusButton->isEnabled());
    }

    void clearLastTakesAWholeCharacter() {
        Calculator c;
        TForm1& f = c.form();
        f.EditX->SetText(QStringLiteral("5\U0001D7D8"));
        press(c, "<");
        QCOMPARE(f.EditX->text(), QStringLiteral("5"));
    }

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
        const int steps = c.unit.StepCount;
        press(c, "C");
        QCOMPARE(f.EditY->text(), QString());
        QCOMPARE(f.EditX->text(), QStringLiteral("2"));
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5"));
        QCOMPARE(c.unit.StepCount, steps);
    }

    // ---- Entry target and captions ----

    // Every transformation button's caption, from its row (the start
    // caption from its control's entry), and then every caption as the
    // calculator gives it, the key that empties the target's box among
    // them: the four start captions that differ from the x captions, and
    // those whose y caption starts with its y.
    void captions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("forX");
        QTest::addColumn<QString>("forY");
        for (const TransformationButton& row : kTransformationButtons)
            QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                    << tableText(kControls[controlIndex(row.name)].text)
                                    << tableText(row.caption.x) << tableText(row.caption.y);
        for (const expected::Captions& captions : expected::kCaptions)
            QTest::addRow("%s as named", captions.control.data())
                << expected::text(captions.control) << expected::text(captions.atStart)
                << expected::text(captions.forX) << expected::text(captions.forY);
    }

    // Both ways of switching: the radio buttons and the enter rules.
    void captions() {
        QFETCH(QString, control);
        QFETCH(QString, atStart);
        QFETCH(QString, forX);
        QFETCH(QString, forY);
        Calculator c;
        TForm1& f = c.form();
        auto* button = f.findChild<QPushButton*>(control);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), atStart);
        c.click(f.RadioButton2);
        QCOMPARE(button->text(), forY);
        c.click(f.RadioButton1);
        QCOMPARE(button->text(), forX);
        c.click(f.EditY);
        QCOMPARE(button->text(), forY);
        c.click(f.EditX);
        QCOMPARE(button->text(), forX);
        // Entering the box of the current target rewrites the same captions.
        c.click(f.EditY);
        c.click(f.Button1);
        c.click(f.EditY);
        QCOMPARE(button->text(), forY);
    }

    void transformationMemo() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoAtStart));
        c.click(f.RadioButton2);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForY));
        c.click(f.EditX);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForX));
        c.click(f.EditX); // again: still exactly three lines
        c.click(f.RadioButton1);
        QCOMPARE(f.TransfXMemo->lines(), expected::texts(expected::kTargetMemoForX));
    }

    void radioButtonsAreTheOnlyRecordOfTheTarget() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        // Leaving x for a button or the other group does not change the
        // target; only entering y does.
        for (QWidget* w : {static_cast<QWidget*>(f.Button1), static_cast<QWidget*>(f.ScRadioButton),
                           static_cast<QWidget*>(f.ResultMemo), static_cast<QWidget*>(f.Table)}) {
            c.click(w);
            QVERIFY2(f.RadioButton1->isChecked(), qPrintable(w->objectName()));
        }
        c.click(f.SqrXButton); // transforms x, the target
        QCOMPARE(f.EditX->text(), QStringLiteral("441"));
        f.RadioButton2->setChecked(true); // the state alone decides
        QCOMPARE(f.PiXButton->text(), QStringLiteral(" y = pi"));
        c.click(f.PiXButton);
        QCOMPARE(f.EditY->text(), QStringLiteral("3.14159265358979"));
        QCOMPARE(f.EditX->text(), QStringLiteral("441"));
    }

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

    void editMenuRunsNoRule() {
        Calculator c;
        TForm1& f = c.form();
        QApplication::clipboard()->setText(QStringLiteral("7"));
        c.type(f.EditX, QStringLiteral("5"));
        f.Edit1->popup(f.mapToGlobal(QPoint(0, 20))); // takes no focus from x
        QVERIFY(QTest::qWaitForWindowExposed(f.Edit1));
        QVERIFY(f.Paste->isEnabled());
        f.Paste->trigger();
        f.Edit1->hide();
        QCOMPARE(f.EditX->text(), QStringLiteral("57"));
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.StepCount, 0);
        c.click(f.EditY);
        QCOMPARE(c.column(1), (QStringList{"     1", "57", "", "-> x", ""}));
    }

    void anotherWindowRunsNoRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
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
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        c.click(f.EditY);
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(focusName(), QStringLiteral("EditY"));
        QCOMPARE(c.unit.StepCount, 1);
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        QVERIFY(f.RadioButton2->isChecked());
        QCOMPARE(c.unit.EnterText, QString());
        press(c, "8");
        QCOMPARE(f.EditY->text(), QStringLiteral("8"));
    }

    // ---- A handler that turns off the focused control ----

    void disablingTheFocusedButtonMovesTheFocusOn_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("landsOn");
        QTest::newRow("clr x, mouse") << "ClearXButton" << false << "PiXButton";
        QTest::newRow("clr x, space") << "ClearXButton" << true << "PiXButton";
        QTest::newRow("Cx, mouse") << "CX_Button" << false << "TransfXMemo";
        QTest::newRow("Cx, space") << "CX_Button" << true << "TransfXMemo";
    }

    // x 5, y empty: emptying x turns off the whole disable group, the
    // focused button with it. The focus moves on as the Tab key moves it,
    // past the controls that are off, once the handler has ended, and past
    // the operand boxes: from "clr x" to "x = pi", and from "Cx" over y to
    // the memo beside the transformations. No enter rule runs, x stays the entry
    // target and y's buttons stay off. Qt would move it in the middle of
    // the change rule, into y while y's buttons were still to be turned off.
    void disablingTheFocusedButtonMovesTheFocusOn() {
        QFETCH(QString, control);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, landsOn);
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        c.click(f.ResultMemo);
        auto* button = f.findChild<TButton*>(control);
        QVERIFY(button->isEnabled());
        QStringList events;
        const Handler click = button->OnClick;
        button->OnClick = [&] {
            events << QStringLiteral("click");
            click();
            events << QStringLiteral("click ends with the focus on ") + focusName();
        };
        for (TEdit* box : {f.EditX, f.EditY})
            box->OnEnter = [&events, box, rule = box->OnEnter] {
                events << QStringLiteral("enter ") + box->objectName();
                rule();
            };
        if (byKeyboard) {
            c.focus(button);
            c.key(Qt::Key_Space);
        } else {
            c.click(button);
        }
        QCOMPARE(f.EditX->text(), QString());
        QVERIFY(!button->isEnabled());
        QCOMPARE(focusName(), landsOn);
        QCOMPARE(events, (QStringList{"click", "click ends with the focus on " + control}));
        QVERIFY(!f.CY_button->isEnabled());
        QVERIFY(!f.ClearYbutton->isEnabled());
        QVERIFY(f.RadioButton1->isChecked());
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

    // ---- Keyboard ----

    // With every control on, Tab walks the tab chain from the result box
    // round to it again, and Shift+Tab back: it skips a control that is
    // off (InterChangeMemo) and, of each group of radio buttons, stops at
    // the checked one (Enter Y once the walk has passed through y).
    void tabOrder() {
        Calculator c;
        TForm1& f = c.form();
        for (QWidget* w : widgetsOf(f, disableGroup()))
            w->setEnabled(true);
        QCOMPARE(focusName(), QStringLiteral("ResultMemo"));
        int stops = 0;
        for (const auto& [key, step] :
             {std::pair{Qt::Key_Tab, 1}, std::pair{Qt::Key_Backtab, -1}}) {
            c.focus(f.ResultMemo);
            do {
                const QString from = focusName();
                const QString wanted = nextStop(f, from, step);
                c.key(key);
                QVERIFY2(focusName() == wanted,
                         qPrintable(
                             QStringLiteral("%1 from %2 went to %3, not to %4")
                                 .arg(step > 0 ? "Tab" : "Shift+Tab", from, focusName(), wanted)));
                ++stops;
            } while (focusName() != QLatin1String("ResultMemo"));
        }
        // Both ways round every control but the memo that is off and the
        // two unchecked radio buttons.
        QCOMPARE(stops, 2 * (static_cast<int>(kTabChain.size()) - 3));
        // The enter rules ran on the way: going back, x was entered last.
        QVERIFY(f.RadioButton1->isChecked());
        QVERIFY(f.ElRadioButton->isChecked());
    }

    // At start: back from the memo, y's clearing pair and the angle unit's
    // label are off, y is a stop, and entering it turned on the elementary
    // transformations; x = pi is always on.
    void tabSkipsDisabledControlsAndStopsAtTheCheckedRadioButton() {
        Calculator c;
        TForm1& f = c.form();
        c.focus(f.TransfXMemo);
        for (int i = 0; i < 4; ++i) {
            const QString wanted = nextStop(f, focusName(), -1);
            c.key(Qt::Key_Backtab);
            QCOMPARE(focusName(), wanted);
            if (i == 0)
                QCOMPARE(focusName(), QStringLiteral("EditY"));
        }
        QVERIFY(f.SqrtXButton->isEnabled() && f.PiXButton->isEnabled());
        c.click(f.ScRadioButton);
        c.focus(f.HelpButton);
        c.key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ScRadioButton"));
        c.key(Qt::Key_Left); // arrow keys move the check inside the group
        QCOMPARE(focusName(), QStringLiteral("ElRadioButton"));
        QVERIFY(f.ElRadioButton->isChecked());
        QVERIFY(!f.SinXButton->isEnabled()); // elementary mode ran
    }

    void buttonKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    // Each press clicks at once, so two quick presses give two digits.
    void buttonKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Calculator c;
        TForm1& f = c.form();
        c.focus(f.Button5);
        c.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        c.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.EditX->text(), QStringLiteral("55"));
        c.focus(f.RadioButton2);
        c.key(Qt::Key_Space);
        QVERIFY(f.RadioButton2->isChecked());
        QCOMPARE(f.Button12->text(), QStringLiteral(" Clear y"));
        c.key(Qt::Key_Up); // the arrow keys move the check in the group
        QVERIFY(f.RadioButton1->isChecked());
        QCOMPARE(f.Button12->text(), QStringLiteral(" Clear x"));
    }

    // Everything from the keyboard: type x and y, run x + y, then square
    // root of y, with the focus rules on the way.
    void keyboardOnlySession() {
        Calculator c;
        TForm1& f = c.form();
        auto tabTo = [&](QWidget* control, Qt::Key key) {
            for (int i = 0; i < 80 && QApplication::focusWidget() != control; ++i)
                c.key(key);
            return QApplication::focusWidget() == control;
        };
        c.key(Qt::Key_Tab); // from ResultMemo; everything up to x is off
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        c.keys(QStringLiteral("6"));
        QVERIFY(tabTo(f.EditY, Qt::Key_Tab));
        QCOMPARE(c.cell(1, 3), QStringLiteral("-> x"));
        QVERIFY(f.RadioButton2->isChecked());
        c.keys(QStringLiteral("2"));
        QVERIFY(tabTo(f.PlusButton, Qt::Key_Backtab)); // back through x
        QVERIFY(f.RadioButton1->isChecked());
        c.key(Qt::Key_Space);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("8"));
        QVERIFY(tabTo(f.EditY, Qt::Key_Tab)); // y the target again
        QVERIFY(tabTo(f.SqrtXButton, Qt::Key_Backtab));
        QCOMPARE(f.SqrtXButton->text(), QStringLiteral("sqrt(y)"));
        c.key(Qt::Key_Return);
        QCOMPARE(f.EditY->text(), QStringLiteral("1.4142135623731"));
        QStringList actions;
        for (int n = 1; n <= c.unit.StepCount; ++n)
            actions << c.cell(n, 3);
        QCOMPARE(actions, (QStringList{"-> x", "-> y", "x+y", "sqrt(y)"}));
    }

    void keypadDecimalKey_data() {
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
        setDecimalSeparator(separator.toUcs4().at(0));
        c.type(f.EditX, QStringLiteral("1"));
        c.key(Qt::Key(key), Qt::KeypadModifier);
        c.keys(QStringLiteral("5"));
        QCOMPARE(f.EditX->text(), QStringLiteral("1") + separator + QStringLiteral("5"));
        // The main keyboard's keys type themselves.
        c.key(Qt::Key_Period);
        c.key(Qt::Key_Comma);
        QCOMPARE(f.EditX->text(), QStringLiteral("1") + separator + QStringLiteral("5.,"));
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

QTEST_MAIN(EntryTest)
#include "entry_test.moc"
