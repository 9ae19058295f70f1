// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows show beyond their texts: an enlarged main window in one
// background colour with its content in place, and the keyboard focus
// visible on every control that takes it, as pictures of the controls.
#include "app/tform2.h"
#include "app/tform3.h"
#include "fixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QtTest>
#include <map>

using namespace vantorel;
using namespace vantorel::testing;

namespace {

// Where two pictures of one size differ, in parts of the whole.
double differingShare(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            if (x.pixel(column, row) != y.pixel(column, row))
                ++differing;
    return double(differing) / (x.width() * x.height());
}

std::map<QWidget*, QRect> geometries(QWidget* area) {
    std::map<QWidget*, QRect> places;
    for (QWidget* w : area->findChildren<QWidget*>())
        places[w] = w->geometry();
    return places;
}

// The focus shows on `control`: its picture with the focus differs from its
// picture without, in a few pixels only (a caret or a frame, not new
// colours), and nothing moved.
void checkFocusShows(QWidget* control, QWidget* elsewhere) {
    // Focus as the program moves it, neither a click nor the Tab key: no
    // selection, no pressed look, only the focus itself.
    elsewhere->setFocus(Qt::OtherFocusReason);
    QVERIFY(!control->hasFocus());
    const QRect place = control->geometry();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::OtherFocusReason);
    QVERIFY(control->hasFocus());
    const QImage with = control->grab().toImage();
    QCOMPARE(with.size(), without.size());
    const double share = differingShare(with, without);
    QVERIFY2(share > 0, "the focus does not show");
    QVERIFY2(share < 0.25, qPrintable(QStringLiteral("%1 of the control changed").arg(share)));
    QCOMPARE(control->geometry(), place);
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own style (main.cpp): the focus frames are its.
    void initTestCase() { QApplication::setStyle(QStringLiteral("windows")); }

    void enlargedWindowHasOneBackground_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("enlarged") << false;
        QTest::newRow("maximised") << true;
    }

    // The whole client area beyond the content takes the window's
    // background colour; the content stays at the top left, unstretched.
    void enlargedWindowHasOneBackground() {
        QFETCH(bool, maximised);
        Calculator c;
        TForm1& f = c.form();
        auto* scroller = qobject_cast<QScrollArea*>(f.centralWidget());
        QVERIFY(scroller != nullptr);
        QWidget* content = scroller->widget();
        const QColor background = content->palette().color(QPalette::Window);
        const std::map<QWidget*, QRect> before = geometries(content);
        const QSize contentSize = content->size();
        if (maximised)
            f.showMaximized();
        else
            f.resize(f.size() + QSize(400, 300));
        QTRY_VERIFY(scroller->width() > contentSize.width() + 100);
        QTRY_VERIFY(scroller->height() > contentSize.height() + 100);

        QCOMPARE(content->pos(), QPoint(0, 0));
        QCOMPARE(content->size(), contentSize);
        QVERIFY(geometries(content) == before);
        const QImage shot = f.grab().toImage();
        const QRect area(scroller->mapTo(&f, QPoint(0, 0)), scroller->size());
        const QRect inside(content->mapTo(&f, QPoint(0, 0)), content->size());
        int other = 0;
        QPoint firstOther;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (!inside.contains(x, y) && shot.pixelColor(x, y) != background)
                    if (other++ == 0)
                        firstOther = QPoint(x, y);
        QVERIFY2(other == 0,
                 qPrintable(QStringLiteral("%1 pixels in another colour, first at "
                                           "%2,%3: %4 instead of %5")
                                .arg(other)
                                .arg(firstOther.x())
                                .arg(firstOther.y())
                                .arg(shot.pixelColor(firstOther).name(), background.name())));
    }

    void focusShowsInTheMainWindow_data() {
        QTest::addColumn<QString>("name");
        Calculator c;
        for (QWidget* w : c->centralWidget()->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && !w->objectName().isEmpty() &&
                w->window() == c.operator->() &&
                w->objectName() != QLatin1String("InterChangeMemo"))
                QTest::newRow(qPrintable(w->objectName())) << w->objectName();
    }

    // Every control that takes the focus shows it: the read-only boxes and
    // memos too (a caret), the grid (a frame on its current cell).
    void focusShowsInTheMainWindow() {
        QFETCH(QString, name);
        Calculator c;
        TForm1& f = c.form();
        // Every control enabled: an operand, scientific mode.
        c.type(f.EditX, QStringLiteral("2"));
        c.click(f.ScRadioButton);
        f.ResultMemo->SetText(QStringLiteral("5"));
        c.click(f.MoveToStorButton);
        QWidget* control = f.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QVERIFY2(control->isEnabled(), "disabled");
        QWidget* elsewhere = control == f.HelpButton ? static_cast<QWidget*>(f.FlowersButton)
                                                     : static_cast<QWidget*>(f.HelpButton);
        checkFocusShows(control, elsewhere);
    }

    // The close and help windows' controls too.
    void focusShowsInTheOtherWindows() {
        TForm2 close;
        close.show();
        QVERIFY(activate(&close));
        checkFocusShows(close.Memo1, close.FinishButton);
        checkFocusShows(close.FinishButton, close.Memo1);
        close.hide();

        TForm3 help;
        auto* other = new QPushButton(QStringLiteral("elsewhere"), &help);
        other->move(0, help.height() - 10);
        help.show();
        QVERIFY(activate(&help));
        checkFocusShows(help.Memo1, other);
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
