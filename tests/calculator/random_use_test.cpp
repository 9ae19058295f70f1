// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random user events on one calculator, with a fixed seed:
// clicks on enabled buttons, typed, pasted and dropped texts (garbage, line
// breaks, texts beyond 32,767 characters and non-ASCII included), focus
// moves, Space and Return on the focused control, mode and angle-unit
// switches, menu actions, clear table and clear all. Message and error
// boxes are answered by the recorder. After every event the rules that
// always hold are checked, among them that the change rules of x, y and z
// ran for each change of their texts and for no edit that left a text as it
// was, and that the focus rests on a control that is on and shown.
#include "fixture.h"

#include "numbers/separator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <cfenv>
#include <functional>
#include <iterator>
#include <random>

using namespace vantorel;
using vantorel::testing::Calculator;
using vantorel::testing::focusName;

namespace {

constexpr int kEvents = 4000;

class RandomUser {
public:
    explicit RandomUser(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int below(qsizetype n) { return below(static_cast<int>(n)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Mostly number-like texts, sometimes anything at all.
    QString text() {
        static const QStringList pieces = {
            "0",          "1",      "2",      "5",          "9",        "12",      "3.5",
            ",",          ".",      "-",      "+",          "E",        "e",       "E-",
            "1E308",      "1E-320", "1E400",  "1e4999",     " ",        "abc",     "failed",
            "\t",         "\u00e9", "\u0663", "\U0001F600", "\u00f7",   "1,000.5", "0.000000009",
            "9999999999", "-.",     "170",    "0.025",      "0.999999", "2e+",     "\u202e",
            "\x01",       "\n",     "\r\n",   "\r",         "\u2028",   "3.5\r\n"};
        QString out;
        const int parts = 1 + below(4);
        for (int i = 0; i < parts; ++i)
            out += pieces[below(pieces.size())];
        if (chance(0.02))
            out = QString(20000 + below(30000), QChar(u"7.,e "[below(5)]));
        if (chance(0.01)) {
            out.clear();
            for (int i = 0; i < 200; ++i)
                out += QChar(static_cast<char16_t>(1 + below(0xD7FF)));
        }
        return out;
    }

private:
    std::mt19937 random_;
};

// The characters that end a line of a pasted text.
bool endsLine(QChar c) {
    return QStringView(u"\n\r\v\f\u0085\u2028\u2029").contains(c);
}

bool holdsLineBreak(const QString& text) {
    return std::any_of(text.begin(), text.end(), endsLine);
}

// What a one-line box keeps of a pasted text: the text before its first
// line break.
QString firstLine(const QString& text) {
    return text.left(std::find_if(text.begin(), text.end(), endsLine) - text.begin());
}

// Types any text, one key event per character; characters beyond printable
// ASCII come as keys that carry only their text, as an input method sends.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfRandomEvents() {
        Calculator c;
        TForm1& f = c.form();
        RandomUser user(20261216);

        // Right after each change rule of x or y, Button14 is on exactly when
        // x or y holds a usable text.
        int changeRules = 0;
        QString violation;
        auto fault = [&violation](const QString& what) {
            if (violation.isEmpty())
                violation = what;
        };
        auto checkExchange = [&] {
            ++changeRules;
            const bool usable = isUsable(f.EditX->text()) || isUsable(f.EditY->text());
            if (f.Button14->isEnabled() != usable)
                fault(QStringLiteral("Button14 %1 with x '%2', y '%3'")
                          .arg(f.Button14->isEnabled())
                          .arg(f.EditX->text().left(20), f.EditY->text().left(20)));
        };
        // Each box's change rule runs for a text other than the one it saw
        // last, and has seen the box's text when an event is over: no rule
        // for an equal text, none missed.
        struct Watched {
            const char* name;
            std::function<QString()> text;
            Handler& event;
            bool operand; // x or y
            QString seen; // the text at the box's last change event
            int changes = 0;
        };
        Watched watched[] = {
            {"x", [&f] { return f.EditX->text(); }, f.EditX->OnChange, true, {}, 0},
            {"y", [&f] { return f.EditY->text(); }, f.EditY->OnChange, true, {}, 0},
            {"z", [&f] { return f.ResultMemo->text(); }, f.ResultMemo->OnChange, false, {}, 0},
        };
        for (Watched& w : watched)
            w.event = [&w, &fault, &checkExchange, rule = w.event] {
                ++w.changes;
                const QString now = w.text();
                if (now == w.seen)
                    fault(QStringLiteral("a change rule of %1 for the equal text '%2'")
                              .arg(QLatin1String(w.name), now.left(20)));
                w.seen = now;
                rule();
                if (w.operand)
                    checkExchange();
            };

        const QList<TButton*> buttons = f.findChildren<TButton*>();
        const QList<QAction*> actions = {f.Cut, f.Copy, f.Paste, f.Undo1};
        int clicks = 0, typed = 0, pasted = 0, moves = 0, keys = 0, longPastes = 0,
            brokenPastes = 0;

        for (int event = 0; event < kEvents; ++event) {
            // The entry target changes only by the user's own doing: a
            // click on an entry radio button, or a move of the focus into
            // an operand box by a click into it or by Tab.
            const bool targetWasX = f.RadioButton1->isChecked();
            const QWidget* userMovedInto = nullptr;
            QWidget* radioClicked = nullptr;
            QString before[std::size(watched)];
            for (std::size_t i = 0; i < std::size(watched); ++i) {
                before[i] = watched[i].text();
                watched[i].changes = 0;
            }
            switch (user.below(11)) {
            case 0:
            case 1:
            case 2: { // a click on an enabled button
                QList<TButton*> enabled;
                for (TButton* b : buttons)
                    if (b->isEnabled() && b->isVisible() && b != f.HelpButton)
                        enabled << b;
                c.click(enabled[user.below(enabled.size())]);
                ++clicks;
                break;
            }
            case 3:
            case 4: { // typing into an operand box
                TEdit* box = user.chance(0.5) ? f.EditX : f.EditY;
                c.click(box);
                userMovedInto = box;
                if (user.chance(0.3))
                    box->selectAll();
                QString text = user.text().left(40);
                typeText(box, text);
                if (user.chance(0.3))
                    c.key(Qt::Key_Backspace);
                ++typed;
                break;
            }
            case 5: { // pasting, from the keyboard or the menu, or dropping
                TEdit* box = user.chance(0.5) ? f.EditX : f.EditY;
                const QString text = user.text();
                QApplication::clipboard()->setText(text);
                c.click(box);
                userMovedInto = box;
                if (user.chance(0.5))
                    box->selectAll();
                const QString before = box->text();
                const qsizetype start =
                    box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
                const qsizetype end = start + box->selectedText().size();
                const int route = user.below(3);
                if (route == 0)
                    c.key(Qt::Key_V, Qt::ControlModifier);
                else if (route == 1)
                    f.Paste->trigger();
                else
                    Calculator::drop(box, text);
                // The first line goes in whole, however long: over the
                // selection when pasted, where the mouse is when dropped.
                const QString line = firstLine(text);
                if (route < 2) {
                    const QString expected = before.left(start) + line + before.mid(end);
                    QVERIFY2(box->text() == expected,
                             qPrintable(QStringLiteral("event %1: pasted %2 characters, box "
                                                       "holds %3 instead of %4")
                                            .arg(event)
                                            .arg(text.size())
                                            .arg(box->text().size())
                                            .arg(expected.size())));
                } else {
                    QCOMPARE(box->text().size(), before.size() + line.size());
                }
                longPastes += text.size() > 32767;
                brokenPastes += holdsLineBreak(text);
                ++pasted;
                break;
            }
            case 6: // the focus moves on
                c.key(user.chance(0.7) ? Qt::Key_Tab : Qt::Key_Backtab);
                userMovedInto = f.focusWidget();
                ++moves;
                break;
            case 7: // modes, entry target and angle unit
                switch (user.below(4)) {
                case 0:
                    c.click(user.chance(0.5) ? f.ScRadioButton : f.ElRadioButton);
                    break;
                case 1:
                    radioClicked = user.chance(0.5) ? f.RadioButton1 : f.RadioButton2;
                    c.click(radioClicked);
                    break;
                case 2:
                    if (f.XComboBox->isEnabled())
                        f.XComboBox->setCurrentIndex(user.below(3));
                    break;
                default:
                    if (f.XComboBox->isEnabled()) {
                        c.click(f.XComboBox);
                        typeText(f.XComboBox->lineEdit(), user.text().left(8));
                    }
                    break;
                }
                break;
            case 8: // the Edit menu on whatever has the focus
                emit f.Edit1->aboutToShow();
                actions[user.below(actions.size())]->trigger();
                break;
            case 9: // a key on whatever has the focus: a button clicks
                radioClicked = f.focusWidget();
                c.key(user.chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
                ++keys;
                break;
            default: // start again now and then
                c.click(user.chance(0.7) ? f.ClrTableButton : f.ClearAllButton);
                break;
            }

            const QString where = QStringLiteral("event %1").arg(event);
            for (std::size_t i = 0; i < std::size(watched); ++i) {
                const Watched& w = watched[i];
                const QString now = w.text();
                // One change rule means one change; a changed text, at least one.
                if (now == before[i] ? w.changes == 1 : w.changes == 0)
                    fault(QStringLiteral("%1 went from '%2' to '%3' with %4 change rules")
                              .arg(QLatin1String(w.name), before[i].left(20), now.left(20))
                              .arg(w.changes));
                if (now != w.seen)
                    fault(QStringLiteral("%1 holds '%2', its change rule saw '%3' last")
                              .arg(QLatin1String(w.name), now.left(20), w.seen.left(20)));
            }
            QVERIFY2(violation.isEmpty(), qPrintable(where + ": " + violation));
            QCOMPARE(f.Table->colCount(), std::max(c.unit.StepCount, 1) + 1);
            QVERIFY2(f.RadioButton1->isChecked() != f.RadioButton2->isChecked(), qPrintable(where));
            const bool targetIsX = f.RadioButton1->isChecked();
            if (targetIsX != targetWasX) {
                const bool byRadio = radioClicked == (targetIsX ? f.RadioButton1 : f.RadioButton2);
                const bool byMove = userMovedInto == (targetIsX ? f.EditX : f.EditY);
                QVERIFY2(byRadio || byMove,
                         qPrintable(where + QStringLiteral(": the entry target became %1, the "
                                                           "focus now on %2")
                                                .arg(targetIsX ? "x" : "y", focusName())));
            }
            QVERIFY2(f.ElRadioButton->isChecked() != f.ScRadioButton->isChecked(),
                     qPrintable(where));
            QVERIFY2(decimalSeparator() == U'.', qPrintable(where));
            QVERIFY2(!holdsLineBreak(f.EditX->text()) && !holdsLineBreak(f.EditY->text()),
                     qPrintable(where + ": a line break in x or y"));
            QCOMPARE(std::fegetround(), FE_TONEAREST);
            QVERIFY2(!f.InterChangeMemo->isEnabled(), qPrintable(where));
            QVERIFY2(f.PiXButton->isEnabled() && f.ClearAllButton->isEnabled(), qPrintable(where));
            const QWidget* focused = f.focusWidget();
            QVERIFY2(focused != nullptr && focused->isEnabled() && focused->isVisible(),
                     qPrintable(where + QStringLiteral(": the focus rests on ") +
                                (focused != nullptr ? focused->objectName() : "nothing")));
        }
        qInfo("%d events: %d clicks, %d typed, %d pasted (%d with line breaks, %d over 32767 "
              "characters), %d focus moves, %d keys on the focused control; %d change rules, %lld "
              "messages, %lld error boxes, %d steps in the table",
              kEvents, clicks, typed, pasted, brokenPastes, longPastes, moves, keys, changeRules,
              static_cast<long long>(c.boxes.messages.size()),
              static_cast<long long>(c.boxes.errors.size()), c.unit.StepCount);
        QVERIFY(changeRules > 100);
        QVERIFY(brokenPastes > 0);
        QVERIFY(longPastes > 0);
        QVERIFY(!c.boxes.errors.isEmpty());
    }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
