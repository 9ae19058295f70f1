// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/memo_layout.h"

#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>
#include <cmath>

namespace vantorel {

namespace {
// The line gaps of a face, signed 16-bit numbers of font units: lineGap of
// the horizontal header and sTypoLineGap of the OS/2 table.
constexpr int kHeaderLineGapOffset = 8;
constexpr int kTypoLineGapOffset = 72;

int lineGapAt(const QByteArray& table, int offset) {
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<qint16>(table.constData() + offset);
}
// How much taller a line gets with the extra leading: Qt rounds a line's
// height up from its ascent, descent and leading.
qreal growth(const QTextLine& line, qreal extra) {
    const qreal leading = line.leadingIncluded() ? std::max(0.0, line.leading()) : 0;
    return std::ceil(line.ascent() + line.descent() + leading + extra) - line.height();
}
} // namespace

MemoLayout::MemoLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

qreal MemoLayout::missingLeading(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0)
        return 0;
    const int missing = lineGapAt(raw.fontTable("OS/2"), kTypoLineGapOffset) -
                        lineGapAt(raw.fontTable("hhea"), kHeaderLineGapOffset);
    return missing > 0 ? missing * raw.pixelSize() / raw.unitsPerEm() : 0;
}

qreal MemoLayout::missingLeading() const {
    const QFont font = document()->defaultFont();
    if (!known_ || font != font_) {
        font_ = font;
        missing_ = missingLeading(font);
        known_ = true;
    }
    return missing_;
}

QRectF MemoLayout::blockBoundingRect(const QTextBlock& block) const {
    // Laid out first where it is not yet.
    const QRectF laidOut = QPlainTextDocumentLayout::blockBoundingRect(block);
    const qreal extra = missingLeading();
    QTextLayout* layout = block.layout();
    if (extra <= 0 || layout == nullptr || layout->lineCount() == 0)
        return laidOut;
    // Each line grows below its text, where Qt puts a leading; the lines of
    // a wrapped block move down by what the lines above them grew. A fresh
    // layout has its lines edge to edge; a moved one is kept.
    if (layout->lineCount() > 1 &&
        layout->lineAt(1).y() == layout->lineAt(0).y() + layout->lineAt(0).height()) {
        qreal below = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(line.x(), line.y() + below));
            below += growth(line, extra);
        }
    }
    // The block ends below its last line by that line's growth.
    QRectF moved = QPlainTextDocumentLayout::blockBoundingRect(block);
    moved.setHeight(moved.height() + growth(layout->lineAt(layout->lineCount() - 1), extra));
    return moved;
}

} // namespace vantorel
