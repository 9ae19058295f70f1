// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh calculator window for each test, shown on the offscreen
// platform and active, with every message and error box recorded instead
// of opened. Drives the window as a user does: clicks move the focus,
// keys go to the focused control.
#pragma once

#include "core/tform1.h"
#include "tform1_probe.h"
#include "toolkit/message_box.h"
#include "window/control_set.h"
#include "window/rules.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <span>
#include <string_view>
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

// The controls of a set (window/rules.h names the button groups), in the
// order of the control table.
std::vector<QWidget*> widgetsOf(TForm1& f, const ControlSet& set);

// The controls with these names (expectations.h lists them), in this order;
// one after the other when given more lists.
std::vector<QWidget*> widgetsNamed(TForm1& f, std::span<const std::string_view> names);
std::vector<QWidget*> widgetsNamed(TForm1& f, std::span<const std::string_view> names,
                                   std::span<const std::string_view> more);

// Where Tab (step 1) or Shift+Tab (step -1) takes the focus from the
// control named `from`, by the tab chain (which window_test holds to the
// tab order as expected): the next control of the chain that is on and, of
// a group of radio buttons, the checked one.
QString nextStop(TForm1& f, const QString& from, int step);

// The keypad button of a character: a digit, '.' for the point, '<' for
// "Clear last" and 'C' for "Clear x or y"; nullptr for any other.
TButton* keypadButton(TForm1& f, QChar key);

class Calculator;
// Clicks the keypad buttons named by the characters.
void press(Calculator& c, const QString& keys);

// Everything a rule may change, as the user sees it, control by control
// (enabled, shown, checked, caption or text), then the tracking table and
// the texts the focus rules remember with the step count. The focus itself
// is left out.
QStringList stateOf(Calculator& c);

// Makes a shown window the active one, as a click on it in the window
// system does, and waits until it is; false if it never became active.
bool activate(QWidget* window);

class Calculator {
public:
    Calculator();
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    TForm1& form() { return *form_; }
    TForm1* operator->() { return form_.get(); }
    RecordingMessages boxes;

private:
    MessageSink* previous_ = nullptr;
    std::unique_ptr<TForm1> form_;

public:
    // Inside the window: the unit variables and the helpers.
    TForm1Probe unit;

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
};

} // namespace vantorel::testing
