#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the package's copyright file against the licence data of the tree.

  check_copyright.py SOURCE_DIR COPYRIGHT_FILE

Every file of the tree, with the licences and copyright lines that `reuse
spdx` finds for it (from its header or from .reuse/dep5), must fall under a
Files paragraph that names the same licences and the same copyright lines.
Every licence named has its stand-alone paragraph, whose text is ours from
LICENSES/ or points at Debian's copy of the same text.
"""

import pathlib
import re
import subprocess
import sys

from debian import copyright as dep5

COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")


def words(text):
    """A licence text without its layout."""
    return " ".join(text.split())


def reuse_files(source):
    """{path: (licences, copyright lines)} as `reuse spdx` reports them."""
    report = subprocess.run(["reuse", "spdx"], cwd=source, check=True,
                            capture_output=True, text=True).stdout
    files = {}
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        lines = set()
        for line in (text.group(1) if text else "").splitlines():
            line = re.sub(r"^\s*SPDX-FileCopyrightText:", "", line).strip()
            if line:
                lines.add(line)
        files[name.group(1)] = (licences, lines)
    return files


def paragraph_terms(paragraph):
    licences = set(re.split(r"\s+(?:and|or)\s+", paragraph.license.synopsis.strip()))
    lines = {line.strip() for line in paragraph.copyright.splitlines() if line.strip()}
    return licences, lines


def main():
    source, copyright_file = pathlib.Path(sys.argv[1]), sys.argv[2]
    with open(copyright_file, encoding="utf-8") as f:
        shipped = dep5.Copyright(f, strict=True)
    faults = []

    files = reuse_files(source)
    if not files:
        faults.append("reuse spdx reported no files")
    for path, (licences, lines) in sorted(files.items()):
        paragraph = shipped.find_files_paragraph(path)
        if paragraph is None:
            faults.append(f"{path}: no Files paragraph")
            continue
        said_licences, said_lines = paragraph_terms(paragraph)
        if said_licences != licences:
            faults.append(f"{path}: the tree says {sorted(licences)}, "
                          f"the copyright file {sorted(said_licences)}")
        if said_lines != lines:
            faults.append(f"{path}: the tree says {sorted(lines)}, "
                          f"the copyright file {sorted(said_lines)}")

    named = set()
    for paragraph in shipped.all_files_paragraphs():
        named |= paragraph_terms(paragraph)[0]
    texts = {p.license.synopsis: p.license.text for p in shipped.all_license_paragraphs()}
    for name in sorted(named):
        if name not in texts:
            faults.append(f"{name}: no License paragraph")
            continue
        ours = words((source / "LICENSES" / f"{name}.txt").read_text(encoding="utf-8"))
        common = re.search(r"/usr/share/common-licenses/([\w.+-]+)", texts[name])
        if common:
            debian = words((COMMON_LICENSES / common.group(1)).read_text(encoding="utf-8"))
            if debian != ours:
                faults.append(f"{name}: {common.group(0)} differs from LICENSES/{name}.txt")
        else:
            body = "\n".join("" if line == "." else line for line in texts[name].splitlines())
            if words(body) != ours:
                faults.append(f"{name}: the text differs from LICENSES/{name}.txt")

    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"copyright file agrees with the tree: {len(files)} files, licences {sorted(named)}")


if __name__ == "__main__":
    main()
