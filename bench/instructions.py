#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Instructions of the start-up, counted with callgrind on the offscreen
platform: the calculator (startup_phases 0: its three windows built and the
main window shown and painted once) against the floor (a window with a
label and a button, ended after its first frame).

For each it prints the instructions in all and on the main thread, how
many of them Qt spends finding fonts (QFontDatabasePrivate::findFont, which
matches a request and loads its font engine, and which opens the font
database the first time), the part of that which opens the database
(fontconfig reading its configuration and listing the fonts: every program
that shows text pays it alike), what fontconfig's reading of its
configuration (FcInit) takes on whichever thread, and the number of font
engines loaded. Matching is findFont without the opening of the database:
what the fonts themselves cost. Counts do not vary with the load of the
machine, so they compare two builds where times cannot.

Usage: instructions.py STARTUP_PHASES FLOOR
"""

import os
import re
import subprocess
import sys
import tempfile

# The part of the start-up that finding fonts beyond opening the database
# may take, at most.
MATCHING_GOAL = 0.15

FIND_FONT = "QFontDatabasePrivate::findFont("
OPEN_DATABASE = "QFontDatabasePrivate::ensureFontDatabase("
LOAD_ENGINE = "QFontconfigDatabase::fontEngine("
READ_CONFIGURATION = "FcInit "

COUNT = re.compile(r"^\s*([\d,]+)\s")
CALLS = re.compile(r"\((\d+)x\)")


def count(line):
    return int(COUNT.match(line).group(1).replace(",", ""))


def profile(command):
    """The call trees of a run of the command, one a thread, the main thread
    first, as callgrind_annotate prints them."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                        "--callgrind-out-file=" + out] + command,
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        # One file a thread: callgrind.out-01, -02, ...
        threads = sorted(name for name in os.listdir(folder) if name.startswith("callgrind.out-"))
        return [subprocess.run(["callgrind_annotate", "--inclusive=yes", "--tree=calling",
                                os.path.join(folder, name)],
                               capture_output=True, text=True, check=True).stdout.splitlines()
                for name in threads]


def figures(tree):
    """Instructions in all, in findFont, in opening the database from there,
    in reading the font configuration, and the engines loaded."""
    total = next(count(line) for line in tree if "PROGRAM TOTALS" in line)
    find_font = opening = configuration = engines = 0
    block = None  # the function whose callees the lines below list
    for line in tree:
        if not line.strip():
            block = None
        elif "*  " in line:
            block = line
            if FIND_FONT in line:
                find_font = count(line)
            elif READ_CONFIGURATION in line:
                configuration = count(line)
        elif block is not None and ">   " in line:
            if FIND_FONT in block and OPEN_DATABASE in line:
                opening = count(line)
            if LOAD_ENGINE in line and CALLS.search(line):
                engines += int(CALLS.search(line).group(1))
    return total, find_font, opening, configuration, engines


def main():
    if len(sys.argv) != 3:
        print(__doc__.split("Usage: ")[1].strip(), file=sys.stderr)
        return 2
    programs = [("calculator", [sys.argv[1], "0"]), ("floor", [sys.argv[2], "--first-frame"])]
    print("instructions of the start-up (callgrind, offscreen), millions")
    print("%-11s %9s %9s %10s %7s %10s %10s %10s %7s %8s" % (
        "", "in all", "main", "findFont", "", "database", "FcInit", "matching", "", "engines"))
    results = {}
    for name, command in programs:
        threads = [figures(tree) for tree in profile(command)]
        total, find_font, opening, configuration, engines = (sum(column)
                                                             for column in zip(*threads))
        main_thread = threads[0][0]
        matching = find_font - opening
        results[name] = (total, matching, main_thread)
        print("%-11s %9.2f %9.2f %10.2f %6.1f%% %10.2f %10.2f %10.2f %6.1f%% %8d" % (
            name, total / 1e6, main_thread / 1e6, find_font / 1e6, 100.0 * find_font / total,
            opening / 1e6, configuration / 1e6, matching / 1e6, 100.0 * matching / total,
            engines))
    total, matching, main_thread = results["calculator"]
    print("calculator / floor: %.3f of the instructions, %.3f of those on the main thread" % (
        total / results["floor"][0], main_thread / results["floor"][2]))
    share = matching / total
    print("goal matching (findFont beyond the database) <= %.0f%% of the start-up: %.1f%%, %s" % (
        100 * MATCHING_GOAL, 100 * share, "met" if share <= MATCHING_GOAL else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
