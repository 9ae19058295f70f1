// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key chords of the main window, from the chord table, and the copy of
// the result.
#include "core/tform1.h"

#include "toolkit/chords.h"
#include "window/chord_table.h"

#include <QApplication>
#include <QClipboard>

namespace vantorel {

void TForm1::ConnectChords() {
    for (const ChordEntry& chord : kChords) {
        Handler action;
        if (chord.action != nullptr)
            action = [this, handler = chord.action] {
                (this->*handler)();
            };
        setChord(controlOf(*this, chord.control), QKeySequence(chord.key), std::move(action));
    }
}

// An empty z leaves the clipboard as it is.
void TForm1::ResultMemoCopy() {
    if (!ResultMemo->text().isEmpty())
        QApplication::clipboard()->setText(ResultMemo->text());
}

} // namespace vantorel
