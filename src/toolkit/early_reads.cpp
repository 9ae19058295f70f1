// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/early_reads.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace vantorel {

void readFontConfiguration() {
    FcInit();
}

EarlyRead::EarlyRead(void (*read)()) {
    try {
        reader_ = std::thread(read);
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads it when it needs it.
    }
}

EarlyRead::~EarlyRead() {
    join();
}

void EarlyRead::join() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vantorel
