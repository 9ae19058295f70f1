// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include "toolkit/chords.h"
#include "toolkit/focus_tracking.h"
#include "toolkit/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace vantorel {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    trackFocusedControls();
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { dispatch(OnClick); });
}

void TButton::setText(const QString& caption) {
    QPushButton::setText(caption);
    if (const QKeySequence chord = chordOf(this); !chord.isEmpty())
        setShortcut(chord);
}

void TButton::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

bool TButton::event(QEvent* event) {
    return takeChord(this, event) || QPushButton::event(event);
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

// The parts of a caption between its gaps, runs of two or more white-space
// characters, which break its lines. (Split by hand: a regular expression
// would load and compile a whole engine at start for this one split.)
QStringList partsBetweenGaps(const QString& text) {
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && text.at(end).isSpace())
            ++end;
        if (end - at >= 2) {
            parts << text.mid(from, at - from);
            from = end;
        }
        at = std::max(end, at + 1);
    }
    parts << text.mid(from);
    return parts;
}
} // namespace

QRect TButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QStringList TButton::captionLines() const {
    if (!wordWrap_)
        return {text()};
    QStringList lines;
    const int room = captionRect().width() - 2 * kCaptionAir;
    for (const QString& part : partsBetweenGaps(text().trimmed()))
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

} // namespace vantorel
