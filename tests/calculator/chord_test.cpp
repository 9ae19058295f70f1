// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key chords against the mouse: each chord, pressed where the focus is,
// leaves the window as a click on its control (a click into its box) does:
// the same steps in the tracking table, the same entry target, captions,
// enabled states, texts and focus, the exit rule of the box left run the
// same way. A chord of a control that is off changes nothing, types
// nothing. The chords work wherever the focus is, z goes to the clipboard
// from anywhere, and typing into a box is left alone.
#include "fixture.h"
#include "toolkit/chords.h"
#include "window/chord_table.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>
#include <functional>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;
using vantorel::testing::stateOf;

namespace {

QString nameOf(ControlId id) {
    return QString::fromLatin1(kControls[id].name);
}

QKeySequence chordKeys(const ChordEntry& chord) {
    return QKeySequence(chord.key);
}

// What the user and the rules see (the fixture's stateOf), then the focus
// and the boxes shown.
QStringList seen(Calculator& c) {
    QStringList state = stateOf(c);
    state << QStringLiteral("focus ") + focusName();
    state << QStringLiteral("messages %1, errors %2")
                 .arg(c.boxes.messages.join(u'|'), c.boxes.errors.join(u'|'));
    return state;
}

// The chord pressed at the focused control, as a keyboard sends it.
void press(Calculator& c, const ChordEntry& chord) {
    c.key(chord.key.key(), chord.key.keyboardModifiers());
}

// Scientific mode, y 3, x 2, z 5 from "x + y", s 5 from "z -> s": every
// control on.
void everythingOn(Calculator& c) {
    c.click(c->ScRadioButton);
    c.type(c->EditY, QStringLiteral("3"));
    c.type(c->EditX, QStringLiteral("2"));
    c.click(c->PlusButton);
    c.click(c->MoveToStorButton);
}

// Where the focus is when the chord is pressed.
using FocusPlace = std::function<void(Calculator&)>;

const std::pair<const char*, FocusPlace> kPlaces[] = {
    // A change typed into a box: leaving it logs the change.
    {"from x with a typed change",
     [](Calculator& c) {
         c.click(c->EditX);
         c.keys(QStringLiteral("7"));
     }},
    {"from y with a typed change",
     [](Calculator& c) {
         c.click(c->EditY);
         c.keys(QStringLiteral("7"));
     }},
    {"from the tracking table",
     [](Calculator& c) {
         c.click(c->Table);
     }},
    {"from the angle unit",
     [](Calculator& c) {
         c.click(c->XComboBox);
     }},
};

// The chords that stand for a click (all but the copy of z).
bool clicks(const ChordEntry& chord) {
    return chord.action == nullptr;
}

} // namespace

Q_DECLARE_METATYPE(FocusPlace)

class ChordTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }

    // ---- A chord does what the mouse does ----

    void aChordDoesWhatAClickDoes_data() {
        QTest::addColumn<int>("chord");
        QTest::addColumn<FocusPlace>("place");
        for (std::size_t i = 0; i < std::size(kChords); ++i) {
            if (!clicks(kChords[i]))
                continue;
            for (const auto& [where, place] : kPlaces)
                QTest::addRow("%s, %s", kControls[kChords[i].control].name, where)
                    << static_cast<int>(i) << place;
        }
    }
    void aChordDoesWhatAClickDoes() {
        QFETCH(int, chord);
        QFETCH(FocusPlace, place);
        const ChordEntry& entry = kChords[chord];
        QStringList byMouse;
        {
            Calculator c;
            everythingOn(c);
            place(c);
            QVERIFY2(controlOf(c.form(), entry.control)->isEnabled(), "the control is off");
            c.click(controlOf(c.form(), entry.control));
            byMouse = seen(c);
        }
        Calculator c;
        everythingOn(c);
        place(c);
        const QStringList before = seen(c);
        press(c, entry);
        QCOMPARE(seen(c), byMouse);
        // A chord that did nothing would pass where the click does nothing
        // either; every click here changes the focus or more.
        QVERIFY(seen(c) != before || focusName() == nameOf(entry.control));
    }

    // Two chords one after the other, as fast as a keyboard: each acts on
    // what the one before left, as two clicks do.
    void chordsOneAfterTheOther_data() {
        QTest::addColumn<QList<int>>("controls"); // ids, clicked in turn
        auto ids = [](std::initializer_list<ControlId> list) {
            QList<int> l;
            for (ControlId id : list)
                l << id;
            return l;
        };
        QTest::newRow("z -> x, then sqrt(x)")
            << ids({VANTOREL_ID(MoveToXButton), VANTOREL_ID(SqrtXButton)});
        QTest::newRow("clr x turns sqrt(x) off: then it does nothing")
            << ids({VANTOREL_ID(ClearXButton), VANTOREL_ID(SqrtXButton)});
        QTest::newRow("Enter Y, then 1 / y, then x")
            << ids({VANTOREL_ID(RadioButton2), VANTOREL_ID(InvertXButton), VANTOREL_ID(EditX)});
        QTest::newRow("elementary mode turns sin(x) off")
            << ids({VANTOREL_ID(ElRadioButton), VANTOREL_ID(SinXButton), VANTOREL_ID(PlusButton)});
    }
    void chordsOneAfterTheOther() {
        QFETCH(QList<int>, controls);
        auto chordOfControl = [](int id) -> const ChordEntry& {
            for (const ChordEntry& chord : kChords)
                if (chord.control == id)
                    return chord;
            qFatal("no chord");
        };
        QStringList byMouse;
        {
            Calculator c;
            everythingOn(c);
            c.click(c->EditX);
            for (int id : controls)
                c.click(controlOf(c.form(), static_cast<ControlId>(id)));
            byMouse = seen(c);
        }
        Calculator c;
        everythingOn(c);
        c.click(c->EditX);
        for (int id : controls)
            press(c, chordOfControl(id));
        QCOMPARE(seen(c), byMouse);
    }

    // ---- A chord of a control that is off ----

    void aChordOfAControlThatIsOffDoesNothing_data() {
        QTest::addColumn<FocusPlace>("state");
        QTest::addColumn<int>("off"); // the fewest chords of controls that are off
        // At start the disable group is off; the enter rule of x turns six
        // of it on. The focus is in x, so a key that got through would type.
        QTest::newRow("at start, in x")
            << FocusPlace([](Calculator& c) { c.click(c->EditX); }) << 20;
        QTest::newRow("elementary mode, x 2, y 3, in y") << FocusPlace([](Calculator& c) {
            c.type(c->EditX, QStringLiteral("2"));
            c.type(c->EditY, QStringLiteral("3"));
        }) << 15;
        QTest::newRow("scientific mode, y emptied, on the table") << FocusPlace([](Calculator& c) {
            c.click(c->ScRadioButton);
            c.type(c->EditY, QStringLiteral("3"));
            c.key(Qt::Key_Backspace);
            c.click(c->Table);
        }) << 5;
    }
    void aChordOfAControlThatIsOffDoesNothing() {
        QFETCH(FocusPlace, state);
        QFETCH(int, off);
        int pressed = 0;
        for (const ChordEntry& chord : kChords) {
            Calculator c;
            state(c);
            if (controlOf(c.form(), chord.control)->isEnabled())
                continue;
            ++pressed;
            const QStringList before = seen(c);
            press(c, chord);
            QVERIFY2(seen(c) == before, qPrintable(chordKeys(chord).toString()));
        }
        QVERIFY2(pressed >= off, qPrintable(QString::number(pressed)));
    }

    // ---- Wherever the focus is ----

    void aChordWorksWhereverTheFocusIs_data() {
        QTest::addColumn<FocusPlace>("place");
        QTest::newRow("a button") << FocusPlace([](Calculator& c) { c.click(c->PlusButton); });
        QTest::newRow("a radio button")
            << FocusPlace([](Calculator& c) { c.click(c->RadioButton1); });
        QTest::newRow("the angle unit") << FocusPlace([](Calculator& c) { c.click(c->XComboBox); });
        QTest::newRow("the tracking table") << FocusPlace([](Calculator& c) { c.click(c->Table); });
        QTest::newRow("a label box") << FocusPlace([](Calculator& c) { c.click(c->Edit2); });
        QTest::newRow("the store") << FocusPlace([](Calculator& c) { c.click(c->StorEdit); });
        QTest::newRow("the memo of the transformations")
            << FocusPlace([](Calculator& c) { c.click(c->TransfXMemo); });
        QTest::newRow("the menu bar, selected with Alt") << FocusPlace([](Calculator& c) {
            c.key(Qt::Key_Alt, Qt::AltModifier);
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
        });
    }
    void aChordWorksWhereverTheFocusIs() {
        QFETCH(FocusPlace, place);
        Calculator c;
        everythingOn(c);
        place(c);
        c.key(Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("EditY"));
        QVERIFY(c->RadioButton2->isChecked());
        c.key(Qt::Key_Asterisk, Qt::AltModifier);
        QCOMPARE(c->ResultMemo->text(), QStringLiteral("6"));
        QCOMPARE(focusName(), QStringLiteral("MultiplyButton"));
    }

    // ---- z to the clipboard ----

    void zGoesToTheClipboardFromAnywhere_data() {
        QTest::addColumn<FocusPlace>("place");
        QTest::newRow("x, its text selected") << FocusPlace([](Calculator& c) {
            c.click(c->EditX);
            c->EditX->selectAll();
        });
        QTest::newRow("a button") << FocusPlace([](Calculator& c) { c.click(c->DivideButton); });
        QTest::newRow("the tracking table, a cell selected")
            << FocusPlace([](Calculator& c) { c.click(c->Table); });
        QTest::newRow("z itself") << FocusPlace([](Calculator& c) { c.click(c->ResultMemo); });
        QTest::newRow("the menu bar") << FocusPlace([](Calculator& c) {
            c.key(Qt::Key_Alt, Qt::AltModifier);
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
        });
    }
    void zGoesToTheClipboardFromAnywhere() {
        QFETCH(FocusPlace, place);
        Calculator c;
        c.type(c->EditX, QStringLiteral("1"));
        c.type(c->EditY, QStringLiteral("7"));
        c.click(c->DivideButton);
        place(c);
        const QStringList before = seen(c);
        c.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.142857142857143"));
        QCOMPARE(seen(c), before);
    }

    void anEmptyZLeavesTheClipboardAlone() {
        Calculator c;
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        c.click(c->EditX);
        c.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // With the focus on a button, Ctrl+C still copies nothing.
    void ctrlCOnAButtonStillCopiesNothing() {
        Calculator c;
        c.type(c->EditX, QStringLiteral("1"));
        c.type(c->EditY, QStringLiteral("7"));
        c.click(c->DivideButton);
        c.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    // ---- Typing is left alone ----

    // Characters as keyboards send them (with Shift, on the keypad, through
    // AltGr, which is no Alt), and Alt with a letter that is no chord, still
    // go into the box: only a chord is taken.
    void typingStillGoesIntoTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("! (Shift+1)") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "!";
        QTest::newRow("+ on the keypad") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "+";
        QTest::newRow("* (Shift+8)") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << "*";
        QTest::newRow("/") << int(Qt::Key_Slash) << 0 << "/";
        QTest::newRow(",") << int(Qt::Key_Comma) << 0 << ",";
        QTest::newRow("@ (AltGr+Q)") << int(Qt::Key_At) << 0 << "@";
        QTest::newRow("@ (AltGr+Q, group switch)")
            << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@";
        QTest::newRow("\u20ac (AltGr+E)") << int(Qt::Key_unknown) << 0 << "\u20ac";
        QTest::newRow("a capital X") << int(Qt::Key_X) << int(Qt::ShiftModifier) << "X";
        QTest::newRow("s") << int(Qt::Key_S) << 0 << "s";
        // Alt+E is no chord (an Edit menu's access key); the box types it,
        // as it always has.
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "e";
        // Nor is Alt+Shift+L, though Alt+L is the chord of log(x), which is
        // off in elementary mode.
        QTest::newRow("Alt+Shift+L")
            << int(Qt::Key_L) << int(Qt::AltModifier | Qt::ShiftModifier) << "L";
    }
    void typingStillGoesIntoTheBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Calculator c; // in elementary mode
        c.type(c->EditX, QStringLiteral("2"));
        c->EditX->selectAll();
        QVERIFY(!c->LogXButton->isEnabled());
        QTest::sendKeyEvent(QTest::Press, c->EditX, static_cast<Qt::Key>(key), text,
                            static_cast<Qt::KeyboardModifiers>(modifiers));
        QTest::sendKeyEvent(QTest::Release, c->EditX, static_cast<Qt::Key>(key), text,
                            static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(c->EditX->text(), text);
        QCOMPARE(focusName(), QStringLiteral("EditX"));
    }

    // ---- What screen readers are told ----

    // Each control's chord is the key binding of its first action.
    void eachChordIsItsControlsKeyBinding() {
        Calculator c;
        everythingOn(c);
        for (const ChordEntry& chord : kChords) {
            QWidget* control = controlOf(c.form(), chord.control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
            const QStringList actions = accessible->actionInterface()->actionNames();
            QVERIFY2(!actions.isEmpty(), kControls[chord.control].name);
            QCOMPARE(accessible->actionInterface()->keyBindingsForAction(actions.first()),
                     QStringList{chordKeys(chord).toString()});
            QCOMPARE(chordOf(control), chordKeys(chord));
        }
    }

    // A caption that follows the entry target keeps its button's chord.
    void aChangedCaptionKeepsItsChord() {
        Calculator c;
        c.click(c->EditY);
        QCOMPARE(c->SqrtXButton->text(), QStringLiteral("sqrt(y)"));
        QCOMPARE(c->Button12->text(), QStringLiteral(" Clear y"));
        QCOMPARE(c->SqrtXButton->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
        QCOMPARE(c->Button12->shortcut(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_D));
        c.keys(QStringLiteral("9"));
        c.key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(c->EditY->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(ChordTest)
#include "chord_test.moc"
