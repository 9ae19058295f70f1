#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes a screenshot of the main window under a private Xvfb, for the
# README: docs/screenshot.png. Run after a build (./run.sh or ./test.sh).
#   scripts/screenshot.sh [--palette SCHEME] [--scale N] [PROGRAM] [OUTPUT] [KEYS]
# --palette takes a desktop colour scheme through the qt6ct platform theme:
# "dark" (qt6ct's "darker"), "black-on-white" or "white-on-black" (the
# tests' high-contrast schemes), or the path of a qt6ct scheme file.
# --scale sets Qt's scale factor, a whole number.
# KEYS, xdotool key names, are pressed after the calculation, with the focus
# on "Flowers"; a picture of keyboard use, for example "F10" for the Edit
# menu opened from the keyboard.
set -euo pipefail
cd "$(dirname "$0")/.."
scheme=""
scale=1
while [ $# -gt 0 ]; do
    case $1 in
    --palette)
        case $2 in
        dark) scheme=/usr/share/qt6ct/colors/darker.conf ;;
        black-on-white | white-on-black) scheme=$PWD/tests/data/schemes/$2.conf ;;
        *) scheme=$(realpath "$2") ;;
        esac
        shift 2
        ;;
    --scale)
        scale=$2
        shift 2
        ;;
    *) break ;;
    esac
done
program=${1:-build/release/src/vantorel-calculator}
output=${2:-docs/screenshot.png}
[ -x "$program" ] || program=build/test/src/vantorel-calculator

# -noreset: the server would otherwise reset whenever its last client leaves
# and drop the connections that come meanwhile.
exec 3< <(Xvfb -displayfd 1 -screen 0 2560x1600x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
xvfb=$!
read -r number <&3
export DISPLAY=":$number"
config=$(mktemp -d)
trap 'kill $calc $xvfb 2>/dev/null || true; rm -rf "$config"' EXIT

if [ -n "$scheme" ]; then
    [ -f "$scheme" ] || { echo "no colour scheme $scheme (qt6ct installed?)" >&2; exit 1; }
    mkdir -p "$config/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n' "$scheme" \
        >"$config/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
calc=$!
window=$(xdotool search --sync --onlyvisible --name '^Vantorel calculator$' | head -n 1)
sleep 0.5
# A click at a point of the window given at scale 1.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; }
# A small calculation, so the picture shows the calculator at work. There
# is no window manager: give the window the keyboard focus first.
xdotool windowfocus --sync "$window"
click 276 85 && xdotool type '2'  # x
click 276 117 && xdotool type '3' # y
click 196 277                     # x + y
click 188 36                      # Flowers
sleep 0.5
if [ -n "${3:-}" ]; then
    # One key name a word.
    read -ra keys <<<"$3"
    xdotool key --delay 100 "${keys[@]}"
    sleep 0.5
fi
# The window's part of the screen, so that a menu open over it shows too.
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "wrote $output"
