#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the reference pictures of the picture test anew: every window of
# the built program under a private Xvfb, at scale factors 1 and 2, into
# tests/program/pictures/RELEASE/ for the Debian release this runs on (each
# release has its own set, as its Qt and faces draw a little differently),
# with the default palette and a dark one. Look at each before committing
# them.
#   scripts/reference_pictures.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/test/src/vantorel-calculator}
[ -x "$program" ] || program=build/release/src/vantorel-calculator
release=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
[ -n "$release" ] || {
    echo "$0: /etc/os-release names no release" >&2
    exit 1
}
echo "Taking the reference pictures of $release with $program ..."
python3 tests/program/picture_test.py "$program" --update "tests/program/pictures/$release"
