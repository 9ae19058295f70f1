// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include "numbers/separator.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <map>
#include <utility>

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
bool pressOutlivedByABox(const QWidget* control) {
    return FocusedControls::instance().takeInterrupted(control);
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
    FocusedControls::instance();
    // No silent cut at Qt's default of 32767 characters: a box takes texts
    // of any length, and the number reader reads them in linear time.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { dispatch(OnChange); });
}

void TEdit::SetText(const QString& text) {
    if (text != this->text())
        setText(text);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Qt draws no caret in a read-only box; a steady one in the text's
    // colour shows the focus without changing the box's look otherwise.
    if (!isReadOnly() || !hasFocus())
        return;
    const QRect at = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(at.center().x(), at.top(), 1, at.height()), palette().text());
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool decimalKey = (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) &&
                            event->modifiers() == Qt::KeypadModifier;
    if (decimalKey && !isReadOnly()) {
        const char32_t separator = decimalSeparator();
        insert(QString::fromUcs4(&separator, 1));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteLine();
        event->accept();
        return;
    }
    // A key that types a line break (a line separator, as an input method
    // may send one) types its text's first line; Return, Enter and Ctrl keys
    // keep their own meaning.
    const QString typed = event->text();
    const bool lineKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!lineKey && !(event->modifiers() & Qt::ControlModifier) && !isReadOnly() &&
        FirstLine(typed).size() != typed.size()) {
        if (const QString line = FirstLine(typed); !line.isEmpty())
            insert(line);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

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

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt's Paste item, by the caption Qt gives it (in any language), pastes
    // one line here instead of Qt's paste.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            action->disconnect(this);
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

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // A pixel of margin around the text, as the box's frame already sets it
    // apart: the layout's memos are sized for their lines with little to
    // spare.
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { dispatch(OnChange); });
}

void TMemo::SetText(const QString& text) {
    if (text != toPlainText())
        setPlainText(text);
}

void TMemo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPlainTextEdit::changeEvent(event);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

QStringList TMemo::lines() const {
    return toPlainText().split(QLatin1Char('\n'));
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    FocusedControls::instance();
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { dispatch(OnClick); });
}

void TButton::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

// Return and Enter click at once, one click a key press (a held key
// repeats), as Space does on its release.
void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            click();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}

void TButton::mousePressEvent(QMouseEvent* event) {
    if (pressOutlivedByABox(this)) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

namespace {
// Free pixels on either side of a caption, so that it never touches the
// button's edges.
constexpr int kCaptionAir = 1;
// The narrowest a caption is drawn, in percent of its face's width.
constexpr int kNarrowestCaption = 80;
} // namespace

QRect TButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QStringList TButton::captionLines() const {
    if (!wordWrap_)
        return {text()};
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QStringList lines;
    const int room = captionRect().width() - 2 * kCaptionAir;
    for (const QString& part : text().trimmed().split(gap))
        lines << wrapLines(part, font(), room);
    return lines;
}

QFont TButton::captionFont() const {
    QFont f = font();
    const QStringList lines = captionLines();
    const int room = captionRect().width() - 2 * kCaptionAir;
    const QFontMetrics metrics(f);
    // Most captions have room to spare: their advance plus the largest
    // overhang of the face's glyphs decides it without measuring the ink.
    int advance = 0;
    for (const QString& line : lines)
        advance = std::max(advance, metrics.horizontalAdvance(line));
    if (advance + std::max(0, -metrics.minRightBearing()) <= room)
        return f;
    const int natural = widestLine(lines, metrics);
    if (natural <= room)
        return f;
    // Letters set a little closer first: the same glyphs, so no other font
    // has to be found and loaded.
    for (const qreal spacing : {-0.25, -0.5}) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (widestLine(lines, QFontMetrics(f)) <= room)
            return f;
    }
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Narrow from the proportion the room asks for until the caption fits.
    for (int stretch = std::min(99, 100 * room / natural); stretch >= kNarrowestCaption;
         --stretch) {
        f.setStretch(stretch);
        if (widestLine(lines, QFontMetrics(f)) <= room)
            break;
    }
    return f;
}

void TButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = captionLines().join(QLatin1Char('\n'));
    painter.setFont(captionFont());
    painter.drawControl(QStyle::CE_PushButton, option);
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

void setTabStop(QWidget* w, bool stop) {
    const int policy = w->focusPolicy();
    w->setFocusPolicy(
        static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

} // namespace

// The Tab key stops at the checked button of a group; the arrow keys move
// the check inside the group.
TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    FocusedControls::instance();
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

void TRadioButton::mousePressEvent(QMouseEvent* event) {
    if (pressOutlivedByABox(this)) {
        event->accept();
        return;
    }
    QRadioButton::mousePressEvent(event);
}

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    FocusedControls::instance();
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
