#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lints the program's sources: clang-tidy with the checks of .clang-tidy and
# clazy with its levels 0 and 1, over every source file in src/ and the
# headers of src/ that they include. Prints each finding once and fails if
# there is any. Uses the compile commands of build/lint (configured here with
# clang, nothing is compiled).
#   scripts/lint.sh              all of src/
#   scripts/lint.sh FILE...      these source files only (e.g. src/numbers/*.cpp)
# A deliberate case is kept with a NOLINT comment (clang-tidy) or a
# "clazy:exclude=CHECK" comment (clazy) that names the check and gives the
# reason in one line.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $LINT_PACKAGES

# ---- Python: flake8 (settings in .flake8) over every Python file of the
# tree, by name or by its first line; its findings fail the lint at the end.
python_files=()
while IFS= read -r -d '' file; do
    case $file in
    *.py) python_files+=("$file") ;;
    *) head -n 1 -- "$file" 2>/dev/null | grep -q '^#!.*python' && python_files+=("$file") ;;
    esac
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z; else
    find . \( -path ./build -o -path ./.git \) -prune -o -type f -print0; fi)
python_lint=0
flake8 -- "${python_files[@]}" || python_lint=1
echo "lint: ${#python_files[@]} Python files, flake8 $([ $python_lint -eq 0 ] && echo clean || echo "found the above")"
# ---- end of the Python section
dir=build/lint
if [ ! -f "$dir/build.ninja" ]; then
    log=$(mktemp)
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DVANTOREL_TESTS=OFF >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
else
    # Picks up new or removed source files.
    cmake "$dir" >/dev/null
fi

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(python3 -c '
import json, os, sys
root = os.path.join(os.getcwd(), "src") + os.sep
for entry in json.load(open(sys.argv[1])):
    path = os.path.join(entry["directory"], entry["file"])
    if path.startswith(root):
        print(os.path.relpath(path))
' "$dir/compile_commands.json" | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "lint: no source files found" >&2
    exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
headers='/src/(app|core|numbers|toolkit|window)/'
jobs=$(nproc)

# One tool run per file, as many at a time as there are cores; each writes
# its own log, and a failed run (a crash, a file that does not compile)
# leaves a .failed mark.
lint_one() {
    local tool=$1 file=$2 log
    log="$out/$tool-$(echo "$file" | tr / _).log"
    case $tool in
    tidy) clang-tidy -p "$dir" --quiet "$file" >"$log" 2>&1 || touch "$log.failed" ;;
    clazy)
        clazy-standalone -p "$dir" --checks=level0,level1 --header-filter="$headers" \
            --ignore-dirs='^/usr/' "$file" >"$log" 2>&1 || touch "$log.failed"
        ;;
    esac
}
export -f lint_one
export dir out headers
echo "Linting ${#files[@]} files with clang-tidy and clazy (a few minutes) ..."
printf '%s\n' "${files[@]}" | sed 's/^/tidy /' >"$out/jobs"
printf '%s\n' "${files[@]}" | sed 's/^/clazy /' >>"$out/jobs"
xargs -P "$jobs" -L 1 bash -c 'lint_one "$@"' _ <"$out/jobs"

# The findings, each once (a header's findings come with every file that
# includes it): the diagnostic line with the source line and marker after it.
python3 - "$out" <<'EOF'
import glob, os, re, sys
out = sys.argv[1]
finding = re.compile(r"^(\S+?):(\d+):(\d+): (warning|error): (.*)$")
seen, findings = set(), []
for log in sorted(glob.glob(os.path.join(out, "*.log"))):
    lines = open(log, errors="replace").read().splitlines()
    for i, line in enumerate(lines):
        m = finding.match(line)
        if not m:
            continue
        key = (os.path.relpath(m.group(1)), int(m.group(2)), int(m.group(3)), m.group(5))
        if key in seen:
            continue
        seen.add(key)
        context = [l for l in lines[i + 1:i + 3] if not finding.match(l)]
        findings.append((key, context))
for (path, line, column, text), context in sorted(findings):
    print("%s:%d:%d: %s" % (path, line, column, text))
    for l in context:
        print("    " + l)
open(os.path.join(out, "count"), "w").write(str(len(findings)))
EOF
count=$(cat "$out/count")
failed=$(find "$out" -name '*.failed' | wc -l)
if [ "$failed" -gt 0 ]; then
    echo "lint: $failed tool runs failed; their output:" >&2
    for mark in "$out"/*.failed; do
        log=${mark%.failed}
        echo "== $(basename "$log")" >&2
        tail -n 20 "$log" >&2
    done
fi
echo "lint: ${#files[@]} files, $count findings"
[ "$count" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$python_lint" -eq 0 ]
