// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/keyboard_menus.h"

#include "toolkit/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace vantorel {

namespace {

bool isKey(const QKeyEvent* event, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// Opens the first menu of the window's menu bar, if it has one.
bool openFirstMenu(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr || !bar->isVisible())
        return false;
    for (QAction* title : bar->actions()) {
        if (!title->isVisible() || !title->isEnabled() || title->menu() == nullptr)
            continue;
        bar->setActiveAction(title);
        const QList<QAction*> items = title->menu()->actions();
        if (!items.isEmpty())
            title->menu()->setActiveAction(items.first());
        return true;
    }
    return false;
}

// The context menu of the focused control, asked for as the Menu key asks
// for it: at the control's text cursor, or its middle where it has none.
void openContextMenu(QWidget* control) {
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &menu);
}

class MenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The key as the focused control gets it; not again on its way to
        // the control's parents, and not while a menu is open.
        QWidget* focused = QApplication::focusWidget();
        if (watched != focused || focused == nullptr ||
            QApplication::activePopupWidget() != nullptr)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isKey(key, Qt::Key_F10, Qt::NoModifier))
            return openFirstMenu(focused->window());
        if (isKey(key, Qt::Key_F10, Qt::ShiftModifier) && focused->isEnabled()) {
            openContextMenu(focused);
            return true;
        }
        return false;
    }
};

} // namespace

void useMenuKeys() {
    static QPointer<MenuKeys> keys;
    if (keys.isNull()) {
        keys = new MenuKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

// Qt drops a box's selection when the menu bar takes the focus for a walk
// with the keyboard; the Edit menu reached that way then would have nothing
// to cut or copy. The box keeps it, as it does for a menu opened with the
// mouse.
void TEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&asForAMenu);
}

} // namespace vantorel
