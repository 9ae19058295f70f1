// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chords.h"

#include "toolkit/focus_tracking.h"
#include "toolkit/keyboard_menus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <algorithm>
#include <vector>

namespace vantorel {

namespace {

constexpr const char* kChordProperty = "vantorelChord";

// Qt's shortcut map serves the chords of the controls that are on and
// shown, and lets the key of any other chord go on to the focused control,
// where a box would type its letter (a box types Alt with a letter as the
// letter). Here such a key is dropped, as a click on a control that is off
// does nothing.
class ChordsOfControlsThatAreOff : public QObject {
public:
    static ChordsOfControlsThatAreOff& instance() {
        static QPointer<ChordsOfControlsThatAreOff> chords;
        if (chords.isNull()) {
            chords = new ChordsOfControlsThatAreOff(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(chords);
        }
        return *chords;
    }

    void add(QWidget* control) { controls_.emplace_back(control); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QWidget* focused = keyPressAtTheFocus(watched, event);
        return focused != nullptr && isChord(focused->window(), *static_cast<QKeyEvent*>(event));
    }

private:
    using QObject::QObject;

    // The key with its modifiers, as Qt matches it with a shortcut: without
    // the keypad's mark, and a sign that takes Shift (Alt+! is Alt+Shift+1
    // on many keyboards) also without Shift; a letter keeps it.
    bool isChord(const QWidget* window, const QKeyEvent& key) {
        const bool letter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const Qt::KeyboardModifiers shiftless = letter ? modifiers : modifiers & ~Qt::ShiftModifier;
        const auto pressed = [&](Qt::KeyboardModifiers m) {
            return QKeySequence(QKeyCombination(m, static_cast<Qt::Key>(key.key())));
        };
        std::erase_if(controls_, [](const QPointer<QWidget>& c) { return c.isNull(); });
        return std::ranges::any_of(controls_, [&](const QPointer<QWidget>& control) {
            const QKeySequence chord = chordOf(control);
            return control->window() == window &&
                   (chord == pressed(modifiers) || chord == pressed(shiftless));
        });
    }

    std::vector<QPointer<QWidget>> controls_;
};

} // namespace

bool takeChord(QAbstractButton* button, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return false;
    if (!button->isEnabled() || !button->isVisible())
        return true;
    // The focus first, as a mouse press gives it, then the click.
    button->setFocus(Qt::ShortcutFocusReason);
    if (!pressOutlivedByABox(button))
        button->click();
    return true;
}

void setChord(QWidget* control, const QKeySequence& chord, Handler action) {
    control->setProperty(kChordProperty, chord);
    ChordsOfControlsThatAreOff::instance().add(control);
    if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && !action) {
        // Its shortcut event comes to takeChord; a screen reader reads a
        // push button's shortcut as its key binding.
        button->setShortcut(chord);
        return;
    }
    // Served while the control is on and shown, in its window.
    auto* shortcut = new QShortcut(chord, control);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    if (action)
        QObject::connect(shortcut, &QShortcut::activated, control,
                         [action = std::move(action)] { dispatch(action); });
    else
        QObject::connect(shortcut, &QShortcut::activated, control,
                         [control] { control->setFocus(Qt::ShortcutFocusReason); });
}

QKeySequence chordOf(const QWidget* control) {
    return control->property(kChordProperty).value<QKeySequence>();
}

} // namespace vantorel
