#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the calculator in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

# The window needs a graphical session; without one, say so before
# installing or building anything. A platform chosen by hand (for example
# QT_QPA_PLATFORM=offscreen) needs none.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "The calculator needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

. scripts/packages.sh

ensure_packages "$BUILD_PACKAGES"
build_quietly build/release -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF
exec build/release/src/vantorel-calculator
