// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line spacing of a memo: its font's ascent, descent and line gap, on
// every Qt and with every version of the face.
#pragma once

#include <QFont>
#include <QPlainTextDocumentLayout>

namespace vantorel {

// A memo's lines are a line gap apart, the one a face's typographic metrics
// ask for, whether or not Qt counts it into the font's leading: Qt takes the
// leading from the face's horizontal header, and newer faces (Carlito from
// 2023 on) keep their line gap in the typographic metrics alone, so that
// their lines would close up by that gap. Where the header's gap falls short
// of the typographic one, each line grows by the shortfall below its text,
// where Qt puts a leading, rounded up as Qt rounds a line's height.
class MemoLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    explicit MemoLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The typographic line gap of the face beyond its header's, in pixels;
    // 0 where the header has it all.
    static qreal missingLeading(const QFont& font);

private:
    qreal missingLeading() const;

    mutable QFont font_;
    mutable qreal missing_ = 0;
    mutable bool known_ = false;
};

} // namespace vantorel
