// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up floor of any program that draws text: the baseline window
// with one label and one button in the desktop's default font, in a layout
// as most programs place their controls. Before its window maps, the
// layout asks for the texts' sizes, which opens the font database and
// matches and loads one font; then it lays out and draws two texts: the
// least a window with captions does. The start-up benchmark holds the
// calculator against it.
//   startup-floor [--first-frame]
// --first-frame ends the program once its first frame is painted, for
// counting its instructions with callgrind beside the calculator's
// (bench/startup_phases 0).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstring>

int main(int argc, char** argv) {
    const bool firstFrame = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor window"));
    window.resize(699, 511);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Start by entering x and y")));
    layout->addWidget(new QPushButton(QStringLiteral("x + y")));
    layout->addStretch();
    window.show();
    if (!firstFrame)
        return QApplication::exec();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    return 0;
}
