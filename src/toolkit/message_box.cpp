// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/message_box.h"

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace vantorel {

namespace {

// Texts beyond this length (a pasted book, a million digits) are shortened
// for display, so the box stays on the screen and opens at once.
constexpr qsizetype kLongestShown = 400;

// The widest line of a box, in average characters of its font.
constexpr int kLineCharacters = 60;

// The box's text: a little larger than the windows' controls, for reading.
constexpr int kTextPixels = 13;

// The width a window manager's title bar needs for the whole title: the
// title in the desktop's title font, bold as most window managers draw it,
// beside the window's icon and its minimise, maximise and close buttons,
// each about as wide as the bar is high (a line and some padding), and the
// bar's margins.
int titleBarWidth(const QString& title) {
    constexpr int kFrameItems = 4;  // the icon and three buttons
    constexpr int kItemPadding = 8; // around the line, in a button's height
    constexpr int kBarMargins = 24; // the bar's ends and the title's padding
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kFrameItems * (metrics.height() + kItemPadding) +
           kBarMargins;
}

QString displayable(const QString& text) {
    if (text.size() <= kLongestShown)
        return text;
    return text.left(kLongestShown / 2) + QStringLiteral(" \u2026 ") +
           text.right(kLongestShown / 2);
}

class DialogMessageBoxes : public MessageSink {
public:
    void showMessage(const QString& text) override { show(MessageBox::Kind::Message, text); }
    void showError(const QString& text) override { show(MessageBox::Kind::Error, text); }

private:
    static void show(MessageBox::Kind kind, const QString& text) {
        MessageBox box(kind, text, QApplication::activeWindow());
        box.exec();
    }
};

// The boxes on the screen, the sink unless another one is set; made on
// first use rather than at load.
MessageSink& dialogBoxes() {
    static DialogMessageBoxes sink;
    return sink;
}

MessageSink* currentSink = nullptr; // none set: the boxes on the screen

QString& boxTitle() {
    static QString title;
    return title;
}

} // namespace

MessageSink& messageSink() {
    return currentSink != nullptr ? *currentSink : dialogBoxes();
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = &messageSink();
    currentSink = sink;
    return previous;
}

QString applicationTitle() {
    return boxTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : boxTitle();
}

void setApplicationTitle(const QString& title) {
    boxTitle() = title;
}

void ShowMessage(const QString& text) {
    messageSink().showMessage(text);
}

MessageBox::MessageBox(Kind kind, const QString& text, QWidget* parent)
    : QDialog(parent), fullText_(displayable(text)) {
    // Read as an alert: its title, then its text.
    exposeWindowRoles();
    setWindowTitle(applicationTitle());
    setAccessibleDescription(fullText_);
    setModal(true);
    setFont(pixelFont(kTextPixels));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(14, 14, 14, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    if (kind == Kind::Error) {
        auto* icon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()
                            ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                            .pixmap(QSize(size, size), devicePixelRatio()));
        icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        icon->setAccessibleName(QStringLiteral("stop"));
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
    }

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("MessageText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(false); // the lines are broken here, and every one fits
    const QFontMetrics metrics(font());
    const QStringList lines =
        wrapLines(fullText_, font(), metrics.averageCharWidth() * kLineCharacters);
    text_->setText(lines.join(QLatin1Char('\n')));
    // Wide enough for the ink of every line too: a last letter may reach a
    // pixel beyond its advance.
    text_->setMinimumWidth(widestLine(lines, metrics));
    text_->setAccessibleName(fullText_);
    grid->addWidget(text_, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(75);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok_, 1, 0, 1, 2, Qt::AlignHCenter);
    ok_->setFocus();

    // At least as wide as the title bar needs, so that the window manager
    // shows the title whole; the room a short text leaves goes beside it.
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(titleBarWidth(windowTitle()) - margins.left() - margins.right(),
                                  0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void MessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Screen readers read a box that appears, as they do any alert.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(fullText_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vantorel
