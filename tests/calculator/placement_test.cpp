// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows on the screen: each keeps its place where the screen has room
// for it and is moved just enough where it has not. Run on an offscreen
// screen of 1920 x 1080 pixels at a scale factor of 2, which leaves
// 960 x 540 for the windows.
#include "app/program.h"
#include "toolkit/placement.h"

#include <QScreen>
#include <QtTest>

using namespace vantorel;

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("fits") << QRect(207, 126, 715, 552) << screen << QRect(207, 126, 715, 552);
        QTest::newRow("touches every edge")
            << QRect(0, 0, 1920, 1080) << screen << QRect(0, 0, 1920, 1080);
        QTest::newRow("touches the bottom right")
            << QRect(1205, 528, 715, 552) << screen << QRect(1205, 528, 715, 552);
        QTest::newRow("out at the right")
            << QRect(1800, 100, 200, 100) << screen << QRect(1720, 100, 200, 100);
        QTest::newRow("out at the bottom")
            << QRect(207, 126, 699, 514) << QRect(0, 0, 960, 540) << QRect(207, 26, 699, 514);
        QTest::newRow("out at both")
            << QRect(932, 99, 252, 200) << QRect(0, 0, 960, 240) << QRect(708, 40, 252, 200);
        QTest::newRow("out at the left and top")
            << QRect(-30, -5, 200, 100) << screen << QRect(0, 0, 200, 100);
        QTest::newRow("taller than the screen")
            << QRect(932, 99, 236, 573) << QRect(0, 0, 960, 540) << QRect(724, 0, 236, 540);
        QTest::newRow("wider than the screen")
            << QRect(207, 126, 715, 552) << QRect(0, 0, 640, 1080) << QRect(0, 126, 640, 552);
        QTest::newRow("panel at the top")
            << QRect(207, 10, 715, 552) << QRect(0, 32, 1920, 1048) << QRect(207, 32, 715, 552);
        QTest::newRow("panel at the left, out at the bottom")
            << QRect(20, 600, 300, 500) << QRect(48, 0, 1872, 1080) << QRect(48, 580, 300, 500);
        QTest::newRow("second screen, fits")
            << QRect(2000, 100, 300, 200) << QRect(1920, 0, 1280, 1024)
            << QRect(2000, 100, 300, 200);
        QTest::newRow("second screen, out at the right")
            << QRect(3100, 100, 300, 200) << QRect(1920, 0, 1280, 1024)
            << QRect(2900, 100, 300, 200);
    }

    void placeOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(vantorel::placeOnScreen(frame, available), placed);
    }

    // The three windows on the scaled screen: the main window keeps its
    // left edge and rises just enough; the close window fits and stays;
    // the help window moves left and, taller than the screen, starts at its
    // top with its text shortened to fit.
    void windowsOnAScaledScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 960, 540));
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form1));
        const QRect main = p.Form1.frameGeometry();
        QVERIFY2(available.contains(main), qPrintable(QStringLiteral("main window at %1,%2 %3x%4")
                                                          .arg(main.x())
                                                          .arg(main.y())
                                                          .arg(main.width())
                                                          .arg(main.height())));
        QCOMPARE(main.left(), 207);
        QCOMPARE(main.bottom(), available.bottom());
        // Its content is whole: no scroll bar was needed.
        QCOMPARE(p.Form1.centralWidget()->size(), QSize(699, 493));

        QVERIFY(!p.Form1.close());
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form2));
        QCOMPARE(p.Form2.frameGeometry().topLeft(), QPoint(522, 202));

        p.Form1.HelpButton->click();
        QVERIFY(QTest::qWaitForWindowExposed(&p.Form3));
        const QRect help = p.Form3.frameGeometry();
        QCOMPARE(help.right(), available.right());
        QCOMPARE(help.top(), available.top());
        QCOMPARE(help.height(), available.height());
        QCOMPARE(p.Form3.width(), 236);
        // The text keeps its room below and scrolls in the height it has.
        QCOMPARE(p.Form3.height() - p.Form3.Memo1->geometry().bottom() - 1, 12);
        QCOMPARE(p.Form3.Memo1->geometry().topLeft(), QPoint(8, 8));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
