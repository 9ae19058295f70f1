// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace vantorel {

FontConfigurationReader::FontConfigurationReader() : reader_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
    join();
}

void FontConfigurationReader::join() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vantorel
