// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a box runs its change event: for each edit that leaves the box with a
// text other than the one its change event last saw, and for no other.
//
// Qt signals a change after every edit of a box, also after one that leaves
// the text as it was: a character typed over the same selected character, an
// undo or redo of such an edit, a paste, drop or input method text that puts
// back what it replaces or adds nothing, a change of a memo's margin. So the
// box keeps the text that it last reported, and a signal runs the change
// event only when the text differs from it.
//
// An event that Qt delivers to the box (a key, an input method's text, a
// drop, a mouse button, a drag that starts there) counts as one edit,
// however many signals it gives: they are only noted while the box handles
// the event, and the text is compared once the event is handled. A write by
// the program is compared at once, so that its change event has run when the
// write returns, also while the box is handling an event.
#pragma once

#include "toolkit/dispatch.h"

#include <QPointer>
#include <QString>

namespace vantorel {

class TextChangeReport {
public:
    // Qt signalled that the box's text may have changed.
    void signalled(const QString& text, const Handler& onChange);
    // Runs the change event now if the text differs from the one last
    // reported: for the program's writes.
    void settle(const QString& text, const Handler& onChange);

    // Handles one event of the box as one edit; `handle` runs the box's own
    // handling and gives its result. `Box` has `text()` and `OnChange`.
    template <typename Box, typename Handle> bool asOneEdit(Box* box, Handle handle) {
        const QPointer<Box> alive(box);
        ++events_;
        const bool handled = handle();
        if (alive.isNull())
            return handled; // the event closed the box's window and the box with it
        --events_;
        if (events_ == 0 && pending_)
            settle(box->text(), box->OnChange);
        return handled;
    }

private:
    QString reported_; // every box starts empty
    int events_ = 0;   // events of the box being handled, nested ones included
    bool pending_ = false;
};

} // namespace vantorel
