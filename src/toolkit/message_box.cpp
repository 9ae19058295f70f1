// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace vantorel {

namespace {

// Texts beyond this length (a pasted book, a million digits) are shortened
// for display, so the box stays on the screen and opens at once.
constexpr qsizetype kLongestShown = 400;

QString displayable(const QString& text) {
    if (text.size() <= kLongestShown)
        return text;
    return text.left(kLongestShown / 2) + QStringLiteral(" \u2026 ") +
           text.right(kLongestShown / 2);
}

class QtMessageBoxes : public MessageSink {
public:
    void showMessage(const QString& text) override { show(QMessageBox::NoIcon, text); }
    void showError(const QString& text) override { show(QMessageBox::Critical, text); }

private:
    static void show(QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, applicationTitle(), displayable(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

QtMessageBoxes defaultSink;
MessageSink* currentSink = &defaultSink;

} // namespace

MessageSink& messageSink() {
    return *currentSink;
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = currentSink;
    currentSink = sink != nullptr ? sink : &defaultSink;
    return previous;
}

QString applicationTitle() {
    return QStringLiteral("Vantorel calculator");
}

void ShowMessage(const QString& text) {
    messageSink().showMessage(text);
}

} // namespace vantorel
