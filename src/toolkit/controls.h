// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the calculator's windows, on Qt Widgets, with the event
// semantics that the calculator's rules are written for:
// - a change event on every change of text, by the user or the program,
//   run to its end before the program's write returns, and none for an
//   equal text: an edit that leaves the text as it was runs nothing, and
//   what one key, paste, drop or input method text does counts as one edit
//   (toolkit/text_change.h);
// - enter and exit events when the focus moves from one control of a window
//   to another, by a click, the Tab key or the program; none when another
//   window, a menu or the menu bar takes the focus for a while, and none
//   when the focus comes back from them to the control that had it;
// - a click takes the focus before its handler runs (Qt's own behaviour);
// - the focus never rests on a disabled or hidden control: when a handler
//   turns off the focused control, the focus moves on as the Tab key moves
//   it once the handler has ended, and only if the control is still off
//   then; that move passes over the boxes with enter or exit events, so it
//   runs no event (see settleFocus() in focus_tracking.h).
// Every handler runs through dispatch(), so faults never reach Qt.
#pragma once

#include "toolkit/dispatch.h"
#include "toolkit/text_change.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace vantorel {

// An edit box: x, y, the store and the label boxes.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    // Writes the text; an equal text changes nothing and runs no event, a
    // different one runs the change event before the write returns.
    void SetText(const QString& text);

    // Text from outside (the clipboard, a drop) as the one-line box takes
    // it: the text up to its first line break. So the line breaks at its end
    // are dropped, and of several lines the first one is taken; a box never
    // holds a line break that it would show as a blank.
    static QString FirstLine(const QString& text);
    // Pastes the clipboard's text at the cursor, over the selection, as its
    // first line: Ctrl+V, the context menu and the Edit menu come here.
    void PasteLine();

    Handler OnChange;
    // Run when the focus moves into the box from another control of its
    // window, respectively out of it to another control.
    Handler OnEnter;
    Handler OnExit;

protected:
    // Each event that the box handles is one edit for its change event.
    bool event(QEvent* event) override;
    // A read-only box shows a caret while it has the focus, as an editable
    // one does.
    void paintEvent(QPaintEvent* event) override;
    // The decimal key of the numeric keypad types the current decimal
    // separator into an editable box; the paste keys paste one line.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The selection stays while the menu bar has the focus.
    void focusOutEvent(QFocusEvent* event) override;
    // The context menu's Paste, a middle-click paste of the selection, a
    // drop and an input method's text also take one line.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TextChangeReport change_;
};

// A memo: the result box and the multi-line label boxes. Its text is its
// lines joined by line breaks.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent);

    QString text() const { return toPlainText(); }
    void SetText(const QString& text);
    void SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }
    QStringList lines() const;

    Handler OnChange;

protected:
    // Each event that the memo or its viewport handles is one edit for its
    // change event.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // A read-only memo keeps a caret, which the keyboard moves and selects
    // with, so that its focus shows.
    void changeEvent(QEvent* event) override;
    // Qt draws that caret by inverting the background, which leaves it
    // faint on a mid-grey one; a steady caret in the text's colour shows
    // the focus on any background.
    void paintEvent(QPaintEvent* event) override;
    // Copies and drags carry the text alone, as the box shows it: no
    // formatting for another program to pick up instead.
    QMimeData* createMimeDataFromSelection() const override;

private:
    TextChangeReport change_;
};

// A push button. Space, Return and Enter click the focused button.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

    // Qt's setText gives the button the shortcut of its caption's access
    // letter, dropping its chord; this one keeps the chord.
    void setText(const QString& caption);

    // The caption is drawn over several lines: where it leaves a gap of two
    // or more spaces, and between words where a line does not fit.
    void setWordWrap(bool wrap);

    // The room for the caption inside the button's edges.
    QRect captionRect() const;
    // The lines the caption is drawn in: one, unless the caption wraps.
    QStringList captionLines() const;
    // The font the caption is drawn in: the button's own, narrowed just
    // enough to leave a pixel free on either side of its widest line when
    // that line would touch the edges or cross them.
    QFont captionFont() const;

    Handler OnClick;

protected:
    // The button's chord clicks it as the mouse does (toolkit/chords.h).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool wordWrap_ = false;
};

// A radio button; radio buttons on one parent exclude each other. OnClick
// runs whenever the button becomes checked. The Tab key stops at the checked
// button of a group; the arrow keys move the check inside it.
class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    TRadioButton(const QString& caption, QWidget* parent);

    Handler OnClick;

protected:
    // The button's chord clicks it as the mouse does (toolkit/chords.h).
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

// A drop-down combo box with an editable text. OnChange runs when the user
// picks an item or edits the text.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    TComboBox(const QStringList& items, QWidget* parent);

    // The item whose text the box shows, or -1 when it shows no item's text.
    int ItemIndex() const;

    Handler OnChange;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

// A raised panel, with an optional caption drawn at its centre.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent, QString caption = {});
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A titled frame around radio buttons that are its siblings.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& title, QWidget* parent);
};

// A picture drawn at its natural size from the top-left corner and clipped
// by its box. It loads its image the first time it is shown, takes no focus
// and lets the mouse through.
class TImage : public QLabel {
    Q_OBJECT

public:
    TImage(QString resource, QWidget* parent);
    bool isLoaded() const { return loaded_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString resource_;
    bool loaded_ = false;
};

} // namespace vantorel
