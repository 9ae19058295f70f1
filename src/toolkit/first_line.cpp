// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A one-line box takes text from outside (the clipboard, the selection, a
// drop, an input method) as its first line, on every path such text comes
// in by.
#include "toolkit/controls.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace vantorel {

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString line = FirstLine(commit);
    if (line.size() == commit.size()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent oneLine(event->preeditString(), event->attributes());
    oneLine.setCommitString(line, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&oneLine);
    event->setAccepted(oneLine.isAccepted());
}

namespace {
// The characters that end a line: line feed, vertical tab, form feed,
// carriage return, next line, and the line and paragraph separators.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}
} // namespace

QString TEdit::FirstLine(const QString& text) {
    const auto* const end = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    return text.left(end - text.cbegin());
}

void TEdit::PasteLine() {
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        paste(); // Qt's own paste, with its undo step
        return;
    }
    // As Qt's paste: an empty text still replaces the selection.
    if (!line.isEmpty() || hasSelectedText())
        insert(line);
}

namespace {
// Whether the item of Qt's standard menu of a line edit is its Paste item.
// Newer Qt names it "edit-paste"; its caption is Qt's own translation
// of "&Paste", with the shortcut after a tab where menus show them.
bool isPasteItem(const QAction* action) {
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}
} // namespace

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt's Paste item pastes one line here instead of Qt's paste. Qt wires
    // its trigger to the paste slot by signature in some versions and by
    // member pointer in others; every connection of the trigger to this box
    // goes, whichever way it was made, and ours takes its place.
    for (QAction* action : menu->actions())
        if (isPasteItem(action)) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &TEdit::PasteLine);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        const QString text = clipboard->text(QClipboard::Selection);
        const QString line = FirstLine(text);
        if (line.size() != text.size()) {
            deselect();
            insert(line);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The same drop, carrying the first line alone.
    QMimeData oneLine;
    oneLine.setText(line);
    QDropEvent drop(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                    event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

} // namespace vantorel
