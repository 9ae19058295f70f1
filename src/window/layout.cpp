// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout: every control built from its entry in the
// control table, with its place, font, texts and start state, the tab order
// from the entries' tab places, and the window's size and place.
#include "core/tform1.h"

#include "toolkit/fonts.h"
#include "toolkit/placement.h"
#include "window/control_table.h"

#include <QMenuBar>
#include <QScrollArea>
#include <utility>
#include <vector>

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

// The fonts of the window's controls, each made once, in the order the
// controls ask for them: controls of one choice share one font.
class LayoutFonts {
public:
    const QFont& of(const FontChoice& choice) {
        for (const auto& [made, font] : fonts_)
            if (made == choice)
                return font;
        fonts_.emplace_back(choice,
                            pixelFont(choice.pixels, choice.weight == Weight::Bold, choice.face));
        return fonts_.back().second;
    }

private:
    // A handful: a list is as quick as any map.
    std::vector<std::pair<FontChoice, QFont>> fonts_;
};

// A new control, in the font where one is given.
template <typename Control, typename... Arguments>
Control* made(const QFont* font, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    if (font != nullptr)
        control->setFont(*font);
    return control;
}

// A control of the given entry's kind, in its font before it holds any
// text (a text laid out in the inherited font would be laid out again, and
// would load that font for nothing), then with its start text and state.
QWidget* makeControl(const ControlEntry& entry, QWidget* parent, const QFont* font) {
    const QString text = tableText(entry.text);
    switch (entry.kind()) {
    case ControlKind::Edit: {
        auto* box = made<TEdit>(font, parent);
        box->setReadOnly(entry.readOnly);
        if (!text.isEmpty()) {
            box->SetText(text);
            box->setCursorPosition(0); // a label box shows its text from the start
        }
        return box;
    }
    case ControlKind::Memo: {
        auto* memo = made<TMemo>(font, parent);
        memo->SetText(text);
        memo->setReadOnly(entry.readOnly);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->document()->setDocumentMargin(1);
        return memo;
    }
    case ControlKind::Button: {
        auto* button = made<TButton>(font, text, parent);
        if (entry.wordWrap)
            button->setWordWrap(true);
        return button;
    }
    case ControlKind::RadioButton: {
        auto* radio = made<TRadioButton>(font, text, parent);
        if (entry.checked)
            radio->setChecked(true);
        return radio;
    }
    case ControlKind::ComboBox:
        return made<TComboBox>(font, linesOf(entry.text), parent);
    case ControlKind::Panel:
        return made<TPanel>(font, parent, text);
    case ControlKind::RadioGroup:
        return made<TRadioGroup>(font, text, parent);
    case ControlKind::Image:
        return made<TImage>(font, text, parent);
    case ControlKind::Grid:
        return made<TStringGrid>(font, kTableRows, kTableColumns, parent);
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
    // Before the controls, which take it as they are made: set after them,
    // it would be handed down to each of them anew.
    ApplyBackground();

    LayoutFonts fonts;
    for (const ControlEntry& entry : kControls) {
        QWidget* parent = entry.parent == nullptr ? client_ : this->*entry.parent;
        QWidget* control =
            makeControl(entry, parent, entry.font.pixels != 0 ? &fonts.of(entry.font) : nullptr);
        control->setObjectName(QLatin1String(entry.name));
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
        ApplyColoursOf(entry);
    }

    for (std::size_t i = 1; i < kTabChain.size(); ++i)
        QWidget::setTabOrder(controlOf(*this, kTabChain[i - 1]), controlOf(*this, kTabChain[i]));
}

void TForm1::PlaceWindow() {
    // Outer size 715 x 552 at 207, 126: the frame takes the difference.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(207, 126);
}

void TForm1::SizeOnFirstShow() {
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

} // namespace vantorel
