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
#include <vector>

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

    QWidget* focusedControl(const QWidget* window) const {
        const auto found = controls_.find(window);
        return found == controls_.end() ? nullptr : found->second.data();
    }

private:
    explicit FocusedControls(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusedControls::focusChanged);
    }

    void setFocusedControl(QWidget* window, QWidget* control) {
        if (controls_.insert_or_assign(window, control).second) // a new window
            connect(window, &QObject::destroyed, this, [this, window] { controls_.erase(window); });
    }

    void focusChanged(QWidget* /*old*/, QWidget* now) {
        // Another window took the focus while an event of this one ran.
        if (running_ > 0 && (now == nullptr || now->window() != runningWindow_))
            interrupted_ = true;
        // No control: a window lost the focus, or none of its controls could
        // take it on. The menu bar: the user walks the menus with the keyboard.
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

    std::map<const QWidget*, QPointer<QWidget>> controls_;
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

QWidget* focusedControl(const QWidget* window) {
    return FocusedControls::instance().focusedControl(window);
}

namespace {

bool canHoldFocus(const QWidget* control) {
    return control->isEnabled() && control->isVisible();
}

// A box whose focus runs rules of the calculator: entering it or leaving it
// runs its enter or exit event.
bool runsFocusRules(const QWidget* control) {
    const auto* box = qobject_cast<const TEdit*>(control);
    return box != nullptr && (box->OnEnter || box->OnExit);
}

// The move of the Tab key from `control`: Qt's own, its focusNextPrevChild,
// which QWidget keeps protected.
bool tabOnFrom(QWidget* control) {
    struct Tab : QWidget {
        static bool from(QWidget* w) { return (w->*&Tab::focusNextPrevChild)(true); }
    };
    return Tab::from(control);
}

bool isTabStop(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

// The boxes of `window` whose focus runs rules leave the tab chain while
// this lives, so that Qt's Tab step passes over them.
class BoxesOutOfTheTabChain {
public:
    explicit BoxesOutOfTheTabChain(const QWidget* window) {
        for (auto* box : window->findChildren<TEdit*>())
            if (runsFocusRules(box) && isTabStop(box)) {
                boxes_.emplace_back(box);
                setTabStop(box, false);
            }
    }
    ~BoxesOutOfTheTabChain() {
        for (const QPointer<TEdit>& box : boxes_)
            if (!box.isNull())
                setTabStop(box, true);
    }
    BoxesOutOfTheTabChain(const BoxesOutOfTheTabChain&) = delete;
    BoxesOutOfTheTabChain& operator=(const BoxesOutOfTheTabChain&) = delete;

private:
    std::vector<QPointer<TEdit>> boxes_;
};

} // namespace

void setTabStop(QWidget* control, bool stop) {
    const int policy = control->focusPolicy();
    control->setFocusPolicy(
        static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void settleFocus() {
    // Each move lands on a control that runs no event when it takes the
    // focus; the guard covers a move that ends a handler all the same.
    static bool settling = false;
    if (settling)
        return;
    settling = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QWidget* stranded = window->isVisible() ? window->focusWidget() : nullptr;
        if (stranded == nullptr || canHoldFocus(stranded))
            continue;
        // The step the Tab key would make, past the controls that are off
        // and past the boxes whose focus runs rules: the user did not move
        // the focus, so no rule may run for it, and the entry target, the
        // captions and the states stay as the handler left them.
        const BoxesOutOfTheTabChain passedOver(window);
        if (!tabOnFrom(stranded))
            stranded->clearFocus(); // no control of the window can take it
    }
    settling = false;
}

// Qt hands the focus of a control that is being disabled or hidden to the
// next control in the tab chain at once, in the middle of the handler that
// turns it off, and clears it where that move is refused. While a handler
// runs, the move is put off instead: the answer "moved" leaves the focus
// where it is, and settleFocus() moves it when the outermost handler has
// ended, if the control is still off by then. So a handler that turns the
// focused control off and on again keeps the focus there, and no enter
// event runs between a handler's writes. At any other time Qt moves it.
#define VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(Class, Base)                                           \
    bool Class::focusNextPrevChild(bool next) {                                                    \
        if (handlerRunning() && !canHoldFocus(this))                                               \
            return true;                                                                           \
        return Base::focusNextPrevChild(next);                                                     \
    }

VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(TEdit, QLineEdit)
VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(TMemo, QPlainTextEdit)
VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(TButton, QPushButton)
VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(TRadioButton, QRadioButton)
VANTOREL_FOCUS_MOVES_AFTER_HANDLERS(TComboBox, QComboBox)

#undef VANTOREL_FOCUS_MOVES_AFTER_HANDLERS

} // namespace vantorel
