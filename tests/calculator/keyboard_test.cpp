// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard-only use: where the focus goes when a handler turns off or hides
// the focused control, and the menus reached from the keyboard (F10, Alt,
// Shift+F10) with what they act on.
#include "fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;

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

// The items of the menu that the key opens, the shortcuts and access
// letters left out; the menu is closed again. Some menus run their own
// event loop until they close, so the menu is read from a timer.
QStringList menuOpenedBy(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QStringList items;
    bool read = false;
    QTimer::singleShot(0, control, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : menu->actions())
                if (!item->isSeparator())
                    items << item->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            menu->close();
        }
        read = true;
    });
    QTest::keyClick(control, key, modifiers);
    if (!QTest::qWaitFor([&] { return read; }))
        items << QStringLiteral("(the menu was not read)");
    return items;
}

// Everything a rule may change, as the user sees it, control by control:
// enabled states, checks, captions and texts, the tracking table and the
// texts the focus rules remember. The focus itself is left out.
QStringList stateOf(Calculator& c) {
    TForm1& f = c.form();
    QStringList state;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString line =
            w->objectName() + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            line += (radio->isChecked() ? QStringLiteral(" checked '") : QStringLiteral(" '")) +
                    radio->text() + QLatin1Char('\'');
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" '") + button->text() + QLatin1Char('\'');
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            line += QStringLiteral(" '") + box->text() + QLatin1Char('\'');
        else if (auto* memo = qobject_cast<TMemo*>(w))
            line += QStringLiteral(" '") + memo->text() + QLatin1Char('\'');
        state << line;
    }
    for (int column = 0; column < f.Table->colCount(); ++column)
        state << QStringLiteral("table column %1: ").arg(column) + c.column(column).join(u'|');
    state << QStringLiteral("EnterText '%1', ExitText '%2', steps %3")
                 .arg(c.unit.EnterText, c.unit.ExitText)
                 .arg(c.unit.StepCount);
    return state;
}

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

class KeyboardTest : public QObject {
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
        const Setup x5 = [](Calculator& c) {
            c.type(c->EditX, QStringLiteral("5"));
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
        } rows[] = {
            {"Cx, x 5", "CX_Button", x5},
            {"clr x, x 5", "ClearXButton", x5},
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
                    << QString::fromLatin1(row.control) << byKeyboard << row.setup;
    }

    // A button on, with the focus, is pressed (a click, or Space) and turns
    // itself off. The program then moves the focus on, as Tab would, past
    // the controls that are off and past the operand boxes: the user moved
    // no focus, so no rule runs for it. What the handler left, the entry
    // target, the captions, every enabled state, the table and the texts
    // the focus rules remember, stays exactly so.
    void aButtonThatTurnsItselfOff() {
        QFETCH(QString, control);
        QFETCH(bool, byKeyboard);
        QFETCH(Setup, setup);
        Calculator c;
        TForm1& f = c.form();
        setup(c);
        c.boxes.clear();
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
    }

    // ---- Menus from the keyboard ----

    void editMenuFromTheKeyboard_data() {
        QTest::addColumn<bool>("byAlt");
        QTest::newRow("F10") << false;
        QTest::newRow("Alt, then Down") << true;
    }

    // The Edit menu opens from the keyboard and acts on the box and the
    // selection that had the focus; its walk runs no rule of x.
    void editMenuFromTheKeyboard() {
        QFETCH(bool, byAlt);
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("12"));
        f.EditX->selectAll();
        if (byAlt) {
            c.key(Qt::Key_Alt, Qt::AltModifier); // pressed and released alone
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
            c.key(Qt::Key_Down);
        } else {
            c.key(Qt::Key_F10);
        }
        QVERIFY(f.Edit1->isVisible());
        QCOMPARE(f.Edit1->activeAction(), f.Cut);
        QVERIFY(f.Cut->isEnabled());
        // A walk in the menu gives it the focus, the next time it opens too.
        QTest::keyClick(f.Edit1, Qt::Key_Down);
        QTest::keyClick(f.Edit1, Qt::Key_Up);
        QCOMPARE(f.Edit1->activeAction(), f.Cut);
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        QVERIFY(!f.Edit1->isVisible());
        QCOMPARE(f.EditX->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
        QCOMPARE(focusName(), QStringLiteral("EditX"));

        // Opened and closed again: F10, Escape back to the menu bar,
        // Escape back to x.
        c.key(Qt::Key_F10);
        QVERIFY(f.Edit1->isVisible());
        QVERIFY(f.Paste->isEnabled());
        QVERIFY(f.Undo1->isEnabled());
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        QVERIFY(!f.Edit1->isVisible());
        c.key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("EditX"));
        QCOMPARE(c.unit.StepCount, 0);
        c.keys(QStringLiteral("3"));
        QCOMPARE(f.EditX->text(), QStringLiteral("3"));
        c.click(f.EditY);
        QCOMPARE(c.column(1), (QStringList{"     1", "3", "", "-> x", ""}));
    }

    void shiftF10OpensTheContextMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("item");
        QTest::newRow("tracking table") << "Table"
                                        << "Copy table";
        QTest::newRow("x") << "EditX"
                           << "Paste";
        QTest::newRow("result") << "ResultMemo"
                                << "Copy";
    }

    void shiftF10OpensTheContextMenu() {
        QFETCH(QString, control);
        QFETCH(QString, item);
        Calculator c;
        TForm1& f = c.form();
        auto* widget = f.findChild<QWidget*>(control);
        c.focus(widget);
        QVERIFY(menuOpenedBy(widget, Qt::Key_F10, Qt::ShiftModifier).contains(item));
        QCOMPARE(f.focusWidget(), widget);
        // F10 with another modifier is no menu key.
        QVERIFY(menuOpenedBy(widget, Qt::Key_F10, Qt::ControlModifier).isEmpty());
        QCOMPARE(c.unit.StepCount, 0);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
