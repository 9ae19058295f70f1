// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard-only use: the keys that press buttons and move radio checks, a
// whole session from the keyboard, and the context menus that Shift+F10
// opens with what they act on.
#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;

namespace {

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

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Keys on the controls ----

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

    // ---- Context menus from the keyboard ----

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
