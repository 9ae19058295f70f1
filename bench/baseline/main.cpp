// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up baseline: the least a Qt Widgets program does to show a
// window. The start-up benchmark compares the calculator against it. The
// window has the calculator's size, so both fill a backing store of the
// same size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline window"));
    window.resize(699, 511);
    window.show();
    return QApplication::exec();
}
