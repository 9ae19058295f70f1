// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Edit menu: Cut, Copy, Paste and Undo on the window's focused box (the
// one under the menu bar while the menu is walked with the keyboard), each
// item offered only where it can act, and the menu keys F10 and Alt.
#include "core/tform1.h"

#include "toolkit/focus_tracking.h"
#include "toolkit/keyboard_menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vantorel {

void TForm1::CreateMenu() {
    Edit1 = menuBar()->addMenu(QStringLiteral("Edit"));
    struct Item {
        QAction** action;
        const char* caption;
        QKeySequence key;
        const char* hint;
    };
    const Item items[] = {
        {&Cut, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X),
         "Cut|Cuts the selection and puts it on the Clipboard"},
        {&Copy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C),
         "Copy|Copies the selection and puts it on the Clipboard"},
        {&Paste, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "Paste|Inserts Clipboard contents"},
        {&Undo1, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Undo|Reverts the last action"},
    };
    for (const auto& item : items) {
        QAction* a = Edit1->addAction(QString::fromLatin1(item.caption));
        a->setShortcut(item.key);
        const QString hint = QString::fromLatin1(item.hint);
        a->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        a->setStatusTip(hint.section(QLatin1Char('|'), 1));
        *item.action = a;
    }
    // The boxes' own key handling serves the shortcuts while a box has the
    // focus; the actions serve the menu.
    connect(Cut, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Cut); });
    connect(Copy, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Copy); });
    connect(Paste, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Paste); });
    connect(Undo1, &QAction::triggered, this, [this] { ApplyEditAction(EditAction::Undo); });
    connect(Edit1, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
    // F10 opens the menu, Alt selects the menu bar.
    useMenuKeys();
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditActions(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { UpdateEditActions(); });
}

namespace {
// The control the Edit menu acts on: the focused one; while the menu bar or
// a menu has the focus for a walk with the keyboard, the one that had it
// before.
QWidget* editedControl(const QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QMenuBar*>(focused) != nullptr || qobject_cast<QMenu*>(focused) != nullptr)
        return focusedControl(window);
    return focused;
}

} // namespace

void TForm1::ApplyEditAction(EditAction action) {
    // On an edit box or a memo; only Copy may touch a read-only box.
    auto applyTo = [action](auto* box) {
        if (action != EditAction::Copy && box->isReadOnly())
            return;
        switch (action) {
        case EditAction::Cut:
            box->cut();
            break;
        case EditAction::Copy:
            box->copy();
            break;
        case EditAction::Paste:
            box->paste();
            break;
        case EditAction::Undo:
            box->undo();
            break;
        }
    };
    QWidget* focused = editedControl(this);
    if (focused != nullptr && client_->isAncestorOf(focused)) {
        if (auto* edit = dynamic_cast<TEdit*>(focused); edit && action == EditAction::Paste)
            edit->PasteLine(); // one line, as Ctrl+V pastes it
        else if (auto* line = qobject_cast<QLineEdit*>(focused))
            applyTo(line);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
            applyTo(memo);
    }
    UpdateEditActions();
}

void TForm1::UpdateEditActions() {
    QWidget* focused = editedControl(this);
    bool selection = false, canPaste = false, canUndo = false, box = false;
    const bool clipboardHasText = !QApplication::clipboard()->text().isEmpty();
    if (auto* line = qobject_cast<QLineEdit*>(focused); line && client_->isAncestorOf(line)) {
        box = true;
        selection = line->hasSelectedText();
        canPaste = clipboardHasText;
        canUndo = line->isUndoAvailable();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused);
               memo && client_->isAncestorOf(memo)) {
        box = true;
        selection = memo->textCursor().hasSelection();
        canPaste = clipboardHasText;
        canUndo = memo->document()->isUndoAvailable();
    }
    Cut->setEnabled(box && selection);
    Copy->setEnabled(box && selection);
    Paste->setEnabled(box && canPaste);
    Undo1->setEnabled(box && canUndo);
}

} // namespace vantorel
