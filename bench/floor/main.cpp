// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up floor of any program that draws text: the baseline window
// with one label and one button in the desktop's default font. It opens
// the font database, matches and loads one font and lays out and draws two
// texts, as the least a window with captions does. The start-up benchmark
// holds the calculator against it.
//   startup-floor [--first-frame]
// --first-frame ends the program once its first frame is painted, for
// counting its instructions with callgrind beside the calculator's
// (bench/startup_phases 0).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <cstring>

int main(int argc, char** argv) {
    const bool firstFrame = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor window"));
    window.resize(699, 511);
    auto* label = new QLabel(QStringLiteral("Start by entering x and y"), &window);
    label->setGeometry(16, 16, 240, 24);
    auto* button = new QPushButton(QStringLiteral("x + y"), &window);
    button->setGeometry(16, 48, 89, 29);
    window.show();
    if (!firstFrame)
        return QApplication::exec();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    return 0;
}
