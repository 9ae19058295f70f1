// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/focus_tracking.h"

#include "toolkit/controls.h"
#include "toolkit/dispatch.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <map>

namespace vantorel {

namespace {

// The focused control of each window as the enter and exit events see it:
// the control of that window that last took the focus. A window keeps its
// control while another window (a message box, the help window), a menu or
// the menu bar has the focus, and gets it back with the focus; so only a
// move from one control of the window to another runs the exit event of the
// one and the enter event of the other, whatever Qt names as the reason. A
// click on a window that is not active moves the focus when the window
// becomes active again, and runs the two events then.
class FocusedControls : public QObject {
public:
    static FocusedControls& instance() {
        static QPointer<FocusedControls> controls;
        if (controls.isNull())
            controls = new FocusedControls(QCoreApplication::instance());
        return *controls;
    }

    // True, once, when the focus move that made `control` the focused one
    // ran an event that opened another window (an error box from an exit
    // event) and so outlived the mouse press that caused the move.
    bool takeInterrupted(const QWidget* control) {
        const bool interrupted = control == interruptedMove_;
        if (interrupted)
            interruptedMove_ = nullptr;
        return interrupted;
    }

private:
    explicit FocusedControls(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusedControls::focusChanged);
    }

    QWidget* focusedControl(QWidget* window) const {
        const auto found = controls_.find(window);
        return found == controls_.end() ? nullptr : found->second.data();
    }

    void setFocusedControl(QWidget* window, QWidget* control) {
        if (controls_.insert_or_assign(window, control).second) // a new window
            connect(window, &QObject::destroyed, this, [this, window] { controls_.erase(window); });
    }

    void focusChanged(QWidget* /*old*/, QWidget* now) {
        // Another window took the focus while an event of this one ran.
        if (running_ > 0 && (now == nullptr || now->window() != runningWindow_))
            interrupted_ = true;
        // No control: a window lost the focus or a disabled control gave it
        // up. The menu bar: the user walks the menus with the keyboard.
        if (now == nullptr || qobject_cast<QMenuBar*>(now) != nullptr)
            return;
        QWidget* window = now->window();
        QPointer<QWidget> previous = focusedControl(window);
        if (previous == now)
            return; // the focus came back with its window
        setFocusedControl(window, now);

        const bool outermost = running_++ == 0;
        if (outermost) {
            runningWindow_ = window;
            interrupted_ = false;
        }
        if (auto* edit = dynamic_cast<TEdit*>(previous.data()))
            dispatch(edit->OnExit);
        // The exit event may have moved the focus on; then that move ran
        // the enter event of the control that has it now.
        if (focusedControl(window) == now)
            if (auto* edit = dynamic_cast<TEdit*>(now))
                dispatch(edit->OnEnter);
        --running_;
        if (outermost && interrupted_) {
            interruptedMove_ = now;
            // Only the mouse press that is being delivered may ask.
            QTimer::singleShot(0, this, [this] { interruptedMove_ = nullptr; });
        }
    }

    std::map<QWidget*, QPointer<QWidget>> controls_;
    int running_ = 0;
    QPointer<QWidget> runningWindow_;
    bool interrupted_ = false;
    QPointer<QWidget> interruptedMove_;
};

// A mouse press whose focus move opened a box (an error box from an exit
// event) that the user has closed already. Qt delivers the release of such
// a press to no control, whether the user let go of the mouse button on the
// box or after it; a press taken now would leave the control drawn pressed
// with no release to come. So the press is dropped, and the click with it.
} // namespace

bool pressOutlivedByABox(const QWidget* control) {
    return FocusedControls::instance().takeInterrupted(control);
}

void trackFocusedControls() {
    FocusedControls::instance();
}

// Qt hands the focus of a control that is being disabled to the next
// control in the tab chain. Refusing that move leaves the window without a
// focused control, as the calculator's rules expect; a disabled control is
// the only one asked while it is disabled.
#define VANTOREL_NO_FOCUS_JUMP(Class, Base)                                                        \
    bool Class::focusNextPrevChild(bool next) {                                                    \
        if (!isEnabled())                                                                          \
            return false;                                                                          \
        return Base::focusNextPrevChild(next);                                                     \
    }

VANTOREL_NO_FOCUS_JUMP(TEdit, QLineEdit)
VANTOREL_NO_FOCUS_JUMP(TMemo, QPlainTextEdit)
VANTOREL_NO_FOCUS_JUMP(TButton, QPushButton)
VANTOREL_NO_FOCUS_JUMP(TRadioButton, QRadioButton)
VANTOREL_NO_FOCUS_JUMP(TComboBox, QComboBox)

#undef VANTOREL_NO_FOCUS_JUMP

} // namespace vantorel
