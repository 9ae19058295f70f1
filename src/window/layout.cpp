// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's look: every control built from its entry in the
// control table, the tab order from the entries' tab places, the handlers
// wired from the same entries; the Edit menu; the pictures; and the
// window's own events.
#include "core/tform1.h"

#include "numbers/separator.h"
#include "toolkit/focus_tracking.h"
#include "toolkit/fonts.h"
#include "toolkit/keyboard_menus.h"
#include "toolkit/placement.h"
#include "window/control_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>

namespace vantorel {

namespace {

// Client area of the window at 96 dpi: the content never moves or
// stretches; a smaller window scrolls.
constexpr int kClientWidth = 699;
constexpr int kClientHeight = 493;

// The items of a combo box, one a line.
QStringList linesOf(std::u16string_view text) {
    QStringList lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(u'\n', start);
        lines << tableText(text.substr(start, end - start));
        if (end == std::u16string_view::npos)
            return lines;
        start = end + 1;
    }
}

// The tracking table starts with its header column and one step column.
constexpr int kTableRows = 5;
constexpr int kTableColumns = 2;

// A control of the given entry's kind, with its start text and state.
QWidget* makeControl(const ControlEntry& entry, QWidget* parent) {
    const QString text = tableText(entry.text);
    switch (entry.kind()) {
    case ControlKind::Edit: {
        auto* box = new TEdit(parent);
        box->setReadOnly(entry.readOnly);
        if (!text.isEmpty()) {
            box->SetText(text);
            box->setCursorPosition(0); // a label box shows its text from the start
        }
        return box;
    }
    case ControlKind::Memo: {
        auto* memo = new TMemo(parent);
        memo->SetText(text);
        memo->setReadOnly(entry.readOnly);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->document()->setDocumentMargin(1);
        return memo;
    }
    case ControlKind::Button: {
        auto* button = new TButton(text, parent);
        if (entry.wordWrap)
            button->setWordWrap(true);
        return button;
    }
    case ControlKind::RadioButton: {
        auto* radio = new TRadioButton(text, parent);
        if (entry.checked)
            radio->setChecked(true);
        return radio;
    }
    case ControlKind::ComboBox:
        return new TComboBox(linesOf(entry.text), parent);
    case ControlKind::Panel:
        return new TPanel(parent, text);
    case ControlKind::RadioGroup:
        return new TRadioGroup(text, parent);
    case ControlKind::Image:
        return new TImage(text, parent);
    case ControlKind::Grid:
        return new TStringGrid(kTableRows, kTableColumns, parent);
    }
    return nullptr;
}

} // namespace

void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("Vantorel calculator"));
    setFont(pixelFont(11, true));

    scroller_ = new QScrollArea(this);
    scroller_->setWidgetResizable(false);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // only its controls take the focus
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Form1Client"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    // Enlarged, the window shows its background all around the content,
    // which stays in place at the top left.
    scroller_->viewport()->setBackgroundRole(QPalette::Window);

    for (const ControlEntry& entry : kControls) {
        QWidget* parent = entry.parent == nullptr ? client_ : this->*entry.parent;
        QWidget* control = makeControl(entry, parent);
        control->setObjectName(QLatin1String(entry.name));
        if (entry.font.pixels != 0)
            control->setFont(
                pixelFont(entry.font.pixels, entry.font.weight == Weight::Bold, entry.font.face));
        control->setGeometry(entry.place.left, entry.place.top, entry.place.width,
                             entry.place.height);
        // The hint serves screen readers as the description; buttons and
        // radio buttons are named by their captions, which Qt follows as
        // they change.
        if (!entry.hint.empty()) {
            control->setToolTip(tableText(entry.hint));
            control->setAccessibleDescription(tableText(entry.hint));
        }
        if (!entry.spoken.empty())
            control->setAccessibleName(tableText(entry.spoken));
        if (entry.startsOff)
            control->setEnabled(false);
        entry.slot->set(*this, control);
    }
    ApplyColours();

    for (std::size_t i = 1; i < kTabChain.size(); ++i)
        QWidget::setTabOrder(controlOf(*this, kTabChain[i - 1]), controlOf(*this, kTabChain[i]));
}

void TForm1::PlaceWindow() {
    // Outer size 715 x 552 at 207, 126: the frame takes the difference.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(207, 126);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The menu bar's height is known for sure only now, with the style and
    // fonts in force: make the client area exactly the content's size.
    const QSize around = size() - scroller_->size();
    resize(QSize(kClientWidth, kClientHeight) + around);
    // At its place where the screen has room, else moved just enough; a
    // screen too small for it gets scroll bars.
    keepOnScreen(this);
}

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

void TForm1::ConnectHandlers() {
    auto on = [this](Handler& event, FormHandler handler) {
        if (handler != nullptr)
            event = [this, handler] {
                (this->*handler)();
            };
    };
    for (const ControlEntry& entry : kControls) {
        QWidget* control = entry.slot->get(*this);
        switch (entry.kind()) {
        case ControlKind::Edit: {
            auto* box = static_cast<TEdit*>(control);
            on(box->OnChange, entry.onChange);
            on(box->OnEnter, entry.onEnter);
            on(box->OnExit, entry.onExit);
            break;
        }
        case ControlKind::Memo:
            on(static_cast<TMemo*>(control)->OnChange, entry.onChange);
            break;
        case ControlKind::ComboBox:
            on(static_cast<TComboBox*>(control)->OnChange, entry.onChange);
            break;
        case ControlKind::Button:
            on(static_cast<TButton*>(control)->OnClick, entry.onClick);
            break;
        case ControlKind::RadioButton:
            on(static_cast<TRadioButton*>(control)->OnClick, entry.onClick);
            break;
        default:
            break;
        }
    }
    // A transformation button runs its row.
    for (const Transformation& row : kTransformations)
        static_cast<TButton*>(row.slot->get(*this))->OnClick = [this, &row] {
            Transform(row);
        };
}

void TForm1::FlowersButtonClick() {
    const bool show = FlowersButton->text() == QLatin1String("Flowers");
    for (TImage* picture : {Flower1Image, flower2Image, Flower3Image, Image1, Image2, Image3})
        picture->setVisible(show);
    FlowersButton->setText(show ? QStringLiteral("No flowers") : QStringLiteral("Flowers"));
}

void TForm1::HelpButtonClick() {
    if (OnHelpRequest)
        OnHelpRequest();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window never ends the program: the close window
    // offers that.
    event->ignore();
    if (OnCloseRequest)
        OnCloseRequest();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        setDecimalSeparator(localeDecimalSeparator());
    // A new desktop palette: the colours that come from it, and the texts
    // on the layout's own colours, are chosen afresh.
    if (event->type() == QEvent::PaletteChange && client_ != nullptr)
        ApplyColours();
    QMainWindow::changeEvent(event);
}

} // namespace vantorel
