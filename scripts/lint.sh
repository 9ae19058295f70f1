#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lints the whole tree and fails on any finding:
#   - the formatting of every C++ file in src/, tests/, bench/ and fuzz/
#     (clang-format with .clang-format, nothing rewritten);
#   - every shell script (shellcheck);
#   - every Python file (flake8, with .flake8);
#   - clang-tidy with the checks of .clang-tidy over the C++ sources of
#     src/, tests/, bench/ and fuzz/ and the headers of the tree that they
#     include, and clazy with its levels 0 and 1 over src/.
# Prints each finding once. Uses the compile commands of build/lint (the
# lint preset, with clang; only the moc files are generated).
#   scripts/lint.sh              everything
#   scripts/lint.sh FILE...      clang-tidy and clazy on these source files only
# A deliberate case is kept with a NOLINT comment (clang-tidy), a
# "clazy:exclude=CHECK" comment (clazy) or a "shellcheck disable=CODE"
# comment that names the check and gives the reason in one line.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages "$BUILD_PACKAGES" "$TEST_PACKAGES" "$BENCH_PACKAGES" "$LINT_PACKAGES"
status=0

# ---- Formatting ----
mapfile -t cxx < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if ! clang-format --dry-run -Werror "${cxx[@]}"; then
    echo "lint: clang-format: files above are not formatted (clang-format -i FILE)" >&2
    status=1
fi

# ---- Shell scripts ----
# Every file with a shell's #! line, and the sourced scripts/packages.sh.
mapfile -t shells < <(
    find . -path ./build -prune -o -path ./.git -prune -o -type f -print |
        while read -r file; do
            head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$file"
        done | sort
)
shells+=(scripts/packages.sh)
if ! shellcheck -x "${shells[@]}"; then
    echo "lint: shellcheck: findings above" >&2
    status=1
fi

# ---- Python ----
# flake8 over every Python file of the tree, by name or by its first line.
python_files=()
while IFS= read -r -d '' file; do
    case $file in
    *.py) python_files+=("$file") ;;
    *) head -n 1 -- "$file" 2>/dev/null | grep -q '^#!.*python' && python_files+=("$file") ;;
    esac
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z; else
    find . \( -path ./build -o -path ./.git \) -prune -o -type f -print0; fi)
if flake8 -- "${python_files[@]}"; then
    echo "lint: ${#python_files[@]} Python files, flake8 clean"
else
    echo "lint: flake8: findings above" >&2
    status=1
fi

# ---- clang-tidy and clazy ----
# The lint preset of CMakePresets.json, configured afresh when the presets
# change.
dir=build/lint
if [ ! -f "$dir/build.ninja" ] || [ CMakePresets.json -nt "$dir/CMakeCache.txt" ]; then
    rm -rf "$dir"
    log=$(mktemp)
    if ! cmake --preset lint >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
else
    # Picks up new or removed source files.
    cmake "$dir" >/dev/null
fi
# The tests include the moc files of their own classes.
mapfile -t autogen < <(ninja -C "$dir" -t targets all | sed -n 's/^\([^:]*_autogen\): phony$/\1/p')
if [ ${#autogen[@]} -gt 0 ] && ! ninja -C "$dir" "${autogen[@]}" >/dev/null; then
    echo "lint: generating the moc files failed" >&2
    exit 1
fi

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(python3 -c '
import json, os, sys
roots = [os.path.join(os.getcwd(), d) + os.sep for d in ("src", "tests", "bench", "fuzz")]
for entry in json.load(open(sys.argv[1])):
    path = os.path.join(entry["directory"], entry["file"])
    if any(path.startswith(root) for root in roots):
        print(os.path.relpath(path))
' "$dir/compile_commands.json" | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "lint: no source files found" >&2
    exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The tree's own headers; not the moc files under build/.
headers="^$PWD/(src|tests|bench|fuzz)/"
jobs=$(nproc)

# One tool run per file, as many at a time as there are cores; each writes
# its own log, and a failed run (a crash, a file that does not compile)
# leaves a .failed mark.
lint_one() {
    local tool=$1 file=$2 log
    log="$out/$tool-$(echo "$file" | tr / _).log"
    case $tool in
    tidy) clang-tidy -p "$dir" --quiet --header-filter="$headers" "$file" >"$log" 2>&1 || touch "$log.failed" ;;
    clazy)
        case $file in src/*) ;; *) return 0 ;; esac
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
[ "$count" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
