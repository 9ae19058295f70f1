// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include "numbers/separator.h"
#include "toolkit/accessible_text.h"
#include "toolkit/focus_tracking.h"

#include <QKeyEvent>
#include <QPainter>
#include <limits>

namespace vantorel {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    trackFocusedControls();
    exposeBoxTexts();
    // No silent cut at Qt's default of 32767 characters: a box takes texts
    // of any length, and the number reader reads them in linear time.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { change_.signalled(text, OnChange); });
}

void TEdit::SetText(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    change_.settle(this->text(), OnChange);
}

bool TEdit::event(QEvent* event) {
    return change_.asOneEdit(this, [this, event] { return QLineEdit::event(event); });
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Qt draws no caret in a read-only box; a steady one in the text's
    // colour shows the focus without changing the box's look otherwise.
    if (!isReadOnly() || !hasFocus())
        return;
    const QRect at = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(at.center().x(), at.top(), 1, at.height()), palette().text());
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool decimalKey = (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) &&
                            event->modifiers() == Qt::KeypadModifier;
    if (decimalKey && !isReadOnly()) {
        const char32_t separator = decimalSeparator();
        insert(QString::fromUcs4(&separator, 1));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteLine();
        event->accept();
        return;
    }
    // A key that types a line break (a line separator, as an input method
    // may send one) types its text's first line; Return, Enter and Ctrl keys
    // keep their own meaning.
    const QString typed = event->text();
    const bool lineKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!lineKey && !(event->modifiers() & Qt::ControlModifier) && !isReadOnly() &&
        FirstLine(typed).size() != typed.size()) {
        if (const QString line = FirstLine(typed); !line.isEmpty())
            insert(line);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vantorel
