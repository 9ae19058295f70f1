// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tab order: the tab chain from the control table, the window's focus
// chain, and where Tab and Shift+Tab take the focus, past the controls that
// are off and to the checked radio button of a group.
#include "expectations.h"
#include "fixture.h"
#include "rows.h"

#include "window/control_table.h"
#include "window/rules.h"

#include <QSet>
#include <QtTest>
#include <utility>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::nextStop;
using vantorel::testing::widgetsOf;

class TabOrderTest : public QObject {
    Q_OBJECT

private slots:
    // ---- The chain ----

    // The tab chain visits every control that takes the focus once: the
    // window's controls by their tab places, and a panel's controls, by
    // theirs, when the panel's turn comes; the controls go as expected.
    void tabChainFollowsTheTabPlaces() {
        QSet<ControlId> visited;
        for (ControlId id : kTabChain) {
            QVERIFY2(!visited.contains(id), kControls[id].name);
            visited.insert(id);
        }
        for (std::size_t i = 0; i < kControlCount; ++i)
            QCOMPARE(visited.contains(static_cast<ControlId>(i)), takesFocus(kControls[i].kind()));
        // The turn of a control: its own tab place on the window, else its
        // panel's, then its place among the panel's children.
        auto turn = [](ControlId id) {
            const ControlEntry& e = kControls[id];
            if (e.parent == nullptr)
                return std::pair{e.tab, -1};
            for (const ControlEntry& panel : kControls)
                if (panel.slot->panel == e.parent)
                    return std::pair{panel.tab, e.tab};
            return std::pair{-1, -1};
        };
        for (std::size_t i = 1; i < kTabChain.size(); ++i)
            QVERIFY2(turn(kTabChain[i - 1]) < turn(kTabChain[i]), kControls[kTabChain[i]].name);

        // The controls of the expected chain in its order; between them only
        // the buttons of transformations added since.
        QStringList names;
        for (ControlId id : kTabChain)
            names << QLatin1String(kControls[id].name);
        const QStringList wanted = expected::texts(expected::kTabChain);
        qsizetype next = 0;
        for (const QString& name : names) {
            if (next < wanted.size() && name == wanted[next]) {
                ++next;
                continue;
            }
            QVERIFY2(testing::rowNamed(name.toStdString()) != nullptr && !wanted.contains(name),
                     qPrintable(QStringLiteral("%1 where %2 should be")
                                    .arg(name, next < wanted.size() ? wanted[next]
                                                                    : QStringLiteral("the end"))));
        }
        QVERIFY2(next == wanted.size(),
                 qPrintable(QStringLiteral("%1 is missing").arg(wanted.value(next))));
    }

    // The window's focus chain is the tab chain.
    void focusChainIsTheTabChain() {
        Calculator c;
        TForm1& f = c.form();
        QStringList wanted;
        for (ControlId id : kTabChain)
            wanted << QLatin1String(kControls[id].name);
        QStringList chain;
        QWidget* w = f.ResultMemo;
        do {
            if (wanted.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != f.ResultMemo);
        QCOMPARE(chain, wanted);
    }

    // ---- Tab and Shift+Tab ----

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
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
