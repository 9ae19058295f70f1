// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the focus goes when a handler turns off or hides the focused
// control: it stays while the handler runs and moves on, as Tab would, once
// the handler has ended, past the controls that are off and past the
// operand boxes; the program's move runs no focus rule.
#include "fixture.h"

#include <QtTest>
#include <functional>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::stateOf;

namespace {

// Records each time the control is turned off or on.
class EnabledChanges : public QObject {
public:
    explicit EnabledChanges(QWidget* control) : control_(control) {
        control->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::EnabledChange)
            seen << (control_->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        return false;
    }

private:
    QWidget* control_;
};

// Sets up a state in which a button is on; the button is then pressed.
using Setup = std::function<void(Calculator&)>;

// Where the Tab key takes the focus from `control` when the operand boxes,
// whose focus runs rules, are passed over with the controls that are off.
QWidget* nextStopPastTheOperands(TForm1& f, QWidget* control) {
    for (QWidget* w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain())
        if (w->window() == &f && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && w != f.EditX && w != f.EditY)
            return w;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class FocusMoveTest : public QObject {
    Q_OBJECT

private slots:
    // ---- The focus after a handler turned the focused control off ----

    // x empty, y 5: "x -> y / y -> x" turns itself off when it empties y and
    // on again at once, x being usable; the focus stays on it, press after
    // press.
    void aControlTurnedOffAndOnAgainKeepsTheFocus() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("5"));
        c.focus(f.Button14);
        EnabledChanges changes(f.Button14);
        c.key(Qt::Key_Space);
        QCOMPARE(f.EditX->text(), QStringLiteral("5"));
        QCOMPARE(changes.seen, (QStringList{"off", "on"}));
        QCOMPARE(focusName(), QStringLiteral("Button14"));
        c.key(Qt::Key_Space);
        QCOMPARE(f.EditY->text(), QStringLiteral("5"));
        QCOMPARE(focusName(), QStringLiteral("Button14"));
        QCOMPARE(c.unit.StepCount, 3); // "-> y" and two exchanges
    }

    // After "x + y", "z -> x" pressed with Space turns itself and "z -> y"
    // off. The focus moves on to the next control that is on, "x ÷ y", and
    // the next Space presses it.
    void resultToXFromTheKeyboard() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("6"));
        c.type(f.EditY, QStringLiteral("2"));
        c.focus(f.PlusButton);
        c.key(Qt::Key_Space);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("8"));
        c.focus(f.MoveToXButton);
        c.key(Qt::Key_Space);
        QCOMPARE(f.EditX->text(), QStringLiteral("8"));
        QVERIFY(!f.MoveToXButton->isEnabled() && !f.MoveToYButton->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("DivideButton"));
        c.key(Qt::Key_Space);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("4"));
    }

    void hiddenOrDisabledInAHandler_data() {
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("backOn");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("hidden") << true << false << "ClearAllButton";
        QTest::newRow("hidden and shown again") << true << true << "FlowersButton";
        QTest::newRow("disabled") << false << false << "ClearAllButton";
        QTest::newRow("disabled and enabled again") << false << true << "FlowersButton";
    }

    // A handler that hides or turns off its own button: the focus stays
    // while the handler runs and moves on, as the Tab key does, once it has
    // ended, if the button is still off.
    void hiddenOrDisabledInAHandler() {
        QFETCH(bool, hide);
        QFETCH(bool, backOn);
        QFETCH(QString, focusAfter);
        Calculator c;
        TForm1& f = c.form();
        TButton* button = f.FlowersButton;
        QString focusInHandler;
        button->OnClick = [&] {
            if (hide)
                button->hide();
            else
                button->setEnabled(false);
            focusInHandler = focusName();
            if (backOn) {
                button->show();
                button->setEnabled(true);
            }
        };
        c.focus(button);
        c.key(Qt::Key_Return);
        QCOMPARE(focusInHandler, QStringLiteral("FlowersButton"));
        QCOMPARE(focusName(), focusAfter);
    }

    // Outside any handler Qt moves the focus at once.
    void turnedOffOutsideAHandler() {
        Calculator c;
        TForm1& f = c.form();
        c.focus(f.HelpButton);
        f.HelpButton->setEnabled(false);
        QCOMPARE(focusName(), QStringLiteral("ElRadioButton"));
    }

    // ---- A focus move that the program makes runs no rule ----

    void aButtonThatTurnsItselfOff_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("landsOn");
        const Setup x5 = [](Calculator& c) {
            c.type(c->EditX, QStringLiteral("5"));
        };
        // x 5, left for the result box: its exit rule has run.
        const Setup x5Left = [x5](Calculator& c) {
            x5(c);
            c.click(c->ResultMemo);
        };
        const Setup y5 = [](Calculator& c) {
            c.type(c->EditY, QStringLiteral("5"));
        };
        const Setup y5TargetX = [](Calculator& c) {
            c.type(c->EditY, QStringLiteral("5"));
            c.click(c->RadioButton1);
        };
        const Setup result = [](Calculator& c) {
            c.type(c->EditX, QStringLiteral("6"));
            c.type(c->EditY, QStringLiteral("2"));
            c.click(c->PlusButton);
        };
        // The store holds the empty text: "z -> s" after "z -> x" emptied z.
        const Setup emptyStore = [result](Calculator& c) {
            result(c);
            c.click(c->MoveToXButton);
            c.click(c->MoveToStorButton);
        };
        // x, the entry target, holds a text that is no number: its check
        // turns the disable group off. Leaving x logs it, and the table's
        // conversion error is answered.
        const Setup xNoNumber = [](Calculator& c) {
            c.type(c->EditY, QStringLiteral("3"));
            c.type(c->EditX, QStringLiteral("abc"));
            c.click(c->ResultMemo);
        };
        const Setup xNoNumberScientific = [xNoNumber](Calculator& c) {
            c.click(c->ScRadioButton);
            xNoNumber(c);
        };
        // The two-operand buttons never turn themselves off (their check
        // turns nothing off), nor does "z -> s", which turns the moves of s
        // on; a transformation of y reports a bad y without turning
        // anything off.
        const struct {
            const char* name;
            const char* control;
            Setup setup;
            // Where the focus lands, named where a row names it: from "clr
            // x" on to "x = pi", and from "Cx" over y to the memo beside the
            // transformations.
            const char* landsOn = "";
        } rows[] = {
            {"Cx, x 5", "CX_Button", x5},
            {"clr x, x 5", "ClearXButton", x5},
            {"Cx, x 5 left", "CX_Button", x5Left, "TransfXMemo"},
            {"clr x, x 5 left", "ClearXButton", x5Left, "PiXButton"},
            {"Cy, y 5", "CY_button", y5},
            {"clr y, y 5", "ClearYbutton", y5},
            {"Cy, y 5, entry target x", "CY_button", y5TargetX},
            {"z -> x", "MoveToXButton", result},
            {"z -> y", "MoveToYButton", result},
            {"s -> x, s empty", "StoToXbutton", emptyStore},
            {"s -> y, s empty", "StoToYbutton", emptyStore},
            {"sqrt(x), x no number", "SqrtXButton", xNoNumber},
            {"1 / x, x no number", "InvertXButton", xNoNumber},
            {"sin(x), x no number", "SinXButton", xNoNumberScientific},
            {"x !, x no number", "nFactXButton", xNoNumberScientific},
        };
        for (const auto& row : rows)
            for (const bool byKeyboard : {false, true})
                QTest::addRow("%s, %s", row.name, byKeyboard ? "Space" : "mouse")
                    << QString::fromLatin1(row.control) << byKeyboard << row.setup
                    << QString::fromLatin1(row.landsOn);
    }

    // A button on, with the focus, is pressed (a click, or Space) and turns
    // itself off. The program then moves the focus on, as Tab would, past
    // the controls that are off and past the operand boxes: the user moved
    // no focus, so no rule runs for it, no enter rule either (Qt itself
    // would move the focus in the middle of the change rule, into y while
    // y's buttons were still to be turned off). What the handler left, the entry
    // target, the captions, every enabled state, the table and the texts
    // the focus rules remember, stays exactly so.
    void aButtonThatTurnsItselfOff() {
        QFETCH(QString, control);
        QFETCH(bool, byKeyboard);
        QFETCH(Setup, setup);
        QFETCH(QString, landsOn);
        Calculator c;
        TForm1& f = c.form();
        setup(c);
        c.boxes.clear();
        QStringList entered;
        for (TEdit* box : {f.EditX, f.EditY})
            box->OnEnter = [&entered, box, rule = box->OnEnter] {
                entered << box->objectName();
                rule();
            };
        auto* button = f.findChild<TButton*>(control);
        QVERIFY(button != nullptr);
        QVERIFY2(button->isEnabled(), "the set-up leaves the button off");

        QStringList leftByTheHandler;
        QString focusInHandler;
        const Handler click = button->OnClick;
        button->OnClick = [&] {
            // Also where the handler ends in a fault (the table's
            // conversion error), which the dispatcher then shows.
            const auto look = [&] {
                leftByTheHandler = stateOf(c);
                focusInHandler = focusName();
            };
            try {
                click();
            } catch (...) {
                look();
                throw;
            }
            look();
        };
        if (byKeyboard) {
            c.focus(button);
            QCOMPARE(focusName(), control);
            c.key(Qt::Key_Space);
        } else {
            c.click(button);
        }

        QVERIFY2(!leftByTheHandler.isEmpty(), "the handler did not run");
        QVERIFY2(!button->isEnabled(), "the button did not turn itself off");
        QCOMPARE(focusInHandler, control); // nothing moves while it runs
        QCOMPARE(stateOf(c), leftByTheHandler);
        QWidget* focused = f.focusWidget();
        QVERIFY(focused != nullptr);
        QVERIFY2(focused->isEnabled() && focused->isVisible(), qPrintable(focusName()));
        QVERIFY2(focused != f.EditX && focused != f.EditY, qPrintable(focusName()));
        QCOMPARE(focused, nextStopPastTheOperands(f, button));
        if (!landsOn.isEmpty()) {
            QCOMPARE(focusName(), landsOn);
            // x emptied: y's clearing pair stays off, x the entry target.
            QCOMPARE(f.EditX->text(), QString());
            QVERIFY(!f.CY_button->isEnabled());
            QVERIFY(!f.ClearYbutton->isEnabled());
            QVERIFY(f.RadioButton1->isChecked());
        }
        QCOMPARE(entered, QStringList());
    }
};

QTEST_MAIN(FocusMoveTest)
#include "focus_move_test.moc"
