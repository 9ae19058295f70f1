// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: a fixed explanation text. Escape closes it.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace vantorel {

class TForm3 : public TForm {
public:
    TForm3();

    TMemo* Memo1 = nullptr;

    // The help text, one entry per line.
    static QStringList helpLines();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Placed on the screen when first shown.
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace vantorel
