// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/accessibility.h"

namespace vantorel {

TForm::TForm() {
    exposeWindowRoles();
}

} // namespace vantorel
