// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/image_formats.h"

#include <QImageReader>
#include <system_error>

namespace vantorel {

ImageFormatLookup::ImageFormatLookup() {
    try {
        lookup_ = std::thread([] { (void)QImageReader::supportedImageFormats(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt looks them up at the first picture.
    }
}

ImageFormatLookup::~ImageFormatLookup() {
    join();
}

void ImageFormatLookup::join() {
    if (lookup_.joinable())
        lookup_.join();
}

} // namespace vantorel
