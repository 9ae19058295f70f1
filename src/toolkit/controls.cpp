// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Memos, radio buttons, combo boxes, panels, frames and pictures.
#include "toolkit/controls.h"

#include "toolkit/accessible_text.h"
#include "toolkit/chords.h"
#include "toolkit/focus_tracking.h"
#include "toolkit/memo_layout.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <utility>

namespace vantorel {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // Before anything that a screen reader is told of (a new document is):
    // the box's interface is made at the first such event and kept.
    exposeBoxTexts();
    // Its lines spaced by the face's line gap (see MemoLayout).
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new MemoLayout(text));
    text->setDefaultFont(font());
    setDocument(text);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // A pixel of margin around the text, as the box's frame already sets it
    // apart: the layout's memos are sized for their lines with little to
    // spare.
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { change_.signalled(toPlainText(), OnChange); });
}

void TMemo::SetText(const QString& text) {
    if (text == toPlainText())
        return;
    setPlainText(text);
    change_.settle(toPlainText(), OnChange);
}

bool TMemo::event(QEvent* event) {
    return change_.asOneEdit(this, [this, event] { return QPlainTextEdit::event(event); });
}

bool TMemo::viewportEvent(QEvent* event) {
    return change_.asOneEdit(this, [this, event] { return QPlainTextEdit::viewportEvent(event); });
}

void TMemo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPlainTextEdit::changeEvent(event);
}

void TMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!isReadOnly() || !hasFocus())
        return;
    const QRect at = cursorRect();
    QPainter painter(viewport());
    painter.fillRect(QRect(at.center().x(), at.top(), 1, at.height()), palette().text());
}

QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

QStringList TMemo::lines() const {
    return toPlainText().split(QLatin1Char('\n'));
}

namespace {

// The radio buttons of one parent that exclude each other.
QList<QRadioButton*> radioGroupOf(QWidget* button) {
    QList<QRadioButton*> group;
    if (button->parentWidget() == nullptr)
        return group;
    for (QRadioButton* r :
         button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (r->autoExclusive())
            group << r;
    return group;
}

} // namespace

// The Tab key stops at the checked button of a group; the arrow keys move
// the check inside the group.
TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    trackFocusedControls();
    exposeBoxTexts();
    for (QRadioButton* r : radioGroupOf(this))
        if (r != this && r->isChecked())
            setTabStop(this, false);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        for (QRadioButton* r : radioGroupOf(this))
            setTabStop(r, r == this);
        dispatch(OnClick);
    });
}

bool TRadioButton::event(QEvent* event) {
    return takeChord(this, event) || QRadioButton::event(event);
}

void TRadioButton::mousePressEvent(QMouseEvent* event) {
    if (pressOutlivedByABox(this)) {
        event->accept();
        return;
    }
    QRadioButton::mousePressEvent(event);
}

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    trackFocusedControls();
    exposeBoxTexts();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The text may use most of the line edit's own margins: the box is
    // narrow, and the frame and the arrow button already keep the text off
    // its edges. So an item such as "degree" shows whole, caret included,
    // a pixel clear of the frame.
    lineEdit()->setTextMargins(-1, 0, -3, 0);
    addItems(items);
    setCurrentIndex(0);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { dispatch(OnChange); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { dispatch(OnChange); });
}

// A press that outlived a box would open the list after the box is gone.
void TComboBox::mousePressEvent(QMouseEvent* event) {
    if (pressOutlivedByABox(this)) {
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

int TComboBox::ItemIndex() const {
    const QString shown = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == shown)
        return currentIndex();
    return findText(shown, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

TPanel::TPanel(QWidget* parent, QString caption) : QFrame(parent), caption_(std::move(caption)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

TRadioGroup::TRadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setFocusPolicy(Qt::NoFocus);
}

TImage::TImage(QString resource, QWidget* parent) : QLabel(parent), resource_(std::move(resource)) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(false);
}

void TImage::showEvent(QShowEvent* event) {
    if (!loaded_) {
        setPixmap(QPixmap(resource_));
        loaded_ = true;
    }
    QLabel::showEvent(event);
}

} // namespace vantorel
