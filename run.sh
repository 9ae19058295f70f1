#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the calculator in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES
build_quietly build/release -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF
exec build/release/src/vantorel-calculator
