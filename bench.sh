#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks (Release, in build/bench) and runs them, printing
# the figures. docs/performance.md explains them and keeps the latest.
#   ./bench.sh              everything below, in this order
#   ./bench.sh startup      start-up time and memory against the floor (a
#                           window with a label and a button) and an empty
#                           window, in a private Xvfb
#   ./bench.sh phases       where the start-up time goes, phase by phase
#   ./bench.sh instructions the start-up's instructions and the part of
#                           them that finds fonts, against the floor
#   ./bench.sh numbers      the number library
#   ./bench.sh calculator   the slowest handlers and the tracking table
#   ./bench.sh build        only builds them (CI does, so none stops
#                           compiling unseen)
# Arguments after the part go to the program that measures, e.g.
#   ./bench.sh startup --runs 21
#   ./bench.sh numbers --benchmark_filter=writeNumber
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

part=${1:-all}
if [ $# -gt 0 ]; then
    shift
fi
case $part in
all | startup | phases | instructions | numbers | calculator | build) ;;
*)
    # The usage is the comment block under the licence header.
    sed -n '/^# Builds the benchmarks/,/^set -euo/p' "$0" | sed '$d' >&2
    exit 2
    ;;
esac
if [ "$part" = all ] && [ $# -gt 0 ]; then
    echo "Arguments go with one part only: ./bench.sh PART ARGUMENTS" >&2
    exit 2
fi

ensure_packages "$BUILD_PACKAGES" "$BENCH_PACKAGES"
dir=build/bench
build_quietly "$dir" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_BENCHMARKS=ON -DVANTOREL_TESTS=OFF

# A private X server and session bus, as a desktop session has both. The
# server does not reset when its last client leaves (-noreset): the next
# program started would now and then find no display.
headless() {
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset" dbus-run-session -- "$@"
}

run_startup() {
    echo "== Start-up: calculator against a window with a label and a button, and an empty one"
    # Debian's own Python, which python3-xlib is installed for.
    /usr/bin/python3 bench/startup.py "$dir/src/vantorel-calculator" "$dir/bench/startup-floor" \
        "$dir/bench/startup-baseline" "$@"
}
run_phases() {
    echo "== Start-up phases of the calculator"
    headless "$dir/bench/startup_phases" "$@" 2>&1 |
        grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints -e "^dbus-daemon\["
}
run_instructions() {
    echo "== Start-up instructions (callgrind, offscreen)"
    /usr/bin/python3 bench/instructions.py "$dir/bench/startup_phases" "$dir/bench/startup-floor" "$@"
}
run_numbers() {
    echo "== Number library"
    "$dir/bench/numbers_bench" "$@"
}
run_calculator() {
    echo "== Handlers and tracking table (offscreen; processor time)"
    "$dir/bench/calculator_bench" --benchmark_counters_tabular=true "$@"
}

if [ "$part" = build ]; then
    exit 0
elif [ "$part" = all ]; then
    run_startup "$@" # no arguments here: checked above
    run_phases "$@"
    run_instructions "$@"
    run_numbers "$@"
    run_calculator "$@"
else
    "run_$part" "$@"
fi
