// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh calculator window for each test, shown on the offscreen
// platform and active, with every message and error box recorded instead
// of opened. Drives the window as a user does: clicks move the focus,
// keys go to the focused control.
#pragma once

#include "core/tform1.h"
#include "toolkit/message_box.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

namespace vantorel::testing {

class RecordingMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { messages << text; }
    void showError(const QString& text) override { errors << text; }
    void clear() {
        messages.clear();
        errors.clear();
    }
    QStringList messages;
    QStringList errors;
};

// Every control outside the disable group that takes input (label boxes
// and the controls off from the start left out), from the control table:
// no rule ever turns one of them off.
std::vector<QWidget*> neverDisabled(TForm1& f);

// The object name of the control that has the focus, "(none)" if none has.
QString focusName();

class Calculator {
public:
    Calculator();
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    TForm1& form() { return *form_; }
    TForm1* operator->() { return form_.get(); }
    RecordingMessages boxes;

    // A mouse click at the control's centre: the control takes the focus
    // on the press, as with a real mouse, and a button runs its handler.
    void click(QWidget* control);
    // Clicks into an operand box and types the text there.
    void type(TEdit* box, const QString& text);
    // Types into whatever has the focus.
    void keys(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Puts the focus on a control as a click would, without clicking it.
    void focus(QWidget* control);
    // Drops a text after the box's text, as a drag from another program;
    // tells whether the box took the drop.
    static bool drop(TEdit* box, const QString& text);

    // Shortcuts for the tracking table.
    QString cell(int column, int row) { return form_->Table->cell(column, row); }
    QStringList column(int n); // rows 0 to 4 of a column

private:
    std::unique_ptr<TForm1> form_;
    MessageSink* previous_ = nullptr;
};

} // namespace vantorel::testing
