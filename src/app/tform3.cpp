// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tform3.h"

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/placement.h"

#include <QKeyEvent>
#include <algorithm>

namespace vantorel {

TForm3::TForm3() {
    setWindowTitle(QStringLiteral("Help form"));
    setFont(pixelFont(11));
    resize(236, 573);
    move(932, 99);

    Memo1 = new TMemo(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap at the memo's width: every word can be read without
    // scrolling sideways.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setGeometry(8, 8, 225, 553);
    Memo1->SetLines(helpLines());
    Memo1->setAccessibleName(QStringLiteral("help text"));
    // Spoken as the window opens (its first line is empty).
    Memo1->setAccessibleDescription(openingParagraph(helpLines()));
}

void TForm3::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // Room below the text, kept when a short screen cuts the window:
        // the text then scrolls in less height.
        const int below = height() - (Memo1->y() + Memo1->height());
        keepOnScreen(this);
        Memo1->resize(Memo1->width(), std::min(Memo1->height(), height() - below - Memo1->y()));
    }
    QWidget::showEvent(event);
}

// Escape closes the window, as it closes the close window; the text, which
// leaves the key alone, keeps the focus until then.
void TForm3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

QStringList TForm3::helpLines() {
    return {
        QString(),
        QStringLiteral(" Start by entering x and/or y data,"),
        QStringLiteral(" then do the desired operations."),
        QString(),
        QStringLiteral(" Explanations:"),
        QString(),
        QStringLiteral(" C    = clear last digit"),
        QStringLiteral(" +/-  = change sign of x or y"),
        QStringLiteral(" square = raise x or y to the power 2"),
        QStringLiteral(" sqrt = take square root of x or y"),
        QStringLiteral(" x -> y = move x to y"),
        QStringLiteral(" y -> x = move y to x"),
        QStringLiteral("       (both in one go)"),
        QStringLiteral(" pi    = 3.14 . . . .  "),
        QString(),
        QStringLiteral(" x*y  = multiply x with y"),
        // "divide by x by y" is the calculator's own wording, kept on purpose.
        QStringLiteral(" x-/.y = divide by x by y"),
        QStringLiteral(" x^y  = raise x to the power y"),
        QString(),
        QStringLiteral(" z -> x = move result z to x"),
        QStringLiteral(" z -> y = move result z to y"),
        QStringLiteral(" z -> S = copy result z to store S"),
        QStringLiteral(" S -> x = copy store S to x"),
        QStringLiteral(" S -> y = copy store S to y"),
        QString(),
        QStringLiteral(" In scientific mode:"),
        QString(),
        QStringLiteral(" log  = take logarithm of x or y"),
        QStringLiteral(" ln    = take natural log of x or y"),
        QStringLiteral(" exp = raise e to the power of x or y"),
        QStringLiteral("           (e = 2.71 . . . )"),
        QStringLiteral(" !      = factorial of x or y"),
        QStringLiteral("          e.g.: x*(x-1)*(x-2) . . . . . *2"),
        QString(),
        QStringLiteral(" - Probability (prob) = probability according "),
        QStringLiteral(" to the standard normal distribution."),
        QStringLiteral(" - The standard normal probability gives the"),
        QStringLiteral(" probability of exceedance (Pe) of the "),
        QStringLiteral(" standard normal variable (x or y)."),
        QStringLiteral(" - Pe is the chance that other values are"),
        QStringLiteral(" larger than the given value."),
    };
}

} // namespace vantorel
