// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which buttons are offered: the change rules of the operand boxes after
// every change of text, whatever made it, and the two calculator modes.
#include "expectations.h"
#include "fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::widgetsNamed;
using vantorel::testing::widgetsOf;

namespace {

// The texts that hold no value; every other text may.
bool usableText(const QString& text) {
    // The match is exact and nothing is trimmed or parsed, so "+", "a", "1.2." and "failed" all
    // count as usable here. This is the rule for offering buttons, not a check that the text is a
    // number.
    return !QStringList{"", ".", "-", "-."}.contains(text);
}

bool contains(const std::vector<QWidget*>& list, const QWidget* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

std::vector<QWidget*> twoOperandButtons(TForm1& f) {
    return widgetsNamed(f, expected::kTwoOperandButtons);
}

std::vector<QWidget*> movesOfZ(TForm1& f) {
    return widgetsNamed(f, expected::kMovesOfZ);
}

std::vector<QWidget*> movesOfS(TForm1& f) {
    return widgetsNamed(f, expected::kMovesOfS);
}

std::vector<QWidget*> moveButtons(TForm1& f) {
    return widgetsNamed(f, expected::kMovesOfZ, expected::kMovesOfS);
}

std::vector<QWidget*> elementaryButtons(TForm1& f) {
    return widgetsNamed(f, expected::kElementaryTransformations);
}

std::vector<QWidget*> pairOfX(TForm1& f) {
    return widgetsNamed(f, expected::kClearXPair);
}

std::vector<QWidget*> pairOfY(TForm1& f) {
    return widgetsNamed(f, expected::kClearYPair);
}

std::vector<QWidget*> bothPairs(TForm1& f) {
    return widgetsNamed(f, expected::kClearXPair, expected::kClearYPair);
}

// The members of the enable group that no change rule names one by one:
// the scientific transformations, the angle unit and its label.
std::vector<QWidget*> scientificControls(TForm1& f) {
    // Built by subtraction: first the controls the rules name are gathered, namely both clearing
    // pairs, the elementary transformations and the interchange control, and then whatever else
    // the enable group holds is kept. A control newly added to that group therefore counts as
    // scientific in these tests until it is listed here.
    std::vector<QWidget*> named = widgetsNamed(f, expected::kClearXPair, expected::kClearYPair);
    for (QWidget* w : elementaryButtons(f))
        named.push_back(w);
    // widgetsNamed takes a list of names, so the single name is wrapped in an array and the single
    // widget taken out again.
    named.push_back(widgetsNamed(f, std::array{expected::kInterchange}).front());
    std::vector<QWidget*> rest;
    for (QWidget* w : widgetsOf(f, enableGroup()))
        if (!contains(named, w))
            rest.push_back(w);
    return rest;
}

// The states come in the order of the list, so a control's index in the list is also the index of
// its state.
QList<bool> enabledStates(const std::vector<QWidget*>& controls) {
    QList<bool> states;
    for (QWidget* w : controls)
        states << w->isEnabled();
    return states;
}

// Checks that the whole list is in one state; `what` names the group in the failure message. A
// failed QVERIFY2 returns from this helper and marks the test as failed, but by default the
// calling test goes on to its next statement.
void verifyAll(const std::vector<QWidget*>& controls, bool enabled, const char* what) {
    for (QWidget* w : controls)
        QVERIFY2(w->isEnabled() == enabled,
                 qPrintable(QStringLiteral("%1 should be %2 (%3)")
                                .arg(w->objectName(), enabled ? "on" : "off", what)));
}

// Picks an item of the Edit menu; the menu brings its items up to date as
// it opens.
void fromEditMenu(TForm1& f, QAction* item) {
    // The signal is emitted directly, so the items are refreshed without the menu being opened on
    // screen.
    emit f.Edit1->aboutToShow();
    // Triggering a disabled action does nothing and reports nothing, so the state is checked
    // first; otherwise a refused item would only show later as an unexpected text.
    QVERIFY(item->isEnabled());
    item->trigger();
}

} // namespace

// Each test builds its own Calculator, so texts, mode and button states do not carry over from one
// test or data row to the next. The clipboard belongs to the application, which is why the test
// that pastes sets it anew for each row.
class AvailabilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a data function with its test by the name plus "_data"; renaming one without
    // the other leaves the test without its rows.
    void changeRuleStateTable_data() {
        QTest::addColumn<bool>("changeY");
        QTest::addColumn<bool>("scientific");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed"); // "\b" deletes the last character
        QTest::addColumn<QString>("other");
        struct Change {
            const char* before;
            const char* typed;
        };
        // The changes lead into and out of the texts without a value. Deleting from "-5" leaves
        // "-" and from ".5" leaves ".", so a box that is not empty can still be unusable; "faile"
        // and "d" make "failed", a word the rule accepts as usable.
        const Change changes[] = {
            {"", "5"},    {"-", "5"},     {".", "5"}, {"-.", "5"}, {"5", "."},   {"", "+"},
            {"1.2", "."}, {"faile", "d"}, {"", "a"},  {"5", "\b"}, {"-5", "\b"}, {"-.5", "\b"},
            {".5", "\b"}, {"-.", "\b"},   {"", "-"},  {"", "."},   {"-", "."},
        };
        // Two boxes, two modes, 17 changes and three texts in the other box make 204 rows. The
        // other box holds nothing, a value or an unfinished number, which matters for the
        // interchange button when the changed box becomes unusable.
        for (bool changeY : {false, true})
            for (bool scientific : {false, true})
                for (const Change& change : changes)
                    for (const char* other : {"", "3", "-."}) {
                        const QString typed = QString::fromLatin1(change.typed);
                        // The row name spells the deletion as "backspace", as the control
                        // character itself would not be readable in the test's output.
                        QTest::addRow("%s %s, %s then %s, other '%s'", changeY ? "y" : "x",
                                      scientific ? "scientific" : "elementary", change.before,
                                      typed == QLatin1String("\b") ? "backspace" : change.typed,
                                      other)
                            << changeY << scientific << QString::fromLatin1(change.before) << typed
                            << QString::fromLatin1(other);
                    }
    }

    // The state after one change of a box, control by control. Before the
    // change every control of the disable group is set to a scrambled
    // state, once and then inverted, so that "unchanged" is checked both
    // ways and any stray write shows.
    void changeRuleStateTable() {
        QFETCH(bool, changeY);
        QFETCH(bool, scientific);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        for (bool invert : {false, true}) {
            Calculator c;
            TForm1& f = c.form();
            if (scientific)
                c.click(f.ScRadioButton);
            TEdit* box = changeY ? f.EditY : f.EditX;
            (changeY ? f.EditX : f.EditY)->SetText(other);
            c.type(box, before);
            QCOMPARE(box->text(), before);

            // One list serves the whole pass: the scrambling, the saved states and the lookup in
            // `unchanged` all depend on its order.
            const std::vector<QWidget*>& group = widgetsOf(f, disableGroup());
            // Integer division makes runs of three: i = 0, 1, 2 give 0, 2, 4, which are even and
            // so on, and i = 3, 4, 5 give 7, 9, 11, which are odd and so off. The second pass
            // swaps the two. This must follow the typing of `before`, whose own run of the rule
            // would overwrite the pattern.
            for (std::size_t i = 0; i < group.size(); ++i)
                group[i]->setEnabled(((i * 7 / 3) % 2 == 0) != invert);
            // Read back from the widgets rather than computed again, so the comparison starts from
            // what isEnabled really reports.
            const QList<bool> scrambled = enabledStates(group);
            auto unchanged = [&](const std::vector<QWidget*>& controls, const char* what) {
                for (QWidget* w : controls) {
                    // The position in the group finds the saved state. Each control passed in must
                    // belong to the disable group, since for another one the index would lie past
                    // the end of `scrambled`.
                    const auto at = std::find(group.begin(), group.end(), w) - group.begin();
                    QVERIFY2(w->isEnabled() == scrambled[at],
                             qPrintable(w->objectName() + QStringLiteral(" changed (") +
                                        QLatin1String(what) + QLatin1Char(')')));
                }
            };

            if (typed == QLatin1String("\b"))
                c.key(Qt::Key_Backspace);
            else
                c.keys(typed);
            // The expected text is worked out apart from the box: "-.5" with a backspace gives
            // "-.", and "1.2" with "." gives "1.2.". Checking it first keeps a lost key press from
            // passing as a fault of the rule.
            const QString after = typed == QLatin1String("\b") ? before.chopped(1) : before + typed;
            QCOMPARE(box->text(), after);

            // The text after the change decides, not the one before: "-" followed by "5" takes the
            // usable branch, "5" followed by a backspace the other.
            const bool usable = usableText(after);
            const std::vector<QWidget*> ownPair = changeY ? pairOfY(f) : pairOfX(f);
            const std::vector<QWidget*> otherPair = changeY ? pairOfX(f) : pairOfY(f);
            if (usable) {
                verifyAll(ownPair, true, "own clearing pair");
                verifyAll(elementaryButtons(f), true, "elementary");
                verifyAll(twoOperandButtons(f), true, "two operands");
                QVERIFY(f.Button14->isEnabled());
                // The moves depend on z and s, so a usable operand neither offers nor withdraws
                // them; they must keep the scrambled state.
                unchanged(moveButtons(f), "moves");
                // The mode decides how far a usable text reaches: in scientific mode it also turns
                // on the other box's pair and the scientific controls, in elementary mode it
                // leaves both as they were.
                if (scientific) {
                    verifyAll(otherPair, true, "other clearing pair");
                    verifyAll(scientificControls(f), true, "scientific");
                } else {
                    unchanged(otherPair, "other clearing pair");
                    unchanged(scientificControls(f), "scientific");
                }
            } else {
                // An unusable text turns off the whole group in either mode, including the moves
                // and the other box's pair. Button14 is the exception and follows the other box:
                // with "3" there it is on, with "" or "-." it is off.
                for (QWidget* w : group)
                    if (w != f.Button14)
                        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
                QCOMPARE(f.Button14->isEnabled(), usableText(other));
            }
            // Checked after both branches, because these controls must hold their state whatever
            // the text: the first list on, InterChangeMemo off.
            verifyAll(vantorel::testing::neverDisabled(f), true, "never disabled");
            QVERIFY(!f.InterChangeMemo->isEnabled());
        }
    }

    // ---- Cases worth a name ----

    void typing2AtStart() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        verifyAll(pairOfX(f), true, "x");
        QVERIFY(f.Button14->isEnabled());
        verifyAll(elementaryButtons(f), true, "elementary");
        verifyAll(twoOperandButtons(f), true, "two operands");
        verifyAll(pairOfY(f), false, "y");
        verifyAll(scientificControls(f), false, "scientific");
        // No result or store exists yet, and typing an operand does not offer the moves.
        verifyAll(moveButtons(f), false, "moves");
    }

    void minusThenFive() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("-"));
        // A lone minus is text but no value, so the box counts as empty for the rule.
        for (QWidget* w : widgetsOf(f, disableGroup()))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        c.keys(QStringLiteral("5"));
        QCOMPARE(f.EditX->text(), QStringLiteral("-5"));
        verifyAll(pairOfX(f), true, "x");
        QVERIFY(f.Button14->isEnabled());
        verifyAll(twoOperandButtons(f), true, "two operands");
    }

    // x 5 and y 3, a result and a store: emptying x takes away the pair of
    // y, the operations and the moves, though y, z and s hold values.
    void emptyingXWithEverythingElseSet() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("3"));
        c.type(f.EditX, QStringLiteral("5"));
        c.click(f.PlusButton);
        c.click(f.MoveToStorButton);
        // 5 + 3 gives 8 in z, and the move copies it to s, so both sources of the moves are filled
        // before x is emptied.
        QCOMPARE(f.StorEdit->text(), QStringLiteral("8"));
        verifyAll(moveButtons(f), true, "moves");
        c.click(f.EditX);
        // x holds the single character "5", so one backspace empties it.
        c.key(Qt::Key_Backspace);
        verifyAll(pairOfY(f), false, "y");
        verifyAll(twoOperandButtons(f), false, "two operands");
        verifyAll(moveButtons(f), false, "moves");
        // y still holds 3, and one usable box is enough for the interchange.
        QVERIFY(f.Button14->isEnabled());
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("8"));
        QCOMPARE(f.StorEdit->text(), QStringLiteral("8"));
    }

    void interchangeFollowsEitherBox() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("5"));
        QVERIFY(f.Button14->isEnabled());
        // With x emptied and y never filled, neither box is usable and the interchange goes off.
        c.key(Qt::Key_Backspace);
        QVERIFY(!f.Button14->isEnabled());
        c.type(f.EditY, QStringLiteral("-"));
        QVERIFY(!f.Button14->isEnabled());
        c.keys(QStringLiteral("1"));
        QVERIFY(f.Button14->isEnabled());
        c.type(f.EditX, QStringLiteral("."));
        QVERIFY(f.Button14->isEnabled()); // y still usable
    }

    // The operations follow the box that changed last; the check of the
    // operation then judges both.
    void yAloneOffersTheOperations() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("3"));
        verifyAll(twoOperandButtons(f), true, "two operands");
        c.click(f.PlusButton);
        // The whole list is compared, so exactly one message must have appeared, about x although
        // y was the box typed in.
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        QCOMPARE(f.ResultMemo->text(), QString());
    }

    void scientificModeWithEmptyBoxes() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        for (QWidget* w : widgetsOf(f, enableGroup()))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Switching to scientific mode offers the transformations without looking at the texts,
        // but not the operations or the moves.
        verifyAll(twoOperandButtons(f), false, "two operands");
        verifyAll(moveButtons(f), false, "moves");
        c.click(f.SqrtXButton);
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        // The refusal must arrive as a message; an entry among the errors would mean that it took
        // another path.
        QVERIFY(c.boxes.errors.isEmpty());
    }

    void scientificModeKeepsOperationsAndMoves() {
        Calculator c;
        TForm1& f = c.form();
        // The two passes give operations and moves opposite states and then swap them, so a mode
        // switch that forced either group on or off would fail in one of the passes.
        for (bool on : {true, false}) {
            for (QWidget* w : twoOperandButtons(f))
                w->setEnabled(on);
            for (QWidget* w : moveButtons(f))
                w->setEnabled(!on);
            c.click(f.ScRadioButton);
            verifyAll(twoOperandButtons(f), on, "two operands");
            verifyAll(moveButtons(f), !on, "moves");
            for (QWidget* w : widgetsOf(f, enableGroup()))
                QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            // Back to elementary mode, because clicking the mode already checked does nothing and
            // the next pass needs a real switch. That switch sets these buttons itself, hence the
            // forced states at the start of each pass.
            c.click(f.ElRadioButton);
        }
    }

    void elementaryModeAfterAResultAndAStore() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        c.type(f.EditY, QStringLiteral("4"));
        c.type(f.EditX, QStringLiteral("2"));
        c.click(f.PlusButton);
        c.click(f.MoveToStorButton);
        verifyAll(moveButtons(f), true, "moves");
        c.click(f.ElRadioButton);
        // Elementary mode takes the moves away even though a result and a store were made just
        // before.
        verifyAll(moveButtons(f), false, "moves");
        verifyAll(scientificControls(f), false, "scientific");
        QVERIFY(!f.Button14->isEnabled());
        verifyAll(bothPairs(f), true, "pairs");
        verifyAll(elementaryButtons(f), true, "elementary");
        verifyAll(twoOperandButtons(f), true, "two operands");
        // A new result brings back the moves of z, not those of s.
        c.click(f.MultiplyButton);
        // 2 * 4, replacing the 6 of the addition, so the multiplication really wrote a new result.
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("8"));
        verifyAll(movesOfZ(f), true, "z moves");
        verifyAll(movesOfS(f), false, "s moves");
        // Storing again is what offers the moves of s; the new result alone did not.
        c.click(f.MoveToStorButton);
        verifyAll(movesOfS(f), true, "s moves");
        // Nothing in elementary mode brings back the scientific buttons.
        c.type(f.EditX, QStringLiteral("1"));
        c.type(f.EditY, QStringLiteral("1"));
        c.click(f.RadioButton1);
        verifyAll(scientificControls(f), false, "scientific");
    }

    void elementaryModeWhateverTheTexts() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        c.click(f.ElRadioButton); // both boxes empty
        // Unlike the change rule, the switch to elementary mode ignores the texts: the same
        // buttons that an emptied box turns off are on here with both boxes empty.
        verifyAll(bothPairs(f), true, "pairs");
        verifyAll(elementaryButtons(f), true, "elementary");
        verifyAll(twoOperandButtons(f), true, "two operands");
        QVERIFY(!f.Button14->isEnabled());
    }

    void clickingTheCheckedModeDoesNothing() {
        Calculator c;
        TForm1& f = c.form();
        // An enabled SinXButton is a state that a real switch to elementary mode would undo, so it
        // works as a marker: if it survives the click, no rule ran.
        f.SinXButton->setEnabled(true);
        f.PlusButton->setEnabled(true);
        c.click(f.ElRadioButton);
        QVERIFY(f.SinXButton->isEnabled());
        c.click(f.ScRadioButton);
        // The same check the other way round: a real switch to scientific mode would turn the
        // button on again.
        f.SinXButton->setEnabled(false);
        c.click(f.ScRadioButton);
        QVERIFY(!f.SinXButton->isEnabled());
    }

    void scientificTypingOffersTheOtherPair() {
        Calculator c;
        TForm1& f = c.form();
        c.click(f.ScRadioButton);
        c.click(f.ClearAllButton);
        // The pair of y has to be off first, since the switch to scientific mode had turned it on;
        // otherwise the last check would prove nothing.
        verifyAll(pairOfY(f), false, "y");
        c.type(f.EditX, QStringLiteral("5"));
        verifyAll(pairOfY(f), true, "y");
    }

    // ---- Whatever changes the text runs the rule, once per real change ----

    void everyWriterRunsTheChangeRule_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("x");        // before
        QTest::addColumn<QString>("expected"); // x after
        QTest::newRow("typing") << "typing"
                                << "2"
                                << "21";
        QTest::newRow("keypad") << "keypad"
                                << "2"
                                << "21";
        QTest::newRow("clear last") << "clear last"
                                    << "21"
                                    << "2";
        QTest::newRow("Ctrl+V") << "Ctrl+V"
                                << "2"
                                << "27";
        QTest::newRow("Edit menu paste") << "menu paste"
                                         << "2"
                                         << "27";
        // Before and after are both "2" because the test first pastes a 7: the undo takes "27"
        // back to "2", which is a real change.
        QTest::newRow("Edit menu undo") << "menu undo"
                                        << "2"
                                        << "2";
        QTest::newRow("pi") << "pi"
                            << "2"
                            << "3.14159265358979";
        // The row writes the text that x already holds, so no rule may run; the equal rows for z
        // -> x and interchange do the same.
        QTest::newRow("pi again") << "pi"
                                  << "3.14159265358979"
                                  << "3.14159265358979";
        QTest::newRow("sign change") << "sign"
                                     << "2"
                                     << "-2";
        // The word "failed" is a changed text like any other and counts as usable, so the
        // operations are offered again.
        QTest::newRow("failed square root") << "sqrt"
                                            << "-4"
                                            << "failed";
        QTest::newRow("z -> x") << "z->x"
                                << "2"
                                << "5";
        QTest::newRow("z -> x, equal") << "z->x"
                                       << "5"
                                       << "5";
        QTest::newRow("s -> x") << "s->x"
                                << "2"
                                << "5";
        QTest::newRow("interchange") << "interchange"
                                     << "2"
                                     << "3";
        QTest::newRow("interchange, equal") << "interchange"
                                            << "3"
                                            << "3";
    }

    // x holds a usable text and y 3; the operation buttons are then forced
    // off, so only a run of the change rule of x turns them on again. An
    // equal text runs no rule.
    void everyWriterRunsTheChangeRule() {
        QFETCH(QString, writer);
        QFETCH(QString, x);
        QFETCH(QString, expected);
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("3"));
        f.ResultMemo->SetText(QStringLiteral("5")); // offers the moves of z
        if (writer == QLatin1String("s->x"))
            c.click(f.MoveToStorButton);
        f.EditX->SetText(x); // a fresh undo history
        QApplication::clipboard()->setText(QStringLiteral("7"));
        c.click(f.EditX);
        // The click may leave the caret anywhere in the text. Moving it to the end, without
        // selecting, makes "1" turn "2" into "21" and the paste give "27".
        f.EditX->end(false);
        if (writer == QLatin1String("menu undo"))
            c.key(Qt::Key_V, Qt::ControlModifier); // something to undo
        // Taken after the preparing paste, so that in the undo row the comparison is with "27" and
        // not with the column's "2".
        const QString textBefore = f.EditX->text();
        // The preparing steps ran the rules and turned these buttons on, so forcing them off has
        // to come last before the writer acts.
        for (QWidget* w : twoOperandButtons(f))
            w->setEnabled(false);
        // Cx is forced off as a second witness; unlike the operations, it can also be turned on by
        // the enter rule of x.
        f.CX_Button->setEnabled(false);

        if (writer == QLatin1String("typing"))
            c.keys(QStringLiteral("1"));
        else if (writer == QLatin1String("keypad"))
            c.click(f.Button1);
        else if (writer == QLatin1String("clear last"))
            c.click(f.Button11);
        else if (writer == QLatin1String("Ctrl+V"))
            c.key(Qt::Key_V, Qt::ControlModifier);
        else if (writer == QLatin1String("menu paste"))
            fromEditMenu(f, f.Paste);
        else if (writer == QLatin1String("menu undo"))
            fromEditMenu(f, f.Undo1);
        else if (writer == QLatin1String("pi"))
            c.click(f.PiXButton);
        else if (writer == QLatin1String("sign"))
            c.click(f.ChSignXButton);
        else if (writer == QLatin1String("sqrt"))
            c.click(f.SqrtXButton);
        else if (writer == QLatin1String("z->x"))
            c.click(f.MoveToXButton);
        else if (writer == QLatin1String("s->x"))
            c.click(f.StoToXbutton);
        else if (writer == QLatin1String("interchange"))
            c.click(f.Button14);
        else
            QFAIL("unknown writer");

        QCOMPARE(f.EditX->text(), expected);
        // Judged by the texts and not by the writer's name, so one check covers both kinds of row:
        // "2" to "5" must turn the operations on, "5" to "5" must leave them off.
        const bool changed = f.EditX->text() != textBefore;
        QCOMPARE(f.PlusButton->isEnabled(), changed);
        // "z -> x" turns itself off; the focus then moves on past the
        // buttons turned off here into x, whose enter rule turns Cx on.
        QCOMPARE(f.CX_Button->isEnabled(), changed || f.EditX->hasFocus());
    }
};

// Supplies the main function with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AvailabilityTest)
#include "availability_test.moc"
