// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input read as the user means it: texts pasted or dropped into x and y
// keep one line and their whole length, and "." and "," both read whatever
// the locale's decimal separator, which reading never changes.
#include "fixture.h"

#include "numbers/faults.h"
#include "numbers/separator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

using namespace vantorel;
using vantorel::testing::Calculator;

namespace {

enum class Route { Keys, EditMenu, ContextMenu, Drop };

const char* routeName(Route route) {
    switch (route) {
    case Route::Keys:
        return "Ctrl+V";
    case Route::EditMenu:
        return "Edit menu";
    case Route::ContextMenu:
        return "context menu";
    case Route::Drop:
        return "drop";
    }
    return "";
}

// Puts the text into the focused box as the user would by that route.
void putText(Calculator& c, TEdit* box, const QString& text, Route route) {
    switch (route) {
    case Route::Keys:
        QApplication::clipboard()->setText(text);
        c.key(Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::EditMenu:
        QApplication::clipboard()->setText(text);
        emit c->Edit1->aboutToShow();
        QVERIFY(c->Paste->isEnabled());
        c->Paste->trigger();
        break;
    case Route::ContextMenu: {
        QApplication::clipboard()->setText(text);
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                paste = action;
        QVERIFY(paste != nullptr);
        paste->trigger();
        menu->close();
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        // At the right end of the box: after its text. The drag enters the
        // box first, which makes it the drop's target.
        const QPoint at(box->width() - 3, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    // Pasted or dropped, a text keeps its first line only; texts without a
    // line break go in as before, tabs included (the check refuses them).
    void pastedTextKeepsItsFirstLine_data() {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        struct Case {
            const char* name;
            const char* before;
            bool selectAll;
            QString pasted;
            const char* after;
        };
        const Case cases[] = {
            {"line feed at the end", "", false, "3.5\n", "3.5"},
            {"CR LF at the end", "", false, "3.5\r\n", "3.5"},
            {"CR at the end", "", false, "3.5\r", "3.5"},
            {"several line breaks at the end", "", false, "3.5\n\n\r\n", "3.5"},
            {"line separator at the end", "", false, QStringLiteral("12\u2028"), "12"},
            {"paragraph separator", "", false, QStringLiteral("12\u20293"), "12"},
            {"next line", "", false, QStringLiteral("12\u00853"), "12"},
            {"two lines", "", false, "1\n2\n", "1"},
            {"spreadsheet row", "", false, "4\t5\r\n6\t7\r\n", "4\t5"},
            {"appended to the text", "12", false, "3\r\n", "123"},
            {"one line appended", "12", false, "3", "123"},
            {"over the selection", "123", true, "9\n", "9"},
            {"empty first line over the selection", "123", true, "\n9", ""},
            {"empty first line", "12", false, "\n9", "12"},
            {"tab kept", "", false, "\t3", "\t3"},
            {"typographic minus kept", "", false, QStringLiteral("\u22123"), "\u22123"},
        };
        for (Route route : {Route::Keys, Route::EditMenu, Route::ContextMenu, Route::Drop})
            for (const Case& k : cases) {
                if (route == Route::Drop && k.selectAll)
                    continue; // a drop goes where the mouse is, not over the selection
                QTest::addRow("%s, %s", routeName(route), k.name)
                    << static_cast<int>(route) << QString::fromUtf8(k.before) << k.selectAll
                    << k.pasted << QString::fromUtf8(k.after);
            }
    }

    void pastedTextKeepsItsFirstLine() {
        QFETCH(int, route);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Calculator c;
        TForm1& f = c.form();
        for (TEdit* box : {f.EditX, f.EditY}) {
            c.click(box);
            box->SetText(before);
            if (selectAll)
                box->selectAll();
            else
                box->end(false);
            putText(c, box, pasted, static_cast<Route>(route));
            QCOMPARE(box->text(), after);
        }
    }

    // An input method's text, or a key that types a line separator, also
    // keeps to the first line; Return still types nothing.
    void typedLineBreaksKeepTheFirstLine() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("1"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("6\n7"));
        QApplication::sendEvent(f.EditX, &commit);
        QCOMPARE(f.EditX->text(), QStringLiteral("16"));
        QTest::sendKeyEvent(QTest::Click, f.EditX, Qt::Key_unknown, QStringLiteral("\u2028"),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, f.EditX, Qt::Key_unknown, QStringLiteral("8\u20299"),
                            Qt::NoModifier);
        c.key(Qt::Key_Return);
        QCOMPARE(f.EditX->text(), QStringLiteral("168"));
    }

    // The copied cell of a spreadsheet, "3.5" and a line break, put into x by
    // any route reads as 3.5 when the user moves on to y, and adds up with y
    // like the typed number.
    void pastedNumberWithLineBreakComputes_data() {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("pasted");
        for (Route route : {Route::Keys, Route::EditMenu, Route::ContextMenu, Route::Drop})
            for (const char* pasted : {"3.5\n", "3.5\r\n"})
                QTest::addRow("%s, %s", routeName(route), pasted[3] == '\r' ? "CR LF" : "LF")
                    << static_cast<int>(route) << QString::fromLatin1(pasted);
    }

    void pastedNumberWithLineBreakComputes() {
        QFETCH(int, route);
        QFETCH(QString, pasted);
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("2"));
        c.click(f.EditX);
        putText(c, f.EditX, pasted, static_cast<Route>(route));
        QCOMPARE(f.EditX->text(), QStringLiteral("3.5"));
        c.click(f.EditY);
        QCOMPARE(c.boxes.errors, QStringList{});
        c.click(f.PlusButton);
        QCOMPARE(c.boxes.messages, QStringList{});
        QCOMPARE(c.boxes.errors, QStringList{});
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("5.5"));
        QCOMPARE(c.column(c.unit.StepCount), (QStringList{"     3", "3.5", "2", "x+y", "5.5"}));
    }

    // What the number rules refuse stays refused when pasted: a tab or a
    // typographic minus, with the check's message.
    void pastedTabOrTypographicMinusIsRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("tab before") << QStringLiteral("\t3");
        QTest::newRow("tab after, then a line break") << QStringLiteral("3\t\n");
        QTest::newRow("typographic minus") << QStringLiteral("\u22123");
    }

    void pastedTabOrTypographicMinusIsRefused() {
        QFETCH(QString, pasted);
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditY, QStringLiteral("1"));
        c.click(f.EditX);
        QApplication::clipboard()->setText(pasted);
        c.key(Qt::Key_V, Qt::ControlModifier);
        c.click(f.PlusButton);
        QCOMPARE(c.boxes.messages, QStringList{QStringLiteral("The value of X is not correct")});
        QCOMPARE(f.ResultMemo->text(), QString());
    }

    // Texts beyond 32,767 characters are kept whole, pasted or written: the
    // end of the text (its last digits, its exponent) still counts.
    void longTextsAreKeptWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result"); // empty: x is refused
        QTest::newRow("digits, then an exponent")
            << QStringLiteral("0.") + QString(40000, QLatin1Char('3')) + QStringLiteral("E1")
            << QStringLiteral("3.33333333333333");
        QTest::newRow("spaces, then the number")
            << QString(40000, QLatin1Char(' ')) + QStringLiteral("7") << QStringLiteral("7");
        QTest::newRow("a number, spaces, a digit")
            << QStringLiteral("2") + QString(40000, QLatin1Char(' ')) + QStringLiteral("5")
            << QString();
        QTest::newRow("a hundred thousand digits")
            << QStringLiteral("1.") + QString(100000, QLatin1Char('0')) + QStringLiteral("1")
            << QStringLiteral("1");
    }

    void longTextsAreKeptWhole() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        for (Route route : {Route::Keys, Route::EditMenu, Route::Drop}) {
            Calculator c;
            TForm1& f = c.form();
            c.type(f.EditY, QStringLiteral("0"));
            c.click(f.EditX);
            putText(c, f.EditX, text, route);
            QCOMPARE(f.EditX->text().size(), text.size());
            QVERIFY(f.EditX->text() == text);
            c.click(f.PlusButton);
            QCOMPARE(f.ResultMemo->text(), result);
            QCOMPARE(c.boxes.messages,
                     result.isEmpty() ? QStringList{QStringLiteral("The value of X is not correct")}
                                      : QStringList{});
        }
        Calculator c;
        c->EditY->SetText(text);
        QCOMPARE(c->EditY->text().size(), text.size());
    }

    // Whatever the locale's separator, "." and "," read; the separator is the
    // same afterwards, whether the text read or not.
    void stringToFloatWithEverySeparator_data() {
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome"); // a number, "convert" or "overflow"
        for (const char32_t separator : {U'.', U',', U'\u066B', U'\u2396'}) {
            const QString own = QString::fromUcs4(&separator, 1);
            const QString name =
                QStringLiteral("U+%1 ").arg(uint(separator), 4, 16, QLatin1Char('0'));
            auto row = [&](const QString& text, const char* outcome) {
                QTest::newRow(
                    qPrintable(name + (text.isEmpty() ? QStringLiteral("(empty)") : text)))
                    << uint(separator) << text << QString::fromLatin1(outcome);
            };
            row(QStringLiteral("2.5"), "2.5");
            row(QStringLiteral("2,5"), "2.5");
            row(QStringLiteral("2") + own + QStringLiteral("5"), "2.5");
            row(QStringLiteral("."), "0");
            row(QStringLiteral("1,000.5"), "convert");
            row(QStringLiteral("1.000,5"), "convert");
            row(QStringLiteral("abc"), "convert");
            row(QStringLiteral(""), "convert");
            row(QStringLiteral("1E400"), "overflow");
            row(QStringLiteral("1,5E400"), "overflow");
        }
    }

    void stringToFloatWithEverySeparator() {
        QFETCH(uint, separator);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        Calculator c;
        setDecimalSeparator(separator);
        if (outcome == QLatin1String("convert")) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, c.unit.StringToFloat(text));
        } else if (outcome == QLatin1String("overflow")) {
            QVERIFY_THROWS_EXCEPTION(EOverflow, c.unit.StringToFloat(text));
        } else {
            QCOMPARE(c.unit.StringToFloat(text), outcome.toDouble());
        }
        QCOMPARE(uint(decimalSeparator()), separator);
        setDecimalSeparator(U'.');
    }

    // Under a locale whose separator is neither "." nor "," (the Arabic
    // decimal separator), the keypad's point key types a number that reads;
    // results show the locale's separator.
    void keypadPointWithAThirdSeparator() {
        Calculator c;
        TForm1& f = c.form();
        setDecimalSeparator(U'\u066B');
        c.click(f.Button2);
        c.click(f.Button13);
        c.click(f.Button5);
        c.click(f.RadioButton2);
        c.click(f.Button1);
        QCOMPARE(f.EditX->text(), QStringLiteral("2.5"));
        c.click(f.PlusButton);
        QCOMPARE(c.boxes.messages, QStringList{});
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("3\u066B5"));
        // A comma and the locale's own separator read too.
        f.EditX->SetText(QStringLiteral("0,5"));
        f.EditY->SetText(QStringLiteral("1\u066B25"));
        c.click(f.MultiplyButton);
        QCOMPARE(c.boxes.messages, QStringList{});
        QCOMPARE(f.ResultMemo->text(), QStringLiteral("0\u066B625"));
        QVERIFY(decimalSeparator() == U'\u066B');
        setDecimalSeparator(U'.');
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
