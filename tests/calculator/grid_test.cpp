// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracking table as the user sees and copies it: every exponent text
// drawn whole in its 64-pixel column at the grid's own font, longer texts
// ended with an ellipsis and shown whole in a tooltip, the whole table from
// the context menu and the selected block with Ctrl+C as plain text.
#include "fixture.h"

#include "numbers/number_text.h"
#include "numbers/separator.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <cfloat>
#include <map>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// The widest text of the exponent form for one sign, separator and
// exponent sign, by the grid font's own advances: the widest digit in every
// place the form lets vary (a leading 1 to 9, an exponent up to 3xx).
QString widestExponentText(const QFontMetricsF& metrics, const QString& sign, QChar separator,
                           QChar exponentSign) {
    auto widest = [&metrics](char from, char to) {
        QChar best = QLatin1Char(from);
        for (char d = from; d <= to; ++d)
            if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(best))
                best = QLatin1Char(d);
        return best;
    };
    const QChar any = widest('0', '9');
    return sign + widest('1', '9') + separator + QString(3, any) + QLatin1Char('E') + exponentSign +
           widest('0', '3') + QString(2, any);
}

// The bounding box of the dark pixels of a picture, and the picture cut to it.
QImage ink(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? QImage() : image.copy(box);
}

// The text as the grid draws it in its cell (column 1, row 1).
QImage drawnCell(TForm1& f, const QString& text) {
    f.Table->setCell(1, 1, text);
    const QRect cell = f.Table->visualRect(f.Table->model()->index(1, 0));
    return f.Table->viewport()->grab(cell).toImage();
}

// The same text drawn freely, black on white, with room to spare.
QImage drawnFreely(const QFont& font, const QString& text) {
    QImage image(400, TStringGrid::kRowHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(10, 0, 380, TStringGrid::kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    return image;
}

QString cellGrid(const std::map<std::pair<int, int>, QString>& cells, int column, int row) {
    const auto found = cells.find({column, row});
    return found == cells.end() ? QString() : found->second;
}

} // namespace

class GridTest : public QObject {
    Q_OBJECT

private slots:
    // Every text the exponent form can produce, with "." and with ",".
    void exponentTextsFitTheirColumn_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("point") << QChar(QLatin1Char('.'));
        QTest::newRow("comma") << QChar(QLatin1Char(','));
    }

    void exponentTextsFitTheirColumn() {
        QFETCH(QChar, separator);
        Calculator c;
        TForm1& f = c.form();
        const QFontMetricsF metrics(f.Table->font(), f.Table->viewport());
        const int width = f.Table->columnWidth(0) - TStringGrid::kGridLine; // grid column 1
        QCOMPARE(width, 64);

        QStringList texts;
        for (const long double v : {static_cast<long double>(DBL_MAX), -2.5e-12L, -1e100L,
                                    static_cast<long double>(-DBL_TRUE_MIN), 0.0L, -9.87654e-9L})
            texts << QString::fromStdString(exponentText(v, separator.unicode()));
        for (const char* sign : {"", "-"})
            for (const char exponentSign : {'+', '-'})
                texts << widestExponentText(metrics, QString::fromLatin1(sign), separator,
                                            QLatin1Char(exponentSign));
        for (const QString& text : texts) {
            const CellTextLayout layout = cellTextLayout(metrics, text, width);
            QVERIFY2(layout.whole && layout.shown == text, qPrintable(text));
            // What the grid draws is the whole text, inside its cell: the
            // same ink as the text drawn with room to spare.
            const QImage drawn = ink(drawnCell(f, text));
            const QImage free = ink(drawnFreely(f.Table->font(), text));
            QVERIFY2(!drawn.isNull(), qPrintable(text));
            QVERIFY2(drawn.size() == free.size(),
                     qPrintable(QStringLiteral("%1: drawn %2 px wide, whole %3 px")
                                    .arg(text)
                                    .arg(drawn.width())
                                    .arg(free.width())));
            QVERIFY2(drawn == free, qPrintable(text));
        }
    }

    // After x + y with x = 1E100 and y = -2.5E-12 the cells read whole.
    void largeAndSmallOperandsAfterAStep() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("1E100"));
        c.type(f.EditY, QStringLiteral("-2.5E-12"));
        c.click(f.PlusButton);
        const int column = c.unit.StepCount;
        QCOMPARE(c.cell(column, 1), QStringLiteral("1.000E+100"));
        QCOMPARE(c.cell(column, 2), QStringLiteral("-2.500E-012"));
        const QFontMetricsF metrics(f.Table->font(), f.Table->viewport());
        for (int row : {1, 2, 4})
            QVERIFY(cellTextLayout(metrics, c.cell(column, row), 64).whole);
    }

    // The widest exponent text fills its column to the last pixel: it is
    // drawn whole, so hovering it shows no tooltip.
    void widestExponentTextHasNoTooltip() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("-1.7976931348623157E308"));
        c.click(f.FlowersButton); // leaves x: a step
        QCOMPARE(c.cell(1, 1), QStringLiteral("-1.798E+308"));
        const QRect cell = f.Table->visualRect(f.Table->model()->index(1, 0));
        QHelpEvent hover(QEvent::ToolTip, cell.center(),
                         f.Table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(f.Table->viewport(), &hover);
        QTest::qWait(20);
        QVERIFY(!QToolTip::isVisible());
    }

    // A text too long for its column: an ellipsis, the whole text in the
    // tooltip and for a screen reader; a short one has no tooltip.
    void longTextEndsInEllipsis() {
        Calculator c;
        TForm1& f = c.form();
        const QString longText = QStringLiteral("-1.23456789012345");
        c.type(f.EditX, longText);
        c.click(f.FlowersButton); // leaves x: a step with the typed text
        QCOMPARE(c.cell(1, 1), longText);
        const QFontMetricsF metrics(f.Table->font(), f.Table->viewport());
        const CellTextLayout layout = cellTextLayout(metrics, longText, 64);
        QVERIFY(!layout.whole);
        QVERIFY(layout.shown.endsWith(QChar(0x2026)));
        QVERIFY(layout.left + metrics.horizontalAdvance(layout.shown) <= 64);
        QVERIFY(longText.startsWith(layout.shown.chopped(1)));

        // Hovering: the whole text as a tooltip.
        const QRect cell = f.Table->visualRect(f.Table->model()->index(1, 0));
        QHelpEvent hover(QEvent::ToolTip, cell.center(),
                         f.Table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(f.Table->viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), longText);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // The step number fits: no tooltip.
        const QRect number = f.Table->visualRect(f.Table->model()->index(0, 0));
        QHelpEvent hoverNumber(QEvent::ToolTip, number.center(),
                               f.Table->viewport()->mapToGlobal(number.center()));
        QApplication::sendEvent(f.Table->viewport(), &hoverNumber);
        QTest::qWait(20);
        QVERIFY(!QToolTip::isVisible());

        // The accessible text stays whole, after the cell's row and step.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.Table);
        QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
        QAccessibleInterface* x = grid->tableInterface()->cellAt(1, 0);
        QVERIFY(x != nullptr);
        QCOMPARE(x->text(QAccessible::Name), QStringLiteral("x, step 1: ") + longText);
    }

    void cellBlockText_data() {
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 0 << 2 << 0 << 2 << "h0\ta\tb\nh1\t\tc d\nh2\te f\t";
        QTest::newRow("one cell") << 1 << 1 << 0 << 0 << "a";
        QTest::newRow("empty cell") << 1 << 1 << 1 << 1 << "";
        QTest::newRow("inner block") << 1 << 2 << 1 << 2 << "\tc d\ne f\t";
        QTest::newRow("one row") << 0 << 2 << 2 << 2 << "h2\te f\t";
        QTest::newRow("one column") << 2 << 2 << 0 << 2 << "b\nc d\n";
    }

    // The text of a block of cells, without any window.
    void cellBlockText() {
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(QString, text);
        // A tab or a line break in a cell would break the block's shape.
        const std::map<std::pair<int, int>, QString> cells = {
            {{0, 0}, "h0"},   {{1, 0}, "a"},  {{2, 0}, "b"},    {{0, 1}, "h1"},
            {{2, 1}, "c\td"}, {{0, 2}, "h2"}, {{1, 2}, "e\nf"},
        };
        QCOMPARE(vantorel::cellBlockText(
                     [&cells](int column, int row) { return cellGrid(cells, column, row); },
                     firstColumn, lastColumn, firstRow, lastRow),
                 text);
    }

    // "Copy table" from the grid's context menu: every column, scrolled out
    // of view or not, and no column beyond the grid's.
    void copyTableFromTheContextMenu() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        c.type(f.EditY, QStringLiteral("3"));
        c.click(f.PlusButton);
        for (int i = 0; i < 8; ++i)
            c.click(f.ChSignXButton);
        c.unit.WriteAction(QStringLiteral("pending")); // beyond the last column
        QCOMPARE(c.unit.StepCount, 11);
        QTRY_VERIFY(f.Table->horizontalScrollBar()->maximum() > 0);
        f.Table->horizontalScrollBar()->setValue(f.Table->horizontalScrollBar()->maximum());
        QApplication::clipboard()->setText(QStringLiteral("before"));

        QString offered;
        QTimer::singleShot(0, this, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* a : menu->actions())
                offered += a->text();
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at = f.Table->visualRect(f.Table->model()->index(2, 10)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, f.Table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(f.Table->viewport(), &menu);
        QCOMPARE(offered, QStringLiteral("Copy table"));

        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        auto expected = [&f](int row) {
            QStringList cells;
            for (int column = 0; column < f.Table->colCount(); ++column)
                cells << f.Table->cell(column, row);
            return cells.join(QLatin1Char('\t'));
        };
        QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), 12);
        QVERIFY(lines[0].startsWith(QStringLiteral("Step\t     1\t     2\t     3\t     4\t")));
        QVERIFY(lines[0].endsWith(QStringLiteral("\t     11")));
        QVERIFY(lines[1].startsWith(QStringLiteral("  x\t2\t2\t2\t2\t2\t")));
        QVERIFY(lines[2].startsWith(QStringLiteral("  y\t\t3\t3\t-3\t3\t")));
        QVERIFY(lines[3].startsWith(QStringLiteral("Action\t-> x\t-> y\tx+y\t-y\t")));
        QVERIFY(lines[4].startsWith(QStringLiteral("Result (z)\t\t\t5\t5\t")));
        for (int row = 0; row < 5; ++row)
            QCOMPARE(lines[row], expected(row));
        QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("pending")));
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    }

    // The context menu on the header column offers the same.
    void headerColumnOffersCopyTable() {
        Calculator c;
        TForm1& f = c.form();
        QCOMPARE(f.Table->verticalHeader()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(f.Table->verticalHeader()->actions().contains(f.Table->copyTableAction()));
        f.Table->copyTableAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Step\t\n  x\t\n  y\t\nAction\t\nResult (z)\t"));
    }

    // Ctrl+C with the grid focused copies the block the selection spans;
    // the Edit menu stays off, as on any control that is no box.
    void ctrlCCopiesTheSelectedBlock() {
        Calculator c;
        TForm1& f = c.form();
        c.type(f.EditX, QStringLiteral("2"));
        c.type(f.EditY, QStringLiteral("3"));
        c.click(f.PlusButton);
        QCOMPARE(c.unit.StepCount, 3);
        QAbstractItemModel* model = f.Table->model();
        const QRect from = f.Table->visualRect(model->index(1, 0));
        const QRect to = f.Table->visualRect(model->index(4, 2));
        QTest::mouseClick(f.Table->viewport(), Qt::LeftButton, Qt::NoModifier, from.center());
        QTest::mouseClick(f.Table->viewport(), Qt::LeftButton, Qt::ShiftModifier, to.center());
        QVERIFY(f.Table->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("before"));
        emit f.Edit1->aboutToShow();
        QVERIFY(!f.Copy->isEnabled());
        c.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("2\t2\t2\n\t3\t3\n-> x\t-> y\tx+y\n\t\t5"));

        // One cell: its text alone.
        QTest::mouseClick(f.Table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.Table->visualRect(model->index(3, 2)).center());
        c.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x+y"));
    }
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
