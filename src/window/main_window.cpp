// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window put together: its controls, the Edit menu, its place,
// the handlers and the key chords, then the calculator's start state.
#include "core/tform1.h"

#include <QApplication>
#include <QClipboard>

// The pictures live in the calculator's library; register them once.
static void registerPictures() {
    Q_INIT_RESOURCE(images);
}

namespace vantorel {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    registerPictures();
    CreateControls();
    CreateMenu();
    PlaceWindow();
    ConnectHandlers();
    ConnectChords();
    ConnectSpeech();
    FormCreate();
}

TForm1::~TForm1() {
    // The window hides while it is destroyed, which moves the focus: the
    // Edit menu must not be updated from a half-destroyed window.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    QObject::disconnect(QApplication::clipboard(), nullptr, this, nullptr);
}

} // namespace vantorel
