#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ./run.sh without a graphical session says so and exits with 1 before it
# installs or builds anything; with one, it goes on to install. Runs a copy
# of run.sh beside a stand-in scripts/packages.sh whose steps only record
# that they were reached, so that no case installs or builds for real.
#   run_display_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$source_dir/run.sh" "$work/run.sh"
cat >"$work/scripts/packages.sh" <<'STUB'
BUILD_PACKAGES=cmake
ensure_packages() { echo "reached: ensure_packages"; exit 3; }
build_quietly() { echo "reached: build_quietly"; exit 3; }
STUB

failures=0
# Each case: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM ("-": unset), the
# exit status, and a text the output must hold.
check() {
    local display=$1 wayland=$2 platform=$3 status=$4 text=$5
    local settings=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ "$display" = - ] || settings+=("DISPLAY=$display")
    [ "$wayland" = - ] || settings+=("WAYLAND_DISPLAY=$wayland")
    [ "$platform" = - ] || settings+=("QT_QPA_PLATFORM=$platform")
    local output got=0
    output=$(env "${settings[@]}" bash "$work/run.sh" 2>&1) || got=$?
    if [ "$got" -ne "$status" ] || [[ $output != *"$text"* ]]; then
        echo "FAIL DISPLAY=$display WAYLAND_DISPLAY=$wayland QT_QPA_PLATFORM=$platform:" \
            "status $got (expected $status), output: $output"
        failures=$((failures + 1))
    fi
}
graphical="The calculator needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set."
check - - - 1 "$graphical"
check "" "" - 1 "$graphical"
check :0 - - 3 "reached: ensure_packages"
check - wayland-0 - 3 "reached: ensure_packages"
check :0 wayland-0 - 3 "reached: ensure_packages"
check - - offscreen 3 "reached: ensure_packages"
# Nothing more than the one line when the session is missing.
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$work/run.sh" 2>&1 | wc -l) || true
if [ "$lines" -ne 1 ]; then
    echo "FAIL without a session run.sh printed $lines lines, not 1"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "run.sh checks for a graphical session first"
