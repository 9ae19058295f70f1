// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption of the message and error boxes: the title the program gives
// once at its start, and while it has given none the application's display
// name, so that the control layer itself names no program.
#include "toolkit/message_box.h"

#include <QGuiApplication>
#include <QtTest>

using namespace vantorel;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setApplicationTitle(QString()); }

    void titleGivenByTheProgram_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("none: the display name") << QString();
        QTest::newRow("given") << QStringLiteral("A program's title");
    }

    void titleGivenByTheProgram() {
        QFETCH(QString, title);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("display name"));
        setApplicationTitle(title);
        const QString wanted = title.isEmpty() ? QStringLiteral("display name") : title;
        QCOMPARE(applicationTitle(), wanted);
        for (const MessageBox::Kind kind : {MessageBox::Kind::Message, MessageBox::Kind::Error}) {
            const MessageBox box(kind, QStringLiteral("text"), nullptr);
            QCOMPARE(box.windowTitle(), wanted);
        }
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
