// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window goes on the screen. Each window has its own place; where
// it lies wholly on the screen's available area there it stays, and where
// it does not (a small screen, a large scale factor) it is moved just
// enough to lie on it.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantorel {

// The frame rectangle of a window that asks for `frame`, on a screen whose
// available area is `available`: the same where it lies wholly on the
// area, otherwise moved just enough in each direction to lie on it. A
// window longer than the area in a direction starts where the area starts
// (its caption bar and first controls stay within reach) and is cut to the
// area's length.
inline QRect placeOnScreen(const QRect& frame, const QRect& available) {
    auto place = [](int start, int length, int areaStart, int areaLength) {
        if (length >= areaLength)
            return std::pair{areaStart, areaLength};
        return std::pair{std::clamp(start, areaStart, areaStart + areaLength - length), length};
    };
    const auto [left, width] =
        place(frame.left(), frame.width(), available.left(), available.width());
    const auto [top, height] =
        place(frame.top(), frame.height(), available.top(), available.height());
    return {left, top, width, height};
}

// Applies placeOnScreen() to a top-level window, on the screen that holds
// its top-left corner (the primary screen if none does). Call it as the
// window is first shown, before it is mapped, so that it appears in place.
// A window cut to the screen's size keeps its frame and loses client area.
// Where the desktop places the windows itself (Wayland), Qt ignores the
// move without a word and only the fit of the size counts.
inline void keepOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect placed = placeOnScreen(frame, screen->availableGeometry());
    if (placed.size() != frame.size())
        window->resize(window->size() - (frame.size() - placed.size()));
    if (placed.topLeft() != frame.topLeft())
        window->move(placed.topLeft());
}

} // namespace vantorel
