// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes of the calculator: the plain message box with an OK button
// and the error box of a fault. Everything goes through one sink, which the
// tests replace with a recorder.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

namespace vantorel {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with applicationTitle() as caption, the text and OK.
    virtual void showMessage(const QString& text) = 0;
    // The same with a stop icon, for a fault that ended a handler.
    virtual void showError(const QString& text) = 0;
};

// The sink in force; by default modal message boxes.
MessageSink& messageSink();
// Replaces the sink (nullptr restores the default). Returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);

// The caption of every message box: the title the program gives once at
// its start, or the application's display name while it has given none.
QString applicationTitle();
void setApplicationTitle(const QString& title);

void ShowMessage(const QString& text);

// The box itself: caption, an optional stop icon, the text and OK. The text
// is broken into lines beforehand and the box is sized to hold them all, so
// that no part of it is cut; a very long text is shortened in the middle.
class MessageBox : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Message, Error };

    MessageBox(Kind kind, const QString& text, QWidget* parent);

    QLabel* textLabel() const { return text_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+C copies the text, as from any message box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString fullText_;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace vantorel
