#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the calculator (Release) into build/package.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages "$BUILD_PACKAGES" dpkg-dev file
build_quietly build/package -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF
cd build/package
echo "Packaging in build/package ..."
rm -f ./*.deb
log=$(mktemp)
cpack -G DEB >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
rm -f "$log"
echo "Built $(ls "$PWD"/*.deb)"
