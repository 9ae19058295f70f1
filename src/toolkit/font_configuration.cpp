// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace vantorel {

FontConfigurationReader::FontConfigurationReader() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration when it needs it.
    }
}

FontConfigurationReader::~FontConfigurationReader() {
    join();
}

void FontConfigurationReader::join() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vantorel
