// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes of the calculator: the plain message box with an OK button
// and the error box of a fault. Everything goes through one sink, which the
// tests replace with a recorder.
#pragma once

#include <QString>

class QWidget;

namespace vantorel {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with the program's name as caption, the text and OK.
    virtual void showMessage(const QString& text) = 0;
    // The same with a stop icon, for a fault that ended a handler.
    virtual void showError(const QString& text) = 0;
};

// The sink in force; by default modal Qt message boxes.
MessageSink& messageSink();
// Replaces the sink (nullptr restores the default). Returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);

// The program's name, the caption of every message box.
QString applicationTitle();

void ShowMessage(const QString& text);

} // namespace vantorel
