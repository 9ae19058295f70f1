// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told besides the controls' names: the words for
// what an action changed, once per user action; the boxes' texts in whole
// attribute runs; the table's cells with their row and step; the
// angle-unit box by its name; the help and close windows' opening text.
// (tests/program/screen_reader_test.py checks what Orca speaks of it.)
#include "fixture.h"

#include "app/tform2.h"
#include "app/tform3.h"
#include "toolkit/accessibility.h"
#include "toolkit/announcement.h"
#include "window/spoken_words.h"

#include <QAccessible>
#include <QTextDocumentFragment>
#include <QtTest>
#include <array>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// The attribute run at each offset of a box's accessible text.
void checkWholeRuns(QWidget* box, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface* t = accessible->textInterface();
    QVERIFY(t != nullptr);
    QCOMPARE(t->characterCount(), text.size());
    QCOMPARE(t->text(0, t->characterCount()), text);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -2, end = -2;
        t->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
}

// As if a screen reader were listening, for as long as this lives.
class ActiveScreenReader {
public:
    ActiveScreenReader() { assumeScreenReader(true); }
    ~ActiveScreenReader() { assumeScreenReader(std::nullopt); }
    ActiveScreenReader(const ActiveScreenReader&) = delete;
    ActiveScreenReader& operator=(const ActiveScreenReader&) = delete;
};

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void changeWords_data() {
        QTest::addColumn<QStringList>("before"); // x, y, z, s
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("focused"); // the register at the focus, -1 for none
        QTest::addColumn<QString>("words");
        const QStringList start{"2", "3", "", ""};
        QTest::newRow("x + y") << start << QStringList{"2", "3", "5", ""} << -1 << "z 5";
        QTest::newRow("z -> x") << QStringList{"2", "3", "5", ""} << QStringList{"5", "3", "", ""}
                                << -1 << "x 5, z empty";
        QTest::newRow("nothing changed") << start << start << -1 << "";
        QTest::newRow("typed into x") << start << QStringList{"21", "3", "", ""} << 0 << "";
        QTest::newRow("padding dropped")
            << start << QStringList{"2", "3", "  failed ", ""} << -1 << "z failed";
        QTest::newRow("store") << QStringList{"2", "3", "5", ""} << QStringList{"2", "3", "5", "5"}
                               << -1 << "s 5";
        QTest::newRow("at the focus, and elsewhere")
            << start << QStringList{"", "", "", ""} << 1 << "x empty";
    }
    void changeWords() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, focused);
        QFETCH(QString, words);
        const std::array<const char*, 4> names{"x", "y", "z", "s"};
        std::array<RegisterChange, 4> changes;
        for (int i = 0; i < 4; ++i)
            changes[static_cast<std::size_t>(i)] = {
                QLatin1String(names[static_cast<std::size_t>(i)]), before[i], after[i],
                i == focused};
        QCOMPARE(vantorel::changeWords(changes), words);
    }

    void tableCellWords_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fixedRow");
        QTest::addColumn<QString>("words");
        QTest::newRow("x") << "  x"
                           << "     3"
                           << "2" << false << "x, step 3: 2";
        QTest::newRow("empty") << "Result (z)"
                               << "     1"
                               << "" << false << "Result (z), step 1: empty";
        QTest::newRow("fixed row") << "Step"
                                   << "     12"
                                   << "     12" << true << "step 12";
    }
    void tableCellWords() {
        QFETCH(QString, row);
        QFETCH(QString, step);
        QFETCH(QString, value);
        QFETCH(bool, fixedRow);
        QFETCH(QString, words);
        QCOMPARE(vantorel::tableCellWords(row, step, value, fixedRow), words);
    }

    void openingParagraph_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("help")
            << TForm3::helpLines()
            << "Start by entering x and/or y data, then do the desired operations.";
        QTest::newRow("no empty line first") << QStringList{" a ", "b", "", "c"} << "a b";
        QTest::newRow("empty") << QStringList{"", " "} << "";
    }
    void openingParagraph() {
        QFETCH(QStringList, lines);
        QFETCH(QString, paragraph);
        QCOMPARE(vantorel::openingParagraph(lines), paragraph);
    }

    // The windows' texts describe themselves by their opening paragraph.
    void windowsDescribeTheirText() {
        TForm2 close;
        QCOMPARE(close.Memo1->accessibleDescription(),
                 QStringLiteral("Thank you for using the calculator"));
        TForm3 help;
        QCOMPARE(
            help.Memo1->accessibleDescription(),
            QStringLiteral("Start by entering x and/or y data, then do the desired operations."));
    }

    // Escape closes the help window.
    void escapeClosesHelp() {
        TForm3 help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &help,
                        Qt::Key_Escape);
        QTRY_VERIFY(!help.isVisible());
    }

    // One user action is one start and one end for the watchers, however
    // many handlers it runs inside it.
    void watchersHearEachActionOnce() {
        const ActiveScreenReader reader;
        QObject owner;
        int starts = 0, ends = 0, inner = 0;
        watchUserActions(
            &owner, [&] { ++starts; }, [&] { ++ends; });
        dispatch([&] {
            QCOMPARE(starts, 1);
            dispatch([&] { ++inner; });
            dispatch([&] { ++inner; });
            QCOMPARE(ends, 0);
        });
        QCOMPARE(inner, 2);
        QCOMPARE(starts, 1);
        QCOMPARE(ends, 1);
        dispatch([] {});
        QCOMPARE(starts, 2);
        QCOMPARE(ends, 2);
    }

    // Without a screen reader the watchers cost the handlers nothing.
    void noWatchingWithoutAScreenReader() {
        QVERIFY(!QAccessible::isActive());
        QObject owner;
        int heard = 0;
        watchUserActions(
            &owner, [&] { ++heard; }, [&] { ++heard; });
        dispatch([] {});
        QCOMPARE(heard, 0);
    }

    // An action's watchers end with their owner.
    void watchersEndWithTheirOwner() {
        const ActiveScreenReader reader;
        int ends = 0;
        {
            QObject owner;
            watchUserActions(&owner, {}, [&] { ++ends; });
            dispatch([] {});
        }
        dispatch([] {});
        QCOMPARE(ends, 1);
    }

    // Every box gives its whole text in one attribute run, at every offset
    // up to its end: a screen reader reading run by run reads "0.5" whole.
    void boxesReportWholeRuns() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("0.5"));
        checkWholeRuns(f.EditX, QStringLiteral("0.5"));
        checkWholeRuns(f.Edit2, f.Edit2->text()); // a label box
        QCOMPARE(f.Edit2->text().trimmed(), QStringLiteral("result (z)"));
        checkWholeRuns(f.TransfXMemo, f.TransfXMemo->text()); // a memo of several lines
        c.type(f.EditY, QStringLiteral("3"));
        c.click(f.PlusButton);
        checkWholeRuns(f.ResultMemo, QStringLiteral("3.5"));
        checkWholeRuns(f.EditY, QStringLiteral("3"));
    }

    // The caret and the selection as the box has them, and set through the
    // interface as a screen reader sets them.
    void boxesReportCaretAndSelection() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("12345"));
        QAccessibleTextInterface* x =
            QAccessible::queryAccessibleInterface(f.EditX)->textInterface();
        QCOMPARE(x->cursorPosition(), 5);
        x->setSelection(0, 1, 3);
        QCOMPARE(f.EditX->selectedText(), QStringLiteral("23"));
        QCOMPARE(x->selectionCount(), 1);
        int start = 0, end = 0;
        x->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        x->removeSelection(0);
        QCOMPARE(x->selectionCount(), 0);
        x->setCursorPosition(2);
        QCOMPARE(f.EditX->cursorPosition(), 2);

        QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(f.Memo1);
        QVERIFY(memo->state().multiLine && memo->state().readOnly);
        QAccessibleTextInterface* m = memo->textInterface();
        m->setSelection(0, 1, 4);
        QCOMPARE(f.Memo1->textCursor().selection().toPlainText(), QStringLiteral("nte"));
        // The line at an offset, as a screen reader reads a memo line by line.
        const int second = static_cast<int>(f.Memo1->text().indexOf(QLatin1Char('\n'))) + 1;
        int lineStart = 0, lineEnd = 0;
        QCOMPARE(m->textAtOffset(second + 2, QAccessible::LineBoundary, &lineStart, &lineEnd),
                 QStringLiteral("keyboard or via\n"));
    }

    // The angle-unit box is named by what it is; its value is its item.
    void angleUnitNamed() {
        Calculator c;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c->XComboBox);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("angle unit"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("radian"));
        QCOMPARE(box->text(QAccessible::Description), QStringLiteral("units for angles"));
    }

    // The table's cells: the fixed row by step, the others by row and
    // step; the fixed column heads the rows.
    void tableCellsNamed() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        c.type(f.EditY, QStringLiteral("3"));
        c.click(f.PlusButton);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(f.Table)->tableInterface();
        const int step = table->columnCount() - 1;
        const QString n = QString::number(step + 1);
        const QStringList expected{"step " + n, "x, step " + n + ": 2", "y, step " + n + ": 3",
                                   "Action, step " + n + ": x+y", "Result (z), step " + n + ": 5"};
        for (int row = 0; row < 5; ++row) {
            QAccessibleInterface* cell = table->cellAt(row, step);
            QCOMPARE(cell->text(QAccessible::Name), expected[row]);
            const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->rowHeaderCells();
            QCOMPARE(heads.size(), 1);
            QCOMPARE(heads.first()->text(QAccessible::Name), f.Table->cell(0, row));
            // Qt 6.4 makes each header cell anew for the asker, and keeps it
            // nowhere: handed to its cache, which deletes it.
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(heads.first()));
        }
    }
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
