// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon, for its windows and the window manager.
#pragma once

#include <QIcon>

namespace vantorel {

// The icon at 48 and 256 pixels, from the program's resources. Its
// pictures are read as PNG: a picture read without naming its format makes
// Qt load every image format plugin installed and ask each whether it reads
// the file, before its own PNG reader is tried.
QIcon programIcon();

} // namespace vantorel
