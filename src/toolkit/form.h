// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The base class of the program's windows besides the main one.
#pragma once

#include <QWidget>

namespace vantorel {

// A window of the program besides the main one (a QMainWindow, which Qt
// presents as a window already): a top-level widget that screen readers
// see as a window named by its title (toolkit/accessibility.h gives it
// that role).
class TForm : public QWidget {
    Q_OBJECT

public:
    TForm();
};

} // namespace vantorel
