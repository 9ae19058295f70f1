#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# build_quietly (scripts/packages.sh) on a small project of its own: one
# line before each configure or build, nothing when all is built, and a
# fresh configure whenever the CMake options differ from the last ones.
#   build_quietly_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
. "$source_dir/scripts/packages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# FLAVOUR lands in flavour.txt at configure time; copy.txt is built from
# source.txt; FLAVOUR=bad fails the configure.
cat >CMakeLists.txt <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
set(FLAVOUR plain CACHE STRING "")
if(FLAVOUR STREQUAL bad)
    message(FATAL_ERROR "no bad flavour")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/flavour.txt "${FLAVOUR}")
add_custom_command(OUTPUT copy.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/source.txt copy.txt
    DEPENDS ${CMAKE_SOURCE_DIR}/source.txt)
add_custom_target(copy ALL DEPENDS copy.txt)
PROJECT
echo one >source.txt

failures=0
# step DESCRIPTION STATUS OUTPUT FLAVOUR COPY -- OPTIONS...: runs
# build_quietly out OPTIONS and checks its status, its whole output (stdout
# and stderr), and what the build folder then holds.
step() {
    local description=$1 status=$2 expected=$3 flavour=$4 copy=$5
    shift 6
    local output got=0
    output=$(build_quietly out "$@" 2>&1) || got=$?
    local fault=""
    [ "$got" -eq "$status" ] || fault+=" status $got, expected $status;"
    if [ "$status" -eq 0 ]; then
        [ "$output" = "$expected" ] || fault+=" output '$output', expected '$expected';"
        [ "$(cat out/flavour.txt)" = "$flavour" ] ||
            fault+=" flavour '$(cat out/flavour.txt)', expected '$flavour';"
        [ "$(cat out/copy.txt)" = "$copy" ] || fault+=" copy '$(cat out/copy.txt)', expected '$copy';"
    elif [[ $output != *"$expected"* ]]; then
        fault+=" output '$output' lacks '$expected';"
    fi
    if [ -n "$fault" ]; then
        echo "FAIL $description:$fault"
        failures=$((failures + 1))
    fi
}

first="Building in out (the first build takes a few minutes) ..."
changed="Building in out with changed options ..."
step "a new folder" 0 "$first" salt one -- -DFLAVOUR=salt
step "nothing changed" 0 "" salt one -- -DFLAVOUR=salt
echo two >source.txt
step "a changed source" 0 "Building in out ..." salt two -- -DFLAVOUR=salt
step "a changed option" 0 "$changed" pepper two -- -DFLAVOUR=pepper
step "an option left out takes its default" 0 "$changed" plain two --
step "no options, again" 0 "" plain two --
step "a failing configure shows its log" 1 "no bad flavour" - - -- -DFLAVOUR=bad
step "after a failing configure" 0 "$changed" plain two --

[ "$failures" -eq 0 ] || exit 1
echo "build_quietly configures and builds as its options and sources say"
