// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A box's change rule runs when its text changes and never for an edit that
// leaves the text as it was, on every path a text takes: typing over the
// selection, Backspace and Delete, pasting, dropping, an input method, undo
// and redo, the Edit menu, the keypad and the handlers' own writes.
#include "expectations.h"
#include "fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTextDocument>
#include <QtTest>
#include <functional>
#include <vector>

using namespace vantorel;
using vantorel::testing::Calculator;

namespace {

enum class Box { X, Y, Z };

const char* boxName(Box box) {
    return box == Box::X ? "x" : box == Box::Y ? "y" : "z";
}

TEdit* operandBox(TForm1& f, Box box) {
    return box == Box::X ? f.EditX : f.EditY;
}

// The controls that the box's change rule switches and whose state shows
// whether it ran. x and y only ever hold texts that are no number here, so
// their rule turns off the clearing pair and the elementary transformations
// that the enter rule turned on; z holds a number, so its rule turns on the
// three z buttons that the switch to elementary mode turned off.
std::vector<QWidget*> shownBy(TForm1& f, Box box) {
    using vantorel::testing::widgetsNamed;
    switch (box) {
    case Box::X:
        return widgetsNamed(f, expected::kClearXPair, expected::kElementaryTransformations);
    case Box::Y:
        return widgetsNamed(f, expected::kClearYPair, expected::kElementaryTransformations);
    case Box::Z:
        return widgetsNamed(f, expected::kMovesOfZ);
    }
    return {};
}

using Step = std::function<void(Calculator&, TEdit*)>;

// Whether the text after the edit is the one before it.
enum class Outcome { Equal, Different };
// The boxes a path is taken with: x and y each, or z.
enum class Boxes { XY, Z };

// One way of editing a box, as a user or a handler does it. For x and y the
// user first types `start` into the box and makes the edits of `history`,
// then leaves the box and comes back, so that the enter rule sets the
// states; then `act` runs and leaves the box with `after`. For z, `history`
// sets everything up.
struct Path {
    const char* name;
    Outcome outcome;
    Boxes boxes;
    const char* start;
    Step history;
    Step act;
    const char* after;
};

void nothing(Calculator&, TEdit*) {}

void selectAll(TEdit* box) {
    box->selectAll();
}

Step typeOverAll(const char* text) {
    return [text](Calculator& c, TEdit* box) {
        selectAll(box);
        c.keys(QString::fromLatin1(text));
    };
}

Step key(Qt::Key key, Qt::KeyboardModifiers modifiers, bool atStart) {
    return [=](Calculator& c, TEdit* box) {
        if (atStart)
            box->home(false);
        else
            box->end(false);
        c.key(key, modifiers);
    };
}

Step pasteOverAll(const char* text, bool fromMenu) {
    return [=](Calculator& c, TEdit* box) {
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        selectAll(box);
        if (fromMenu) {
            emit c->Edit1->aboutToShow();
            c->Paste->trigger();
        } else {
            c.key(Qt::Key_V, Qt::ControlModifier);
        }
    };
}

// A drag from another program, dropped after the box's text.
Step drop(const char* text) {
    return [text](Calculator&, TEdit* box) {
        QVERIFY(Calculator::drop(box, QString::fromLatin1(text)));
    };
}

Step commitOverAll(const char* text) {
    return [text](Calculator&, TEdit* box) {
        selectAll(box);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromLatin1(text));
        QApplication::sendEvent(box, &commit);
    };
}

Step undoKey() {
    return [](Calculator& c, TEdit*) {
        c.key(Qt::Key_Z, Qt::ControlModifier);
    };
}

Step redoKey() {
    return [](Calculator& c, TEdit*) {
        c.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
}

Step undoFromMenu() {
    return [](Calculator& c, TEdit*) {
        emit c->Edit1->aboutToShow();
        c->Undo1->trigger();
    };
}

Step then(const Step& first, const Step& second) {
    return [=](Calculator& c, TEdit* box) {
        first(c, box);
        second(c, box);
    };
}

// A click on a keypad or clearing button, the one of the box's operand for
// the clearing buttons.
Step clickOn(TButton* TForm1::*forX, TButton* TForm1::*forY) {
    return [=](Calculator& c, TEdit* box) {
        c.click(c.form().*(box == c->EditX ? forX : forY));
    };
}

// x 2 and y 3 give z 5; a switch to elementary mode then turns the z
// buttons off.
void computeFive(Calculator& c, TEdit*) {
    c.type(c->EditX, QStringLiteral("2"));
    c.type(c->EditY, QStringLiteral("3"));
    c.click(c->PlusButton);
    c.click(c->ScRadioButton);
    c.click(c->ElRadioButton);
}

const std::vector<Path>& paths() {
    static const std::vector<Path> table = {
        {"typing over the selection", Outcome::Equal, Boxes::XY, "-", nothing, typeOverAll("-"),
         "-"},
        {"typing over the selection", Outcome::Different, Boxes::XY, "-", nothing, typeOverAll("."),
         "."},
        {"Backspace", Outcome::Equal, Boxes::XY, "-", nothing, key(Qt::Key_Backspace, {}, true),
         "-"},
        {"Backspace", Outcome::Different, Boxes::XY, "-", nothing,
         key(Qt::Key_Backspace, {}, false), ""},
        {"Delete", Outcome::Equal, Boxes::XY, "-", nothing, key(Qt::Key_Delete, {}, false), "-"},
        {"Delete", Outcome::Different, Boxes::XY, "-", nothing, key(Qt::Key_Delete, {}, true), ""},
        {"Ctrl+V over the selection", Outcome::Equal, Boxes::XY, "-", nothing,
         pasteOverAll("-", false), "-"},
        {"Ctrl+V over the selection", Outcome::Different, Boxes::XY, "-", nothing,
         pasteOverAll(".", false), "."},
        {"Edit menu Paste of two lines", Outcome::Equal, Boxes::XY, "-", nothing,
         pasteOverAll("-\n7", true), "-"},
        {"Edit menu Paste of two lines", Outcome::Different, Boxes::XY, "-", nothing,
         pasteOverAll(".\n7", true), "."},
        {"drop of two lines", Outcome::Equal, Boxes::XY, "-", nothing, drop("\n5"), "-"},
        {"drop of two lines", Outcome::Different, Boxes::XY, "-", nothing, drop(".\n5"), "-."},
        {"input method over the selection", Outcome::Equal, Boxes::XY, "-", nothing,
         commitOverAll("-"), "-"},
        {"input method over the selection", Outcome::Different, Boxes::XY, "-", nothing,
         commitOverAll("."), "."},
        {"Ctrl+Z", Outcome::Equal, Boxes::XY, "-", typeOverAll("-"), undoKey(), "-"},
        {"Ctrl+Z", Outcome::Different, Boxes::XY, "-", nothing, undoKey(), ""},
        {"Ctrl+Shift+Z", Outcome::Equal, Boxes::XY, "-", then(typeOverAll("-"), undoKey()),
         redoKey(), "-"},
        {"Ctrl+Shift+Z", Outcome::Different, Boxes::XY, "-", then(typeOverAll("-."), undoKey()),
         redoKey(), "-."},
        {"Edit menu Undo", Outcome::Equal, Boxes::XY, "-", typeOverAll("-"), undoFromMenu(), "-"},
        {"Edit menu Undo", Outcome::Different, Boxes::XY, "-", nothing, undoFromMenu(), ""},
        {"keypad Clear last", Outcome::Equal, Boxes::XY, "", nothing,
         clickOn(&TForm1::Button11, &TForm1::Button11), ""},
        {"keypad Clear last", Outcome::Different, Boxes::XY, "-", nothing,
         clickOn(&TForm1::Button11, &TForm1::Button11), ""},
        {"keypad Clear x or y", Outcome::Equal, Boxes::XY, "", nothing,
         clickOn(&TForm1::Button12, &TForm1::Button12), ""},
        {"keypad Clear x or y", Outcome::Different, Boxes::XY, "-", nothing,
         clickOn(&TForm1::Button12, &TForm1::Button12), ""},
        {"Cx or Cy", Outcome::Equal, Boxes::XY, "", nothing,
         clickOn(&TForm1::CX_Button, &TForm1::CY_button), ""},
        {"Cx or Cy", Outcome::Different, Boxes::XY, "-", nothing,
         clickOn(&TForm1::CX_Button, &TForm1::CY_button), ""},
        {"clr x or clr y", Outcome::Equal, Boxes::XY, "", nothing,
         clickOn(&TForm1::ClearXButton, &TForm1::ClearYbutton), ""},
        {"clr x or clr y", Outcome::Different, Boxes::XY, "-", nothing,
         clickOn(&TForm1::ClearXButton, &TForm1::ClearYbutton), ""},
        {"operation result", Outcome::Equal, Boxes::Z, "", computeFive,
         clickOn(&TForm1::PlusButton, &TForm1::PlusButton), "5"},
        {"operation result", Outcome::Different, Boxes::Z, "", computeFive,
         clickOn(&TForm1::MinusButton, &TForm1::MinusButton), "-1"},
        {"margin", Outcome::Equal, Boxes::Z, "", computeFive,
         [](Calculator& c, TEdit*) { c->ResultMemo->document()->setDocumentMargin(2); }, "5"},
    };
    return table;
}

QString textOf(TForm1& f, Box box) {
    return box == Box::Z ? f.ResultMemo->text() : operandBox(f, box)->text();
}

} // namespace

class ChangeEventTest : public QObject {
    Q_OBJECT

private slots:
    void changeRuleRunsOnlyForADifferentText_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("box");
        for (std::size_t i = 0; i < paths().size(); ++i) {
            const Path& p = paths()[i];
            const std::vector<Box> boxes =
                p.boxes == Boxes::XY ? std::vector<Box>{Box::X, Box::Y} : std::vector<Box>{Box::Z};
            for (Box box : boxes)
                QTest::addRow("%s, %s, %s", boxName(box), p.name,
                              p.outcome == Outcome::Equal ? "equal" : "different")
                    << static_cast<int>(i) << static_cast<int>(box);
        }
    }

    void changeRuleRunsOnlyForADifferentText() {
        QFETCH(int, path);
        QFETCH(int, box);
        const Path& p = paths()[static_cast<std::size_t>(path)];
        const auto which = static_cast<Box>(box);
        Calculator c;
        TForm1& f = c.form();
        TEdit* edit = which == Box::Z ? nullptr : operandBox(f, which);

        if (edit != nullptr) {
            c.type(edit, QString::fromLatin1(p.start));
            p.history(c, edit);
            c.click(edit == f.EditX ? f.EditY : f.EditX);
            c.click(edit);
            for (QWidget* control : shownBy(f, which))
                QVERIFY(control->isEnabled()); // the enter rule turned them on
        } else {
            p.history(c, edit);
            for (QWidget* control : shownBy(f, which))
                QVERIFY(!control->isEnabled()); // elementary mode turned them off
        }

        // Every box counts its change events from here on.
        int changes[3] = {0, 0, 0};
        auto count = [&changes](Handler& event, Box counted) {
            event = [&changes, counted, rule = event] {
                ++changes[static_cast<int>(counted)];
                rule();
            };
        };
        count(f.EditX->OnChange, Box::X);
        count(f.EditY->OnChange, Box::Y);
        count(f.ResultMemo->OnChange, Box::Z);

        int entered = 0;
        for (TEdit* box : {f.EditX, f.EditY})
            box->OnEnter = [&entered, rule = box->OnEnter] {
                ++entered;
                rule();
            };

        const QString before = textOf(f, which);
        p.act(c, edit);
        const QString after = textOf(f, which);
        QCOMPARE(after, QString::fromLatin1(p.after));
        const bool changed = after != before;
        QCOMPARE(changed, p.outcome == Outcome::Different);

        // As the user sees it: the states that the rule switches. A button
        // that the rule turned off while it had the focus hands the focus
        // on, but never into an operand box: no enter rule runs, since the
        // user moved no focus, and the states are the change rule's alone.
        QCOMPARE(entered, 0);
        const bool onIfTheRuleRan = which == Box::Z;
        for (QWidget* control : shownBy(f, which))
            QVERIFY2(control->isEnabled() == (changed == onIfTheRuleRan),
                     qPrintable(control->objectName()));
        // And counted: one change event for the box that changed, none else.
        const int expected[3] = {which == Box::X && changed, which == Box::Y && changed,
                                 which == Box::Z && changed};
        QCOMPARE(changes[0], expected[0]);
        QCOMPARE(changes[1], expected[1]);
        QCOMPARE(changes[2], expected[2]);
    }

    // A write by the program is reported before it returns: from inside the
    // box's own change event, and while the box handles a key, whose edit is
    // then not reported a second time.
    void writesAreReportedBeforeTheyReturn() {
        TEdit box(nullptr);
        box.show();
        QStringList seen;
        box.OnChange = [&] {
            seen << box.text();
            if (box.text() == QLatin1String("1"))
                box.SetText(QStringLiteral("1+"));
        };
        QTest::keyClick(&box, '1');
        QCOMPARE(seen, (QStringList{"1", "1+"}));
        QStringList seenAtTheWrite;
        connect(&box, &QLineEdit::returnPressed, this, [&] {
            box.SetText(QStringLiteral("7"));
            seenAtTheWrite = seen;
        });
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(seenAtTheWrite, (QStringList{"1", "1+", "7"}));
        QCOMPARE(seen, seenAtTheWrite);
        box.SetText(QStringLiteral("7"));
        box.selectAll();
        QTest::keyClick(&box, '7');
        QCOMPARE(seen, seenAtTheWrite);
    }

    // A memo likewise: its text is its lines joined; neither an equal text,
    // typed or written, nor a change of its look runs its change event.
    void memoReportsChangedTextsOnly() {
        TMemo memo(nullptr);
        memo.show();
        QStringList seen;
        memo.OnChange = [&] {
            seen << memo.text();
        };
        memo.SetLines({QStringLiteral("a"), QStringLiteral("b")});
        memo.SetText(QStringLiteral("a\nb"));
        memo.document()->setDocumentMargin(4);
        QCOMPARE(seen, QStringList{"a\nb"});
        memo.selectAll();
        QTest::keyClick(&memo, 'x');
        memo.selectAll();
        QTest::keyClick(&memo, 'x');
        memo.undo();
        QCOMPARE(seen, (QStringList{"a\nb", "x"}));
        memo.undo();
        QCOMPARE(seen, (QStringList{"a\nb", "x", "a\nb"}));
    }
};

QTEST_MAIN(ChangeEventTest)
#include "change_event_test.moc"
