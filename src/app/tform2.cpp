// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tform2.h"

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace vantorel {

namespace {
constexpr int kClientWidth = 211;
constexpr int kClientHeight = 134;
} // namespace

void EndProgram() {
    QCoreApplication::exit(0);
}

TForm2::TForm2() {
    setWindowTitle(QStringLiteral("Close calculator"));
    setFont(pixelFont(11));
    resize(kClientWidth, kClientHeight);
    move(522, 202);

    Memo1 = new TMemo(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setGeometry(8, 8, 193, 97);
    Memo1->SetLines({QString(), QStringLiteral(" Thank you for using the calculator"), QString(),
                     QStringLiteral("     support@vantorel.example"),
                     QStringLiteral("     feedback@vantorel.example"),
                     QStringLiteral("     https://www.vantorel.example")});
    Memo1->setAccessibleName(QStringLiteral("thanks"));
    // Spoken as the window opens (its first line is empty).
    Memo1->setAccessibleDescription(openingParagraph(Memo1->lines()));

    FinishButton = new TButton(QStringLiteral("Finish"), this);
    FinishButton->setGeometry(145, 110, 57, 20);
    // The default button, drawn as such (the classic style draws the frame
    // of a default button only around one that may become it).
    FinishButton->setAutoDefault(true);
    FinishButton->setDefault(true);
    FinishButton->OnClick = [this] {
        FinishButtonClick();
    };
    rightMargin_ = kClientWidth - FinishButton->geometry().right();
    bottomMargin_ = kClientHeight - FinishButton->geometry().bottom();
    QWidget::setTabOrder(Memo1, FinishButton);
}

void TForm2::FinishButtonClick() {
    EndProgram();
}

void TForm2::closeEvent(QCloseEvent* event) {
    event->accept(); // hidden, as any window but the main one
    EndProgram();
}

// Return and Enter press the default button "Finish" wherever the focus is
// in the window; Escape closes the window. Both end the program.
void TForm2::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            FinishButton->click();
            return;
        case Qt::Key_Escape:
            event->accept();
            close();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm2::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        keepOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FinishButton->move(width() - rightMargin_ - FinishButton->width() + 1,
                       height() - bottomMargin_ - FinishButton->height() + 1);
}

} // namespace vantorel
