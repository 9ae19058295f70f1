// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Edit menu: its items and shortcuts, what Cut, Copy, Paste and Undo do
// on the focused box (the change rule running for an operand, nothing for a
// read-only box), opened with the mouse or from the keyboard, and that its
// walk runs no focus rule.
#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;

class EditMenuTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Items and what they do ----

    void editMenu() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.Edit1->title(), QStringLiteral("Edit"));
        const std::vector<std::pair<QAction*, QString>> items = {
            {f.Cut, "Cu&t"}, {f.Copy, "&Copy"}, {f.Paste, "&Paste"}, {f.Undo1, "&Undo"}};
        const QKeySequence keys[] = {
            QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
            QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_Z)};
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].first->text(), items[i].second);
            QCOMPARE(items[i].first->shortcut(), keys[i]);
        }
        QCOMPARE(f.Cut->statusTip(),
                 QStringLiteral("Cuts the selection and puts it on the Clipboard"));
    }

    void cutInOperandBoxRunsChangeRule() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("12"));
        QVERIFY(f.PlusButton->isEnabled());
        f.EditX->selectAll();
        c.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.EditX->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
        QVERIFY(!f.PlusButton->isEnabled()); // the change rule ran
        // Paste through the menu action brings it back, again a change.
        QVERIFY(f.Paste->isEnabled() || (f.Edit1->aboutToShow(), f.Paste->isEnabled()));
        f.Paste->trigger();
        QCOMPARE(f.EditX->text(), QStringLiteral("12"));
        QVERIFY(f.PlusButton->isEnabled());
        // And Undo through the menu takes the paste back.
        emit f.Edit1->aboutToShow();
        QVERIFY(f.Undo1->isEnabled());
        f.Undo1->trigger();
        QCOMPARE(f.EditX->text(), QString());
    }

    void cutNeverChangesReadOnlyBox() {
        Calculator c;
        TForm1& f = c.form();
        f.ResultMemo->SetText(QStringLiteral("42"));
        c.click(f.ResultMemo);
        f.ResultMemo->selectAll();
        emit f.Edit1->aboutToShow();
        QVERIFY(f.Copy->isEnabled());
        c.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        f.Cut->trigger();
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        QApplication::clipboard()->setText(QStringLiteral("7"));
        f.Paste->trigger();
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("42"));
        f.Copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
        // Plain text only, nothing formatted.
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    }

    void menuDisabledOnOtherControls() {
        Calculator c;
        TForm1& f = c.form();
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        c.focus(f.ClearAllButton);
        emit f.Edit1->aboutToShow();
        for (QAction* a : {f.Cut, f.Copy, f.Paste, f.Undo1})
            QVERIFY(!a->isEnabled());
        c.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    }

    // ---- Opened, it runs no focus rule ----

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
};

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
