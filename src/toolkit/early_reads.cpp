// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/early_reads.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace vantorel {

FontConfigurationRead::FontConfigurationRead() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads it when it needs it.
    }
}

FontConfigurationRead::~FontConfigurationRead() {
    join();
}

void FontConfigurationRead::join() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vantorel
