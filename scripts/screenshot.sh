#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes a screenshot of the main window under a private Xvfb, for the
# README: docs/screenshot.png. Run after a build (./run.sh or ./test.sh).
#   scripts/screenshot.sh [PROGRAM] [OUTPUT] [KEYS]
# KEYS, xdotool key names, are pressed after the calculation, with the focus
# on "Flowers"; a picture of keyboard use, for example "F10" for the Edit
# menu opened from the keyboard.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/src/vantorel-calculator}
output=${2:-docs/screenshot.png}
[ -x "$program" ] || program=build/test/src/vantorel-calculator

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r number <&3
export DISPLAY=":$number"
trap 'kill $calc $xvfb 2>/dev/null || true' EXIT

QT_QPA_PLATFORM=xcb "$program" &
calc=$!
window=$(xdotool search --sync --onlyvisible --name '^Vantorel calculator$' | head -n 1)
sleep 0.5
# A small calculation, so the picture shows the calculator at work. There
# is no window manager: give the window the keyboard focus first.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 276 85 click 1 type '2'   # x
xdotool mousemove --window "$window" 276 117 click 1 type '3'  # y
xdotool mousemove --window "$window" 196 277 click 1           # x + y
xdotool mousemove --window "$window" 188 36 click 1            # Flowers
sleep 0.5
if [ -n "${3:-}" ]; then
    # Split on purpose: one key name a word.
    xdotool key --delay 100 $3
    sleep 0.5
fi
# The window's part of the screen, so that a menu open over it shows too.
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output"
