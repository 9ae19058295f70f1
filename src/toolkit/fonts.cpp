// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/fonts.h"

#include <QTextLayout>
#include <algorithm>

namespace vantorel {

// The standard face is narrow for its height: the layout gives each text
// little more room than that face needs. Of the sans-serif faces packaged
// in Debian, Carlito fills that room best while every text of the windows
// still fits it at the layout's sizes (measured with each face in place:
// Liberation Sans, DejaVu Sans, FreeSans, PT Sans, Roboto, Lato and others
// overflow "degree", " <- angle unit", "+ / -  (x)" or a result; the
// condensed faces fit with room to spare and look smaller than the layout
// means). "Arial" is drawn with its metric twin, Liberation Sans.
QString familyOf(Face face) {
    return face == Face::Arial ? QStringLiteral("Liberation Sans") : QStringLiteral("Carlito");
}

QFont pixelFont(int pixels, bool bold, Face face) {
    QFont f;
    f.setFamilies(
        {familyOf(face), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Short Latin captions and numbers want no ligatures or kerning: their
    // glyphs are placed by their own advances, which is much cheaper than
    // shaping every text.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

int widestLine(const QStringList& lines, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(
            {widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1});
    return widest;
}

QStringList wrapLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const qsizetype before = lines.size();
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // A break swallows the spaces before it; the first line keeps
            // its leading ones, which belong to the text.
            while (part.endsWith(QLatin1Char(' ')) &&
                   line.textStart() + line.textLength() < paragraph.size())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
        if (lines.size() == before) // an empty paragraph is an empty line
            lines << QString();
    }
    return lines;
}

} // namespace vantorel
