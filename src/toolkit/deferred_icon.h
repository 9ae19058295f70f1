// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An icon whose pictures are read when it is first drawn or measured, not
// when it is made. Qt reads an icon's picture files as soon as they are
// added to it, and the first picture a program reads makes Qt scan all of
// its image format plugins: a cost at start for an icon that may never show.
#pragma once

#include <QIcon>
#include <functional>

namespace vantorel {

// The icon that `make` gives, made the first time it is asked for a
// picture, its sizes or its name; drawn exactly as that icon. Until then it
// counts as not null: for icons that have pictures.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace vantorel
