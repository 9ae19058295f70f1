// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the start-up reads from the system on a thread of its own while the
// main thread goes on: it would otherwise hold up the main window before it
// maps.
#pragma once

#include <thread>

namespace vantorel {

// Fontconfig parses its configuration files and loads its font caches the
// first time any text is measured: a fifth of the program's start. Read
// before the QApplication is made, they are read while Qt connects to the
// display, and the first text finds them read. Join before the windows are
// built: were Qt to ask for a font while the thread still reads, fontconfig
// would read its configuration a second time on the main thread and keep
// one of the two.
//
// Reads on a thread of its own from its making until join() or the end of
// its scope. Where no thread can be started, it does nothing: Qt then reads
// what it needs itself, when it needs it, as it always did.
class FontConfigurationRead {
public:
    FontConfigurationRead();
    ~FontConfigurationRead();
    FontConfigurationRead(const FontConfigurationRead&) = delete;
    FontConfigurationRead& operator=(const FontConfigurationRead&) = delete;

    // Waits until the read is done.
    void join();

private:
    std::thread reader_;
};

} // namespace vantorel
