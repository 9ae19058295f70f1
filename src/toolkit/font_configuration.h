// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, read on a thread of its own while the
// program connects to the display.
#pragma once

#include <thread>

namespace vantorel {

// Fontconfig parses its configuration files and loads its font caches the
// first time any text is measured: a fifth of the program's start, all of
// it on the main thread, while nothing else goes on. Made before the
// QApplication, this reads them meanwhile on another thread, while Qt
// connects to the display; the first text then finds them read. Join it
// before the windows are built: were Qt to ask for a font while the thread
// still reads, fontconfig would read its configuration a second time on the
// main thread and keep one of the two. Where no thread can be started, Qt
// reads the configuration itself, as it always did.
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
