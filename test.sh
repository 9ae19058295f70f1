#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the tests need, builds, and runs the whole test suite
# headless. Arguments go to ctest, e.g. `./test.sh -L unit`; a run that
# selects no test fails.
#   --sanitize   build with address and undefined-behaviour sanitizers
#                (in build/sanitize) and run the tests there
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

dir=build/test
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    dir=build/sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
fi

ensure_packages "$BUILD_PACKAGES" "$TEST_PACKAGES"
ensure_comma_locale
build_quietly "$dir" "${options[@]}"
cd "$dir"
# A run that selects no test fails, and says why: a mistyped name or label
# would otherwise pass having tested nothing. (ctest joins two -L with
# "and"; one -L takes a regular expression: -L 'ui|unit'.)
if ctest -N "$@" 2>/dev/null | grep -q '^Total Tests: 0$'; then
    echo "test.sh: no test matches the arguments: $*" >&2
    exit 1
fi
ctest --output-on-failure --no-tests=error -j2 "$@"
