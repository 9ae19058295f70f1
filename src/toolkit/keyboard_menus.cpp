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
#include <QStyle>
#include <QTimer>

namespace vantorel {

namespace {

bool isKey(const QKeyEvent* event, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// The item that the Down key would highlight first in a menu just opened.
QAction* firstItem(const QMenu* menu) {
    const bool disabledToo =
        menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu) != 0;
    for (QAction* item : menu->actions())
        if (item->isVisible() && !item->isSeparator() && (item->isEnabled() || disabledToo))
            return item;
    return nullptr;
}

// Opens the first menu of the window's menu bar, if it has one, with its
// first item highlighted.
bool openFirstMenu(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr || !bar->isVisible())
        return false;
    for (QAction* title : bar->actions()) {
        if (!title->isVisible() || !title->isEnabled() || title->menu() == nullptr)
            continue;
        bar->setActiveAction(title);
        title->menu()->setActiveAction(firstItem(title->menu()));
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
        // A context menu asked for from the keyboard (Shift+F10, the Menu
        // key) opens with its first item highlighted, as the menus of the
        // menu bar do when opened from the keyboard: a screen reader then
        // speaks that item as the menu opens. The menu shows while the
        // request is handled; a request that opens none is forgotten.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            keyboardMenu_ = true;
            QTimer::singleShot(0, this, [this] { keyboardMenu_ = false; });
            return false;
        }
        if (event->type() == QEvent::Show && keyboardMenu_) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                keyboardMenu_ = false;
                if (menu->activeAction() == nullptr)
                    menu->setActiveAction(firstItem(menu));
            }
            return false;
        }
        QWidget* focused = keyPressAtTheFocus(watched, event);
        if (focused == nullptr)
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

private:
    bool keyboardMenu_ = false;
};

} // namespace

QWidget* keyPressAtTheFocus(const QObject* watched, const QEvent* event) {
    QWidget* focused = QApplication::focusWidget();
    if (event->type() != QEvent::KeyPress || watched != focused || focused == nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return nullptr;
    return focused;
}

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
