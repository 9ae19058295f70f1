// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows: closing the main window shows the close window,
// which ends the program; the help window and its text.
#include "expectations.h"
#include "rows.h"
#include "tform1_probe.h"

#include "app/program.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace vantorel;

// Each test builds its own Program, drives its windows through the calls a user's clicks, keys and
// close boxes would cause, and reads back visibility, text and geometry. Where the program should
// end, the test first queues the closing action on a zero timer and then enters
// QApplication::exec(), whose return value 0 is the proof. The action has to be queued because
// quitting before the loop runs has no effect. The help text test walks the shown lines alongside
// the expected ones.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithOnlyTheMainWindow() {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form1));
        QVERIFY(p.Form1.isVisible());
        QVERIFY(!p.Form2.isVisible());
        QVERIFY(!p.Form3.isVisible());
        QCOMPARE(p.Form2.windowTitle(), QStringLiteral("Close calculator"));
        QCOMPARE(p.Form3.windowTitle(), QStringLiteral("Help form"));
        // An exposed window need not be the active one, so having no focus widget at all is
        // accepted too; focus on another control fails.
        QVERIFY(p.Form1.ResultMemo->hasFocus() || QApplication::focusWidget() == nullptr ||
                QApplication::focusWidget() == p.Form1.ResultMemo);
    }

    void closingTheMainWindowShowsTheCloseWindow() {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form1));
        TForm1Probe unit(p.Form1);
        p.Form1.EditX->SetText(QStringLiteral("5"));
        // One recorded step and a typed x give the refused close something to lose: StepCount must
        // still be 1 and x still "5" afterwards.
        unit.WriteAction(QStringLiteral("kept"));
        unit.AdjustTable();
        QVERIFY(!p.Form1.close()); // refused
        QVERIFY(p.Form1.isVisible());
        QVERIFY(p.Form2.isVisible());
        // Nothing of the calculator changed.
        QCOMPARE(p.Form1.EditX->text(), QStringLiteral("5"));
        QCOMPARE(unit.StepCount, 1);
        QVERIFY(p.Form1.PlusButton->isEnabled());
        // Again: still one close window, still open.
        QVERIFY(!p.Form1.close());
        QVERIFY(p.Form2.isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(&p.Form2), 1);
    }

    void closeWindowContent() {
        Program p;
        // The text is read without start(), so it has to be in place once the Program is
        // constructed.
        const QStringList lines = p.Form2.Memo1->lines();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[1], QStringLiteral(" Thank you for using the calculator"));
        QCOMPARE(lines[2], QString());
        for (int i = 3; i < 6; ++i)
            QVERIFY(lines[i].startsWith(QStringLiteral("     ")) && lines[i].size() > 5);
        QVERIFY(lines[3].contains(QLatin1Char('@')));
        QVERIFY(lines[4].contains(QLatin1Char('@')));
        QVERIFY(lines[5].contains(QStringLiteral(".example")));
        QVERIFY(p.Form2.Memo1->isReadOnly());
        QCOMPARE(p.Form2.FinishButton->text(), QStringLiteral("Finish"));
        QCOMPARE(p.Form2.FinishButton->geometry(), QRect(145, 110, 57, 20));
        QCOMPARE(p.Form2.Memo1->geometry(), QRect(8, 8, 193, 97));
        // Finish keeps its distance from the right and bottom edges.
        p.Form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form2));
        // The window grows by 40 and 30, so the button moves from (145, 110) to (185, 140) and
        // keeps its size of 57 by 20. The comparison is retried because the new geometry may
        // arrive with later events.
        p.Form2.resize(p.Form2.width() + 40, p.Form2.height() + 30);
        QTRY_COMPARE(p.Form2.FinishButton->geometry(), QRect(185, 140, 57, 20));
    }

    void finishEndsTheProgram() {
        Program p;
        p.start();
        QVERIFY(!p.Form1.close());
        // The click waits in the queue until exec() runs the loop; clicked directly, it would ask
        // a loop to end that has not begun.
        QTimer::singleShot(0, p.Form2.FinishButton, [&p] { p.Form2.FinishButton->click(); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void finishWithTheHelpWindowOpen() {
        Program p;
        p.start();
        p.Form1.HelpButton->click();
        QVERIFY(p.Form3.isVisible());
        // Two other windows, main and help, are still showing when Finish is clicked, and neither
        // may keep the loop running.
        QVERIFY(!p.Form1.close());
        QTimer::singleShot(0, p.Form2.FinishButton, [&p] { p.Form2.FinishButton->click(); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingTheCloseWindowEndsTheProgram() {
        Program p;
        p.start();
        QVERIFY(!p.Form1.close());
        QTimer::singleShot(0, &p.Form2, [&p] { p.Form2.close(); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closeWindowKeys_data() {
        // The focus starts on Finish or on the text. Both keys end the loop with 0, so
        // pressesFinish records which of the two ways is expected.
        QTest::addColumn<bool>("onFinish");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pressesFinish");
        QTest::newRow("Return on the text") << false << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the text") << false << int(Qt::Key_Enter) << true;
        QTest::newRow("Return on Finish") << true << int(Qt::Key_Return) << true;
        QTest::newRow("Escape on the text") << false << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on Finish") << true << int(Qt::Key_Escape) << false;
    }

    // Return presses the default button "Finish", Escape closes the close
    // window; either ends the program, wherever the window's focus is.
    void closeWindowKeys() {
        QFETCH(bool, onFinish);
        QFETCH(int, key);
        QFETCH(bool, pressesFinish);
        Program p;
        p.start();
        QVERIFY(!p.Form1.close());
        // A widget has keyboard focus only while its window is active, so the focus check below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&p.Form2));
        QVERIFY(p.Form2.FinishButton->isDefault());
        QWidget* focus = onFinish ? static_cast<QWidget*>(p.Form2.FinishButton)
                                  : static_cast<QWidget*>(p.Form2.Memo1);
        focus->setFocus(Qt::OtherFocusReason);
        QVERIFY(focus->hasFocus());
        bool finished = false;
        connect(p.Form2.FinishButton, &QPushButton::clicked, this,
                [&finished] { finished = true; });
        QTimer::singleShot(0, focus, [focus, key] { QTest::keyClick(focus, Qt::Key(key)); });
        // A key that does nothing leaves the loop running: end it with 1.
        QTimer nothing;
        nothing.setSingleShot(true);
        connect(&nothing, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        nothing.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // The exit code is the same for both ways out; the recorded click tells Return from
        // Escape.
        QCOMPARE(finished, pressesFinish);
        if (!pressesFinish)
            QVERIFY(!p.Form2.isVisible()); // closed, as by its close box
    }

    // The help text holds each of its lines exactly and in order; a line
    // added among them explains a transformation (that every row has its
    // line is checked with the rows).
    void helpWindow() {
        Program p;
        p.start();
        const QStringList lines = p.Form3.Memo1->lines();
        // The window must show helpLines() unchanged, so the walk below judges that source as well
        // as the control.
        QCOMPARE(lines, TForm3::helpLines());
        // A match moves next on, an added line leaves it. With A and B expected and A, N, B shown,
        // next goes 1, 1, 2, and N passes only if it explains a row.
        std::size_t next = 0; // the next of the expected lines
        auto expectedLine = [&next] {
            return next < expected::kHelpLines.size() ? expected::text(expected::kHelpLines[next])
                                                      : QStringLiteral("(the end)");
        };
        for (const QString& line : lines) {
            // The bound is tested first, so a shown line reading "(the end)" cannot pass as a
            // match once the expected lines are used up.
            if (next < expected::kHelpLines.size() && line == expectedLine()) {
                ++next;
                continue;
            }
            bool explainsARow = false;
            for (const Transformation& row : testing::transformationRows())
                explainsARow = explainsARow ||
                               testing::namesExplainedBy(line).contains(testing::helpNameOf(row));
            QVERIFY2(
                explainsARow,
                qPrintable(
                    QStringLiteral("\"%1\" stands where \"%2\" should").arg(line, expectedLine())));
        }
        // The walk also ends quietly when the shown text stops early; next then falls short and
        // points at the first line not found.
        QVERIFY2(next == expected::kHelpLines.size(),
                 qPrintable(QStringLiteral("missing: \"%1\"").arg(expectedLine())));
        QVERIFY(p.Form3.Memo1->isReadOnly());
        QCOMPARE(p.Form3.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        p.Form1.HelpButton->click();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form3));
        // Closing only hides it; it comes back where it was.
        QScrollBar* bar = p.Form3.Memo1->verticalScrollBar();
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();
        // At position 0 the comparison after reopening would prove nothing, so the text has to be
        // long enough to scroll.
        QVERIFY(scrolled > 0);
        QVERIFY(p.Form3.close());
        QVERIFY(!p.Form3.isVisible());
        QVERIFY(p.Form1.isVisible());
        p.Form1.HelpButton->click();
        QVERIFY(p.Form3.isVisible());
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(p.Form3.Memo1->lines(), lines);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
