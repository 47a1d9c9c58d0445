#!/usr/bin/env bash
# Puts the SPDX lines of the project's licence at the head of every source file that git
# tracks (C++, CMake, shell, Python, sanitizer suppressions, the desktop entry and the XML
# and SVG resources):
#
#   SPDX-FileCopyrightText: 2026 Norrvik Software Group
#   SPDX-License-Identifier: MIT
#
# in the file's own comment form, after a "#!" line, an XML declaration or a DOCTYPE.
# A file that already names an SPDX licence near its head is left as it is, so the
# script can run any number of times. Data files (dat/, samples/, test inputs,
# translations, pictures) are not touched: LICENSE covers them.
#
#   scripts/add-spdx.sh           add the lines where they are missing, list the files
#   scripts/add-spdx.sh --check   only list the files that lack them; exit 1 if any
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-add}"
case "$mode" in add|--check) ;; *) echo "usage: $0 [--check]" >&2; exit 2 ;; esac

cd "$root"
git ls-files -z | python3 -c '
import os, re, sys

MODE = sys.argv[1]
LINES = ["SPDX-FileCopyrightText: 2026 Norrvik Software Group", "SPDX-License-Identifier: MIT"]
SKIP_DIRS = ("dat/", "samples/", "translations/", "tests/core/golden/", "tests/gui/data/")

def style(path):
    name = os.path.basename(path)
    ext = os.path.splitext(name)[1]
    if path.startswith(SKIP_DIRS):
        return None
    if ext in (".cpp", ".h", ".hpp", ".c"):
        return ("// ", "")
    if name == "CMakeLists.txt" or ext in (".cmake", ".sh", ".py", ".desktop", ".supp") or path == ".ci/run":
        return ("# ", "")
    if ext in (".xml", ".svg", ".qrc", ".in") and name.endswith((".xml", ".svg", ".qrc", ".xml.in")):
        return ("<!-- ", " -->")
    return None

def head_end(lines):
    """Index of the first line after a #! line, an XML declaration or a DOCTYPE."""
    i = 0
    while i < len(lines) and (
            (i == 0 and lines[i].startswith("#!"))
            or lines[i].startswith("<?xml")
            or lines[i].startswith("<!DOCTYPE")):
        i += 1
    return i

missing = []
for path in sys.stdin.read().split("\0"):
    if not path or not os.path.isfile(path):
        continue
    form = style(path)
    if form is None:
        continue
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8")
    if re.search(r"SPDX-License-Identifier:", "\n".join(text.splitlines()[:8])):
        continue
    missing.append(path)
    if MODE == "--check":
        continue
    newline = "\r\n" if "\r\n" in text else "\n"
    lines = text.split(newline)
    at = head_end(lines)
    header = [form[0] + line + form[1] for line in LINES]
    # A blank line parts the SPDX lines from the text that follows.
    rest = lines[at:]
    if rest and rest[0].strip():
        header.append("")
    lines[at:at] = header
    with open(path, "wb") as f:
        f.write(newline.join(lines).encode("utf-8"))

for path in missing:
    print(path)
if MODE == "--check":
    sys.exit(1 if missing else 0)
print("add-spdx: %d file(s) %s" % (len(missing), "updated" if MODE != "--check" else "lack the lines"), file=sys.stderr)
' "$mode"
