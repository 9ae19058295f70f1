// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, read on a thread of its own while the
// program connects to the display.
#pragma once

#include <thread>

namespace vantorel {

// Fontconfig parses its configuration files and loads its font caches the
// first time any text is measured: about a quarter of the program's start,
// all of it on the main thread, while nothing else goes on. Made before the
// QApplication, this reads them meanwhile on another thread; the first
// text then finds them read. Join it (or let it go out of scope) before
// the windows are built, so that they never wait for it half-way. Fontconfig
// reads its configuration once per process whoever asks first, so a thread
// that has not finished costs nothing but the wait.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Waits until the configuration is read.
    void join();

private:
    std::thread reader_;
};

} // namespace vantorel
