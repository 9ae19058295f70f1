// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the three windows and the message boxes can show is drawn
// whole: each caption, label box, memo line, combo item, menu item, number
// text and message, measured with the font its control draws it in against
// the room that the control's style leaves for text. The help text wraps
// at its memo's width instead of running out of sight.
#include "app/program.h"
#include "fixture.h"
#include "numbers/number_text.h"
#include "rows.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QtTest>
#include <map>
#include <set>

using namespace vantorel;
using vantorel::testing::Calculator;

namespace {

enum class Kind { Caption, Radio, Title, Edit, Memo, Combo, Menu, Message, Error };

// A control of a fresh program, by the window and the name its row gives.
QWidget* controlOf(Program& p, const QString& window, const QString& name) {
    if (window == QLatin1String("Form2"))
        return name == QLatin1String("Memo1") ? static_cast<QWidget*>(p.Form2.Memo1)
                                              : p.Form2.FinishButton;
    if (window == QLatin1String("Form3"))
        return p.Form3.Memo1;
    return p.Form1.findChild<QWidget*>(name);
}

// The room a line edit leaves for its text: the style's contents, less the
// text margins and the two pixels across and one down that QLineEdit keeps
// around its text.
QRect lineEditRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

// The width a line takes: its advance or its ink, whichever reaches further.
int widthOf(const QString& line, const QFontMetrics& metrics) {
    return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1);
}

QString withoutSpaces(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s"));
    return text.remove(space);
}

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Fails with the text, the room and what the text needs.
#define VERIFY_FITS(need, room, what)                                                              \
    QVERIFY2(                                                                                      \
        (need) <= (room),                                                                          \
        qPrintable(QStringLiteral("%1: needs %2 px, has %3 px").arg(what).arg(need).arg(room)))

// How a message box comes about: the mode, the operands, the entry target
// and the control that the user then clicks or picks.
struct Situation {
    const char* name;
    bool scientific;
    bool targetY;
    const char* x;
    const char* y;
    const char* control;
    int unit = -1; // then picks this angle unit
};

const Situation kSituations[] = {
    {"x not correct", false, false, "1..2", "", "SqrXButton"},
    {"y not correct", false, true, "", "1..2", "SqrXButton"},
    {"x and y not correct", false, false, "1..2", "1..2", "PlusButton"},
    {"square root of a negative x", false, false, "-4", "", "SqrtXButton"},
    {"log of a negative x", true, false, "-4", "", "LogXButton"},
    {"factorial of a negative x", true, false, "-3", "", "nFactXButton"},
    {"factorial of a negative y", true, true, "", "-3", "nFactXButton"},
    {"factorial of a fraction", true, false, "2.5", "", "nFactXButton"},
    {"factorial of a fraction of y", true, true, "", "2.5", "nFactXButton"},
    {"factorial of 171", true, false, "171", "", "nFactXButton"},
    {"factorial of 171 in y", true, true, "", "171", "nFactXButton"},
    {"probability of no number", true, false, "1..2", "", "NormXbutton"},
    {"probability of no number in y", true, true, "", "1..2", "NormXbutton"},
    {"probability out of range", true, false, "6", "", "NormXbutton"},
    {"probability out of range in y", true, true, "", "6", "NormXbutton"},
    {"cumulative frequency out of range", true, false, "0.0000001", "", "InvNormXbutton"},
    {"arcsin out of range", true, false, "2", "", "ArcSinXButton"},
    {"arcsin out of range in y", true, true, "", "2", "ArcSinXButton"},
    {"arccos out of range", true, false, "2", "", "ArcCosXButton"},
    {"arccos out of range in y", true, true, "", "2", "ArcCosXButton"},
    {"new angle unit after sin", true, false, "0.5", "", "SinXButton", 1},
    {"division by zero", false, false, "1", "0", "DivideButton"},
    {"zero by zero", false, false, "0", "0", "DivideButton"},
    {"overflow", false, false, "1E308", "10", "MultiplyButton"},
};

// Texts typed into x that are no number: the error box quotes them.
const char* const kNoNumbers[] = {"abc", "1234567890123456789012345678901234567890abc"};

// The widest number texts x, y, z and s can hold: 15 digits, sign and a
// three-digit exponent, with either decimal separator; and "failed".
QStringList numberTexts() {
    QStringList texts{QStringLiteral("failed")};
    for (long double value : {-1.23456789012345e-300L, -8.88888888888888e+288L,
                              -4.44444444444444e-222L, -9.99999999999999e+299L})
        for (char32_t separator : {U'.', U','})
            texts << QString::fromStdString(generalText(value, separator));
    return texts;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void faces() {
        Program p;
        QCOMPARE(QFontInfo(p.Form1.Edit6->font()).family(), familyOf(Face::Standard));
        QCOMPARE(QFontInfo(p.Form1.Button12->font()).family(), familyOf(Face::Arial));
        QCOMPARE(QFontInfo(p.Form1.Button11->font()).family(), familyOf(Face::Arial));
        QCOMPARE(QFontInfo(p.Form2.font()).family(), familyOf(Face::Standard));
        QCOMPARE(QFontInfo(p.Form3.font()).family(), familyOf(Face::Standard));
    }

    void textFits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        std::set<std::pair<QString, QString>> seen;
        auto row = [&](const QString& window, const QString& control, Kind kind,
                       const QString& text) {
            if (!seen.insert({window + QLatin1Char('/') + control, text}).second)
                return;
            const QString name = QStringLiteral("%1 %2 \"%3\"")
                                     .arg(window, control, QString(text).replace('\n', '|'))
                                     .left(120);
            QTest::newRow(qPrintable(name)) << window << control << static_cast<int>(kind) << text;
        };

        Program p;
        // Every control of the main window, in each state that changes a
        // text: at start, for entry target y, for x again, with the
        // pictures shown.
        auto walkMainWindow = [&] {
            for (QWidget* w : p.Form1.findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (name.isEmpty())
                    continue;
                if (auto* b = dynamic_cast<TButton*>(w))
                    row("Form1", name, Kind::Caption, b->text());
                else if (auto* r = dynamic_cast<TRadioButton*>(w))
                    row("Form1", name, Kind::Radio, r->text());
                else if (auto* g = dynamic_cast<TRadioGroup*>(w); g && !g->title().isEmpty())
                    row("Form1", name, Kind::Title, g->title());
                else if (auto* e = dynamic_cast<TEdit*>(w); e && !e->text().isEmpty())
                    row("Form1", name, Kind::Edit, e->text());
                else if (auto* m = dynamic_cast<TMemo*>(w); m && !m->text().isEmpty())
                    row("Form1", name, Kind::Memo, m->text());
                else if (auto* c = dynamic_cast<TComboBox*>(w))
                    for (int i = 0; i < c->count(); ++i)
                        row("Form1", name, Kind::Combo, c->itemText(i));
                // The grid's cells are measured by the grid's own tests;
                // the caption of Panel2 lies hidden behind its radio group.
            }
        };
        walkMainWindow();
        p.Form1.RadioButton2->click();
        walkMainWindow();
        p.Form1.RadioButton1->click();
        walkMainWindow();
        p.Form1.FlowersButton->click();
        walkMainWindow();
        // The numbers the operand boxes, the result and the store hold.
        for (const QString& number : numberTexts()) {
            for (const char* box : {"EditX", "EditY", "StorEdit"})
                row("Form1", box, Kind::Edit, number);
            row("Form1", "ResultMemo", Kind::Memo, number);
        }
        // The Edit menu, its items and their shortcuts.
        QMenu* edit = p.Form1.Edit1;
        row("Form1", "menu bar", Kind::Menu, edit->title());
        for (QAction* a : edit->actions())
            row("Form1", "Edit menu", Kind::Menu,
                a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText));

        // The close window and the help window's caption-less controls.
        row("Form2", "Memo1", Kind::Memo, p.Form2.Memo1->text());
        row("Form2", "FinishButton", Kind::Caption, p.Form2.FinishButton->text());

        // Every message and error box that the calculator's rules show.
        auto record = [&](const Calculator& c) {
            for (const QString& m : c.boxes.messages)
                row("box", "message", Kind::Message, m);
            for (const QString& e : c.boxes.errors)
                row("box", "error", Kind::Error, e);
        };
        for (const Situation& s : kSituations) {
            Calculator c;
            TForm1& f = c.form();
            if (s.scientific)
                c.click(f.ScRadioButton);
            if (s.targetY)
                c.click(f.RadioButton2);
            f.EditX->SetText(QString::fromLatin1(s.x));
            f.EditY->SetText(QString::fromLatin1(s.y));
            c.click(f.findChild<QWidget*>(QString::fromLatin1(s.control)));
            if (s.unit >= 0)
                f.XComboBox->setCurrentIndex(s.unit);
            QVERIFY2(c.boxes.messages.size() + c.boxes.errors.size() > 0, s.name);
            record(c);
        }
        for (const char* text : kNoNumbers) {
            Calculator c;
            c.type(c->EditX, QString::fromLatin1(text));
            c.click(c->EditY);
            QCOMPARE(c.boxes.errors.size(), 1);
            record(c);
        }
        {
            // A text longer than any box shows is shortened in its middle.
            Calculator c;
            c.click(c->EditX);
            c->EditX->SetText(QString(1000, QLatin1Char('7')) + QLatin1Char('x'));
            c.click(c->EditY);
            QCOMPARE(c.boxes.errors.size(), 1);
            record(c);
        }
        // Every message of a transformation's row, for each entry target;
        // no input reaches some of them ("The given cumulative frequency is
        // either too small or too large": every number read is below 1).
        for (const Transformation& t : testing::transformationRows()) {
            for (const Refusal& refusal : t.refusals)
                for (Operand target : {Operand::X, Operand::Y})
                    if (!refusal.message(target).empty())
                        row("box", "message", Kind::Message, tableText(refusal.message(target)));
            if (!t.guard.empty())
                row("box", "message", Kind::Message, tableText(t.guard));
        }
    }

    void textFits() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, kind);
        QFETCH(QString, text);

        if (kind == static_cast<int>(Kind::Message) || kind == static_cast<int>(Kind::Error)) {
            messageFits(kind == static_cast<int>(Kind::Error) ? MessageBox::Kind::Error
                                                              : MessageBox::Kind::Message,
                        text);
            return;
        }

        Program p;
        p.start();
        p.Form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form1));
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form2));

        if (kind == static_cast<int>(Kind::Menu)) {
            menuFits(p.Form1, control, text);
            return;
        }
        QWidget* w = controlOf(p, window, control);
        QVERIFY(w != nullptr);
        switch (static_cast<Kind>(kind)) {
        case Kind::Caption: {
            auto* b = dynamic_cast<TButton*>(w);
            QVERIFY(b != nullptr);
            b->setText(text);
            // A pixel free on either side: a caption never touches the edges.
            const QRect room = b->captionRect().adjusted(1, 0, -1, 0);
            const QFontMetrics metrics(b->captionFont());
            const QStringList lines = b->captionLines();
            QCOMPARE(withoutSpaces(lines.join(QString())), withoutSpaces(text));
            for (const QString& line : lines)
                VERIFY_FITS(widthOf(line, metrics), room.width(), line);
            VERIFY_FITS(int(lines.size() - 1) * metrics.lineSpacing() + metrics.height(),
                        room.height(), QStringLiteral("height"));
            break;
        }
        case Kind::Radio: {
            auto* r = qobject_cast<QRadioButton*>(w);
            QStyleOptionButton option;
            option.initFrom(r);
            option.text = text;
            const QRect room =
                r->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, r);
            const QFontMetrics metrics(r->font());
            VERIFY_FITS(widthOf(text, metrics), room.width(), text);
            VERIFY_FITS(metrics.height(), room.height(), QStringLiteral("height"));
            break;
        }
        case Kind::Title: {
            auto* g = qobject_cast<QGroupBox*>(w);
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = text;
            option.lineWidth = 1;
            option.textAlignment = g->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, g);
            QVERIFY2(g->rect().contains(label), qPrintable(text));
            VERIFY_FITS(widthOf(text, QFontMetrics(g->font())), label.width(), text);
            break;
        }
        case Kind::Edit:
        case Kind::Combo: {
            auto* combo = qobject_cast<QComboBox*>(w);
            QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
            QVERIFY(edit != nullptr);
            const QRect room = lineEditRoom(edit);
            const QFontMetrics metrics(edit->font());
            // The caret at the end of the text takes a pixel too.
            VERIFY_FITS(widthOf(text, metrics) + 1, room.width(), text);
            VERIFY_FITS(metrics.height(), room.height(), QStringLiteral("height"));
            break;
        }
        case Kind::Memo: {
            auto* m = qobject_cast<QPlainTextEdit*>(w);
            QVERIFY(m != nullptr);
            const int margin = qCeil(m->document()->documentMargin());
            const QRect room = m->viewport()->rect().adjusted(margin, margin, -margin, -margin);
            const QFontMetrics metrics(m->font());
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (QString line : lines) {
                while (line.endsWith(QLatin1Char(' ')))
                    line.chop(1); // trailing spaces show nothing
                VERIFY_FITS(widthOf(line, metrics) + 1, room.width(), line);
            }
            VERIFY_FITS(int(lines.size()) * metrics.lineSpacing(), room.height(),
                        QStringLiteral("height of %1 lines").arg(lines.size()));
            break;
        }
        default:
            QFAIL("unknown kind of text");
        }
    }

    // The lines of a memo sit where they do with the face's whole line
    // spacing, its typographic line gap included, on every Qt and with every
    // version of the face: the baselines are those of the reviewed layout
    // (a Carlito that keeps its gap out of its header would raise them by
    // 4 px a line, and lift the text of "transformation of x or y"), and the
    // last line ends inside the box.
    void memoLinesSitInPlace_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QList<int>>("baselines");
        QTest::newRow("transformation of x or y") << "TransfXMemo" << QList<int>{16, 40, 64};
        QTest::newRow("keypad hint") << "Memo1" << QList<int>{11, 27, 43};
        QTest::newRow("close window") << "Form2" << QList<int>{11, 27, 43, 59, 75, 91};
    }

    void memoLinesSitInPlace() {
        QFETCH(QString, memo);
        QFETCH(QList<int>, baselines);
        Program p;
        p.start();
        TMemo* m = memo == QLatin1String("Form2") ? p.Form2.Memo1 : p.Form1.findChild<TMemo*>(memo);
        QVERIFY(m != nullptr);
        m->show();
        QApplication::processEvents();
        const qreal margin = m->document()->documentMargin();
        QList<int> found;
        const QFontMetrics metrics(m->font());
        qreal top = margin;
        int bottom = 0; // of the ink of the lowest text
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            const QRectF box = m->document()->documentLayout()->blockBoundingRect(b);
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine line = b.layout()->lineAt(i);
                const int baseline = qRound(top + line.y() + line.ascent());
                found << baseline;
                const QString text = b.text().mid(line.textStart(), line.textLength()).trimmed();
                if (!text.isEmpty())
                    bottom = baseline + metrics.boundingRect(text).bottom() + 1;
            }
            top += box.height();
        }
        QCOMPARE(found, baselines);
        VERIFY_FITS(bottom, m->viewport()->height(), memo);
    }

    // The help text: a vertical scroll bar only, every line wrapped at the
    // memo's width, so that every word lies within the memo's viewport; at
    // its own width and at a narrower one, where the long lines must wrap.
    void helpWrapsAtItsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as laid out") << 0;
        QTest::newRow("narrowed to 120 px") << 120;
    }

    void helpWrapsAtItsWidth() {
        QFETCH(int, width);
        Program p;
        p.start();
        p.Form1.HelpButton->click();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form3));
        TMemo* memo = p.Form3.Memo1;
        if (width > 0) {
            memo->resize(width, memo->height());
            QTest::qWait(1);
        }
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(memo->lines(), TForm3::helpLines());

        const int margin = qCeil(memo->document()->documentMargin());
        const int right = memo->viewport()->width();
        static const QRegularExpression word(QStringLiteral("\\S+"));
        int wrapped = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            QVERIFY(layout != nullptr);
            wrapped += layout->lineCount() - 1;
            for (auto it = word.globalMatch(block.text()); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const int start = int(m.capturedStart());
                const int end = int(m.capturedEnd());
                const QTextLine line = layout->lineForTextPosition(start);
                QVERIFY(line.isValid());
                // A word lies whole on one line, and that line within sight
                // (to the half pixel: advances are fractions of pixels).
                QCOMPARE(layout->lineForTextPosition(end - 1).lineNumber(), line.lineNumber());
                const qreal x = margin + line.x() + line.cursorToX(end);
                QVERIFY2(x <= right + 0.5, qPrintable(QStringLiteral("\"%1\" ends at %2 of %3")
                                                          .arg(m.captured(), QString::number(x))
                                                          .arg(right)));
            }
        }
        if (width > 0)
            QVERIFY(wrapped > 0);
    }

private: // NOLINT(readability-redundant-access-specifiers): moc's slots end here
    static void menuFits(TForm1& f, const QString& control, const QString& text) {
        QMenu* menu = f.Edit1;
        if (control == QLatin1String("menu bar")) {
            const QRect room = f.menuBar()->actionGeometry(menu->menuAction());
            VERIFY_FITS(widthOf(withoutMnemonic(text), QFontMetrics(f.menuBar()->font())),
                        room.width(), text);
            return;
        }
        menu->popup(f.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QString caption = withoutMnemonic(text.section(QLatin1Char('\t'), 0, 0));
        const QString shortcut = text.section(QLatin1Char('\t'), 1);
        for (QAction* a : menu->actions()) {
            if (withoutMnemonic(a->text()) != caption)
                continue;
            const QFontMetrics metrics(menu->font());
            const QRect room = menu->actionGeometry(a);
            VERIFY_FITS(widthOf(caption, metrics) + widthOf(shortcut, metrics), room.width(), text);
            VERIFY_FITS(metrics.height(), room.height(), QStringLiteral("height"));
            menu->hide();
            return;
        }
        QFAIL("no such menu item");
    }

    static void messageFits(MessageBox::Kind kind, const QString& text) {
        MessageBox box(kind, text, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), applicationTitle());
        QLabel* label = box.textLabel();
        QVERIFY(box.rect().contains(label->geometry()));
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            VERIFY_FITS(widthOf(line, metrics), room.width(), line);
        VERIFY_FITS(int(lines.size() - 1) * metrics.lineSpacing() + metrics.height(), room.height(),
                    QStringLiteral("height of %1 lines").arg(lines.size()));
        // Nothing is lost in the breaking; a very long text keeps its start
        // and its end.
        const QString shown = withoutSpaces(label->text());
        const QString whole = withoutSpaces(text);
        if (text.size() <= 400) {
            QCOMPARE(shown, whole);
        } else {
            QVERIFY(shown.startsWith(whole.left(150)));
            QVERIFY(shown.endsWith(whole.right(150)));
        }
        QVERIFY(box.screen()->availableGeometry().width() >= box.frameGeometry().width());
        // A window manager's title bar shows the whole title: the box is at
        // least as wide as the title in the bold title font beside three
        // buttons, each as wide as a line is high. ("Floating point
        // overflow." once gave a box that cut it to "Vantor...ulator".)
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        VERIFY_FITS(widthOf(box.windowTitle(), title) + 3 * title.height(), box.width(),
                    box.windowTitle());
        QPushButton* ok = box.okButton();
        VERIFY_FITS(widthOf(ok->text(), QFontMetrics(ok->font())) + 2, ok->width() - 4, ok->text());
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
