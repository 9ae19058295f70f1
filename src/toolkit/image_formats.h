// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's image format plugins, looked up on a thread of its own while the
// main window is built.
#pragma once

#include <thread>

namespace vantorel {

// The first picture a Qt program reads makes Qt look up all of its image
// format plugins, reading a file each and loading them. The main window's
// first picture is the standard icon of its menu bar's extension button,
// which Qt reads when it makes the menu bar, before the window maps. Made
// after the QApplication, this looks them up meanwhile on another thread,
// while the controls are built; the menu bar then finds them looked up
// (or waits for the rest). Join it once the main window is built. Where no
// thread can be started, Qt looks them up itself, as it always did.
class ImageFormatLookup {
public:
    ImageFormatLookup();
    ~ImageFormatLookup();
    ImageFormatLookup(const ImageFormatLookup&) = delete;
    ImageFormatLookup& operator=(const ImageFormatLookup&) = delete;

    // Waits until the plugins are looked up.
    void join();

private:
    std::thread lookup_;
};

} // namespace vantorel
