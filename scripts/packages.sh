# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Debian packages that are missing and builds, quietly: one line
# before each long step, nothing when all is there. Sourced by the scripts
# at the top of the tree.
# The package lists are read by those scripts:
# shellcheck shell=bash disable=SC2034

# What building and running the calculator needs; qt6-wayland lets it run
# natively on a Wayland desktop (without it Qt falls back to XWayland);
# libfontconfig-dev for reading the font configuration early.
BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libfontconfig-dev fonts-liberation fonts-crosextra-carlito qt6-wayland"
# What the tests need on top; weston is the Wayland compositor of the
# Wayland test; qt6ct the desktop colour schemes of the theme test; orca,
# speech-dispatcher (with its espeak-ng voice) and openbox the screen reader
# test; git lets reuse read which files the project tracks (without it reuse
# lints build/ too).
TEST_PACKAGES="git libgtest-dev xvfb xauth xdotool x11-utils locales python3 imagemagick desktop-file-utils appstream dpkg-dev file at-spi2-core dbus-x11 python3-pyatspi reuse lintian man-db librsvg2-bin weston qt6ct orca speech-dispatcher speech-dispatcher-espeak-ng openbox"
# What the benchmarks and the fuzzer need on top.
BENCH_PACKAGES="libbenchmark-dev clang libclang-rt-dev xvfb xauth python3 python3-xlib dbus-daemon valgrind"
# What scripts/lint.sh needs on top of the build packages (and of the test
# and benchmark packages, whose sources it lints too); flake8 lints the
# Python files.
LINT_PACKAGES="clang clang-tidy clazy clang-format shellcheck python3 flake8"

# Each argument is a list of package names separated by spaces.
ensure_packages() {
    local missing=()
    local list p
    local names=()
    for list in "$@"; do
        read -ra names <<<"$list"
        for p in "${names[@]}"; do
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
                missing+=("$p")
        done
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    local log
    log=$(mktemp)
    if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# A locale whose decimal separator is a comma, for the number tests.
ensure_comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Generating the de_DE.UTF-8 locale ..."
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
}

# Configures a build folder and builds it quietly; shows the log on failure.
# Configures afresh when the folder is new or when the CMake options differ
# from those of its last configure, which $dir/build_quietly.options keeps.
# Says so before a step that takes a while; says nothing when all is built.
build_quietly() {
    local dir=$1
    shift
    local stamp=$dir/build_quietly.options
    local options
    options=$(printf '%s\n' "$@")
    local configure=yes
    if [ ! -f "$dir/build.ninja" ]; then
        echo "Building in $dir (the first build takes a few minutes) ..."
    elif [ ! -f "$stamp" ] || [ "$options" != "$(cat "$stamp")" ]; then
        echo "Building in $dir with changed options ..."
    else
        configure=no
        # A dry run tells whether anything is out of date.
        case $(cmake --build "$dir" -- -n 2>&1) in
        *"ninja: no work to do"*) ;;
        *) echo "Building in $dir ..." ;;
        esac
    fi
    local log
    log=$(mktemp)
    if [ $configure = yes ]; then
        rm -f "$stamp"
        # --fresh: an option left out takes its default again.
        if ! cmake --fresh -S . -B "$dir" -G Ninja "$@" >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        printf '%s\n' "$options" >"$stamp"
    fi
    if ! cmake --build "$dir" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
