#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# CMakePresets.json builds what the scripts build: each script is run on a
# stand-in of scripts/packages.sh that prints the build folder and the
# CMake options it is given, and the preset of that folder must set the
# same build type and options. Nothing is installed or built.
#   presets_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$source_dir"/{run,test,bench,fuzz,package}.sh "$source_dir/CMakePresets.json" "$work/"
cat >"$work/scripts/packages.sh" <<'STUB'
BUILD_PACKAGES= TEST_PACKAGES= BENCH_PACKAGES= LINT_PACKAGES=
ensure_packages() { :; }
ensure_comma_locale() { :; }
build_quietly() { printf '%s\n' "$@" >"$(dirname "$0")/built.txt"; exit 0; }
STUB

failures=0
# check SCRIPT ARGUMENTS...: what the script builds matches its preset.
check() {
    rm -f "$work/built.txt"
    if ! (cd "$work" && DISPLAY=:99 bash "$@" >/dev/null 2>&1) || [ ! -f "$work/built.txt" ]; then
        echo "FAIL: $* did not reach build_quietly"
        failures=$((failures + 1))
        return
    fi
    if ! python3 - "$work/CMakePresets.json" "$work/built.txt" "$*" <<'CHECK'; then
import json, sys
presets, built, script = sys.argv[1:]
words = open(built).read().split("\n")[:-1]
folder, options = words[0], words[1:]
wanted = {}
for option in options:
    if not option.startswith("-D") or "=" not in option:
        sys.exit("%s: option %s is not -DNAME=VALUE" % (script, option))
    name, value = option[2:].split("=", 1)
    wanted[name] = value
found = None
for preset in json.load(open(presets))["configurePresets"]:
    if "build/" + preset["name"] == folder:
        found = preset
if found is None:
    sys.exit("%s: no preset builds in %s" % (script, folder))
# A preset's variables with those of the presets it inherits.
by_name = {p["name"]: p for p in json.load(open(presets))["configurePresets"]}
variables, chain = {}, [found]
while chain:
    preset = chain.pop()
    parents = preset.get("inherits", [])
    chain += [by_name[p] for p in ([parents] if isinstance(parents, str) else parents)]
    for name, value in preset.get("cacheVariables", {}).items():
        variables.setdefault(name, value)
if variables != wanted:
    sys.exit("%s builds %s with %s, its preset sets %s" % (script, folder, wanted, variables))
CHECK
        failures=$((failures + 1))
    fi
}

check run.sh
check test.sh
check test.sh --sanitize
check bench.sh build
check fuzz.sh replay
check package.sh

if [ "$failures" -gt 0 ]; then
    echo "$failures scripts differ from their presets"
    exit 1
fi
echo "every script builds as its preset"
