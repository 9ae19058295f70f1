#include "toolkit/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vantorel {

namespace {

// Focus that comes or goes with a whole window (a message box opening,
// another window clicked, the menu bar) is no move between controls.
bool movesBetweenControls(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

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

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { dispatch(OnChange); });
}

void TEdit::SetText(const QString& text) {
    if (text != this->text())
        setText(text);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (movesBetweenControls(event))
        dispatch(OnEnter);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (movesBetweenControls(event))
        dispatch(OnExit);
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { dispatch(OnChange); });
}

void TMemo::SetText(const QString& text) {
    if (text != toPlainText())
        setPlainText(text);
}

QStringList TMemo::lines() const {
    return toPlainText().split(QLatin1Char('\n'));
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { dispatch(OnClick); });
}

void TButton::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            animateClick();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event) {
    if (!wordWrap_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     text().simplified());
}

TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            dispatch(OnClick);
    });
}

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setCurrentIndex(0);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { dispatch(OnChange); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { dispatch(OnChange); });
}

int TComboBox::ItemIndex() const {
    const QString shown = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == shown)
        return currentIndex();
    return findText(shown, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

TPanel::TPanel(QWidget* parent, const QString& caption) : QFrame(parent), caption_(caption) {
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

TImage::TImage(const QString& resource, QWidget* parent) : QLabel(parent), resource_(resource) {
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
