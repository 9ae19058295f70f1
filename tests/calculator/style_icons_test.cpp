// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style reads the arrow of an extension button only when it
// is drawn (a deferred icon): the menu bar makes its extension button, and
// with it that arrow, before the window maps, and the button shows only
// when the menus do not fit. Once drawn, the arrow is the one the
// underlying style draws, pixel for pixel, at every size and scale, also on
// the menu bar's own button.
#include "toolkit/deferred_icon.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace vantorel;

namespace {

QImage pictureOf(const QIcon& icon, int size, qreal scale) {
    return icon.pixmap(QSize(size, size), scale).toImage();
}

} // namespace

class StyleIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(newProgramStyle()); }

    void arrowsDrawAsTheUnderlyingStyles_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("scale");
        const std::pair<const char*, QStyle::StandardPixmap> arrows[] = {
            {"horizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"vertical", QStyle::SP_ToolBarVerticalExtensionButton}};
        for (const auto& [name, which] : arrows)
            for (const int size : {12, 16, 32})
                for (const qreal scale : {1.0, 2.0})
                    QTest::addRow("%s %d px at %g", name, size, scale)
                        << int(which) << size << scale;
    }

    void arrowsDrawAsTheUnderlyingStyles() {
        QFETCH(int, which);
        QFETCH(int, size);
        QFETCH(qreal, scale);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const std::unique_ptr<QStyle> underlying(QStyleFactory::create(QStringLiteral("windows")));
        const QIcon expected = underlying->standardIcon(pixmap);
        QIcon deferred = QApplication::style()->standardIcon(pixmap);
        QVERIFY(!expected.isNull());
        QVERIFY(!deferred.isNull());
        // Before either draws: a drawn icon may keep the pictures it made.
        QCOMPARE(deferred.availableSizes(), expected.availableSizes());
        QCOMPARE(deferred.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        const QImage got = pictureOf(deferred, size, scale);
        QVERIFY(!got.isNull());
        QCOMPARE(got, pictureOf(expected, size, scale));
        QCOMPARE(got.devicePixelRatio(), pictureOf(expected, size, scale).devicePixelRatio());
        // A copy draws the same, also after the original is gone.
        const QIcon copy = deferred;
        deferred = QIcon();
        QCOMPARE(pictureOf(copy, size, scale), pictureOf(expected, size, scale));
    }

    // The icon is made once, at the first picture or size asked of it or of
    // any copy: not when it is made, copied, set or asked whether it is null.
    void deferredIconIsMadeAtItsFirstUse() {
        int made = 0;
        const std::unique_ptr<QStyle> underlying(QStyleFactory::create(QStringLiteral("windows")));
        const QIcon icon = deferredIcon([&] {
            ++made;
            return underlying->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        });
        QToolButton button; // holds a copy
        button.setIcon(icon);
        QVERIFY(!icon.isNull());
        QVERIFY(!button.icon().isNull());
        QCOMPARE(made, 0);
        QVERIFY(!pictureOf(button.icon(), 16, 1).isNull());
        QCOMPARE(made, 1);
        QVERIFY(!icon.availableSizes().isEmpty());
        QVERIFY(!pictureOf(icon, 32, 2).isNull());
        QCOMPARE(made, 1);
    }

    // The button of a menu bar whose menus do not fit, in the program's
    // style and in the underlying style alone, each drawn once as shown:
    // an icon may keep what it drew, so both have drawn the same.
    void menuBarsButtonShowsTheArrow_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }

    void menuBarsButtonShowsTheArrow() {
        QFETCH(qreal, scale);
        const std::unique_ptr<QStyle> underlying(QStyleFactory::create(QStringLiteral("windows")));
        QImage pictures[2];
        for (QStyle* style : {static_cast<QStyle*>(nullptr), underlying.get()}) {
            QMainWindow window;
            if (style != nullptr)
                window.setStyle(style);
            for (const char* title : {"First menu", "Second menu", "Third menu", "Fourth menu"})
                window.menuBar()->addMenu(QString::fromLatin1(title));
            window.resize(60, 80);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* button = window.menuBar()->findChild<QToolButton*>();
            QVERIFY(button != nullptr);
            QTRY_VERIFY(button->isVisible());
            pictures[style != nullptr ? 1 : 0] = pictureOf(button->icon(), 16, scale);
        }
        QVERIFY(!pictures[0].isNull());
        QCOMPARE(pictures[0], pictures[1]);
    }
};

QTEST_MAIN(StyleIconsTest)
#include "style_icons_test.moc"
