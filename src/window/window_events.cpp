// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own events: the pictures shown or hidden, help, closing,
// the first show, and a new locale or palette of the desktop.
#include "core/tform1.h"

#include "numbers/separator.h"

#include <QCloseEvent>

namespace vantorel {

void TForm1::FlowersButtonClick() {
    const bool show = FlowersButton->text() == QLatin1String("Flowers");
    for (TImage* picture : {Flower1Image, flower2Image, Flower3Image, Image1, Image2, Image3})
        picture->setVisible(show);
    FlowersButton->setText(show ? QStringLiteral("No flowers") : QStringLiteral("Flowers"));
}

void TForm1::HelpButtonClick() {
    if (OnHelpRequest)
        OnHelpRequest();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    SizeOnFirstShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window never ends the program: the close window
    // offers that.
    event->ignore();
    if (OnCloseRequest)
        OnCloseRequest();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        setDecimalSeparator(localeDecimalSeparator());
    // A new desktop palette: the colours that come from it, and the texts
    // on the layout's own colours, are chosen afresh.
    if (event->type() == QEvent::PaletteChange && client_ != nullptr)
        ApplyColours();
    QMainWindow::changeEvent(event);
}

} // namespace vantorel
