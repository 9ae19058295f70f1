// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's start state and its two button groups.
#include "core/tform1.h"

#include "window/rules.h"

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
    ConnectSpeech();
    FormCreate();
}

TForm1::~TForm1() {
    // The window hides while it is destroyed, which moves the focus: the
    // Edit menu must not be updated from a half-destroyed window.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    QObject::disconnect(QApplication::clipboard(), nullptr, this, nullptr);
}

void TForm1::FormCreate() {
    StepCount = 0;
    Table->setCell(0, 0, QStringLiteral("Step"));
    Table->setCell(0, 1, QStringLiteral("  x"));
    Table->setCell(0, 2, QStringLiteral("  y"));
    Table->setCell(0, 3, QStringLiteral("Action"));
    Table->setCell(0, 4, QStringLiteral("Result (z)"));
    GonioUsed = false;
    DisableXbuttons();
}

void TForm1::DisableXbuttons() {
    SetEnabled({.off = disableGroup(), .on = {}});
}

void TForm1::EnableXbuttons() {
    SetEnabled({.off = {}, .on = enableGroup()});
}

} // namespace vantorel
