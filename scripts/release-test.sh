#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the README's test command (./test.sh) on a fresh clone of the current
# commit inside a minimal system of another Debian release, as a new user of
# that release would: `scripts/release-test.sh trixie`. Needs root.
#
# The system is made once with debootstrap (minbase) from the Debian mirror
# of this machine's own apt sources and kept in
# /var/cache/vantorel-release-test/RELEASE (VANTOREL_RELEASE_CACHE overrides
# the folder), with whatever ./test.sh installed into it, so the next run
# installs only what is missing. Each run mounts /sys, /dev (a slave copy,
# so nothing done inside reaches the host's /dev) and a private /dev/shm,
# and unmounts them on every way out; the suite runs in a process namespace
# of its own with its own /proc. Exits with the status of
# ./test.sh; further arguments go to it (and so to ctest).
set -euo pipefail

usage() {
    echo "usage: $0 RELEASE [ARGUMENTS FOR ./test.sh]   (e.g. $0 trixie)" >&2
    exit 2
}
[ $# -ge 1 ] || usage
release=$1
shift
case $release in
'' | *[!a-z]*) usage ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "$0: needs root (debootstrap, mount, chroot)" >&2
    exit 1
}

top=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$top" rev-parse HEAD)
cache=${VANTOREL_RELEASE_CACHE:-/var/cache/vantorel-release-test}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd -P)
root=$cache/$release
# The clone inside the system, as the system sees it and as the host does.
inside=/srv/vantorel-calculator
clone=$root$inside

# One run per release at a time.
exec 9>"$cache/$release.lock"
flock 9

# The Debian mirror this machine installs from: the first URI of a "deb"
# entry that is not the security archive, in deb822 or one-line form.
host_mirror() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            /^[[:space:]]*$/ { if (deb && uri != "") { print uri; exit } deb = 0; uri = ""; next }
            /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
            /^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { uri = $i; break } }
            END { if (deb && uri != "") print uri }
        ' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { if ($i !~ /security/) print $i; break } }' "$f"
    done
}

# Every mount point at or below the system's root, deepest first.
mounts_below() {
    findmnt -rn -o TARGET | awk -v r="$root" 'index($0, r "/") == 1 || $0 == r' | sort -r
}

# Processes left running inside the system (a test that failed half-way may
# leave its X server behind): ended, so that nothing holds its mounts.
processes_inside() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
    done
    return 0
}

end_processes_inside() {
    local pids
    pids=$(processes_inside)
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086 # one process id a word
    kill $pids 2>/dev/null || true
    sleep 1
    pids=$(processes_inside) # those still there, looked up anew
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
}

unmount_all() {
    local m
    end_processes_inside
    for m in $(mounts_below); do
        umount -R "$m" 2>/dev/null || umount -R -l "$m" || true
    done
    if [ -n "$(mounts_below)" ]; then
        echo "$0: still mounted below $root:" >&2
        mounts_below >&2
        return 1
    fi
}

# Removes a folder inside the system, never while anything is mounted there.
remove_inside() {
    if [ -n "$(mounts_below)" ]; then
        echo "$0: not removing $1: mounts below $root remain" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

if [ ! -x "$root/bin/sh" ]; then
    mirror=$(host_mirror | sed -n 1p)
    [ -n "$mirror" ] || {
        echo "$0: no Debian mirror found in this machine's apt sources" >&2
        exit 1
    }
    # shellcheck disable=SC1091 # the project's own package list, checked by itself
    . "$top/scripts/packages.sh"
    ensure_packages debootstrap
    # Made aside and moved in place whole, so a broken attempt is not kept.
    unmount_all
    fresh=$root.new
    [ ! -e "$fresh" ] || rm -rf --one-file-system "$fresh"
    echo "Making a minimal $release system in $root from $mirror ..."
    if ! debootstrap --variant=minbase "$release" "$fresh" "$mirror" >"$cache/$release.debootstrap.log" 2>&1; then
        tail -n 20 "$cache/$release.debootstrap.log" >&2
        exit 1
    fi
    mv "$fresh" "$root"
fi

trap unmount_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

unmount_all # what an interrupted run may have left
remove_inside "$clone"
mkdir -p "$(dirname "$clone")"
git clone --quiet --no-checkout "$top" "$clone"
git -C "$clone" checkout --quiet --detach "$commit"

# Name resolution for apt; no service started by a package's installation.
cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"

echo "Running ./test.sh on $commit in $(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' "$root/etc/os-release")"
status=0
# In a process namespace of its own, with its own /proc (gone with it): the
# suite sees and signals only its own processes (a screen reader started
# with --replace ends every other one it sees), and whatever it leaves
# running ends with it.
unshare --pid --fork --mount-proc="$root/proc" chroot "$root" /usr/bin/env -i -C "$inside" HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ./test.sh "$@" || status=$?
echo "Debian $release: ./test.sh exited with status $status"
exit "$status"
