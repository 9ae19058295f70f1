// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_change.h"

namespace vantorel {

void TextChangeReport::signalled(const QString& text, const Handler& onChange) {
    if (events_ > 0)
        pending_ = true;
    else
        settle(text, onChange);
}

void TextChangeReport::settle(const QString& text, const Handler& onChange) {
    pending_ = false;
    if (text == reported_)
        return;
    // Noted before the event runs: a write by the change event itself is
    // then compared with the text that it saw.
    reported_ = text;
    dispatch(onChange);
}

} // namespace vantorel
