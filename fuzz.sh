#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes reading and writing number texts: builds the libFuzzer target with
# clang and the address and undefined-behaviour sanitizers in build/fuzz,
# and runs it for SECONDS (default 60) on a copy of the seed corpus
# fuzz/corpus in build/fuzz/corpus (inputs found earlier are kept there).
#   ./fuzz.sh 600
#   ./fuzz.sh replay   runs each seed of fuzz/corpus once and stops (seconds;
#                      CI does this, so the target keeps building and no
#                      seed that once found a fault finds it again)
# A failing input is written to build/fuzz/crash-* (or timeout-*, oom-*);
# run build/fuzz/fuzz/number_text_fuzz FILE to see it again.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

seconds=${1:-60}
if ! [[ $seconds =~ ^([0-9]+|replay)$ ]]; then
    echo "usage: $0 [SECONDS | replay]" >&2
    exit 2
fi

ensure_packages "$BUILD_PACKAGES" "$BENCH_PACKAGES"
dir=build/fuzz
build_quietly "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOREL_FUZZ=ON -DVANTOREL_GUI=OFF \
    -DVANTOREL_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if [ "$seconds" = replay ]; then
    echo "Replaying the seed corpus ..."
    log=$(mktemp)
    if ! "$dir/fuzz/number_text_fuzz" -runs=0 fuzz/corpus >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
    exit 0
fi
mkdir -p "$dir/corpus"
cp -n fuzz/corpus/* "$dir/corpus/"

echo "Fuzzing number texts for $seconds s; libFuzzer reports as it goes ..."
# -timeout: a single input that takes 10 s counts as a hang.
exec "$dir/fuzz/number_text_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$dir/corpus"
