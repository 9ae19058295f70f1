// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace vantorel {

QIcon programIcon() {
    QIcon icon;
    for (const char* file :
         {":/icons/vantorel-calculator-48.png", ":/icons/vantorel-calculator-256.png"}) {
        QImageReader reader(QString::fromLatin1(file), "png");
        // Otherwise the format name is only a hint, and Qt may still probe others.
        reader.setAutoDetectImageFormat(false);
        // A failed read yields a null pixmap, which addPixmap ignores: the icon then lacks that
        // size.
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace vantorel
