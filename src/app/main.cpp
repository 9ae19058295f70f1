// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry: no arguments, no settings, no files. The event loop
// ends only through the close window, with exit code 0.
#include "app/program.h"
#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // The classic, unthemed look of the controls; also the cheapest to draw.
    QApplication::setStyle(QStringLiteral("windows"));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantorel-calculator"));
    QApplication::setApplicationDisplayName(vantorel::applicationTitle());
    QApplication::setDesktopFileName(QStringLiteral(VANTOREL_APP_ID));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/vantorel-calculator-48.png"));
    icon.addFile(QStringLiteral(":/icons/vantorel-calculator-256.png"));
    QApplication::setWindowIcon(icon);

    vantorel::resetFloatingPointState();
    vantorel::setDecimalSeparator(vantorel::localeDecimalSeparator());

    vantorel::Program program;
    program.start();
    QApplication::exec();
    return 0;
}
