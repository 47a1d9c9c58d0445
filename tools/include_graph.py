#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Print the include arrows between the folders of src/gui and flag any that points up.

The folders are layered top to bottom (app, then browser, problems and compare side by
side, pages, fighters and weapons, widgets and art, document and settings); the core is
below them all. An include may point down the list or stay inside its own layer (a
folder's own files, or a side neighbour such as fighters -> weapons); one that points
up is a fault. Also names every file outside the browser, the app and the tests that
includes the form's header, and every source of src/gui over the line limit.

Usage: tools/include_graph.py [--max-lines N] [--root CHECKOUT]; exits 1 when anything is flagged.
"""

import argparse
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = [
    ["app"],
    ["browser", "problems", "compare", "fleet"],
    ["pages"],
    ["fighters", "weapons"],
    ["widgets", "art"],
    ["document", "settings"],
]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([^"/]+)/[^"]+)"', re.MULTILINE)
# Headers every layer may include: seams that hold no widget.
SEAMS = {
    "widgets/PromptService.h": "the prompt seam (every message box and file dialog); no widget in it",
}
FORM_HEADER = "browser/CKeelmarkView.h"
FORM_USERS = ("src/gui/browser/", "src/gui/app/", "tests/", "bench/")


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".cpp", ".h"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--max-lines", type=int, default=700)
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the checkout to look at")
    args = parser.parse_args()
    root = args.root.resolve()
    gui = root / "src" / "gui"

    arrows = collections.Counter()
    seams = collections.Counter()
    for path in sources(gui):
        source = path.relative_to(gui).parts[0]
        if source not in RANK:
            continue
        for header, target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            # The core has folders of the same names (compare/, ...): only a header of
            # src/gui is an arrow between its folders.
            if target not in RANK or target == source or not (gui / header).is_file():
                continue
            if header in SEAMS:
                seams[(source, header)] += 1
            else:
                arrows[(source, target)] += 1

    faults = 0
    print("include arrows between src/gui folders (files including):")
    for (source, target), count in sorted(arrows.items(), key=lambda a: (RANK[a[0][0]], a[0][0], RANK[a[0][1]], a[0][1])):
        up = RANK[target] < RANK[source]
        faults += up
        side = RANK[target] == RANK[source]
        mark = "  UP" if up else ("  (same layer)" if side else "")
        print(f"  {source:9} -> {target:9} {count:3}{mark}")

    for (source, header), count in sorted(seams.items(), key=lambda a: RANK[a[0][0]]):
        if RANK[header.split("/")[0]] < RANK[source]:
            print(f"  {source:9} -> {header} {count:3}  (seam: {SEAMS[header]})")

    users = []
    for folder in ("src", "tests", "bench", "fuzz"):
        for path in sources(root / folder):
            relative = path.relative_to(root).as_posix()
            if f'"{FORM_HEADER}"' in path.read_text(encoding="utf-8") and not relative.startswith(FORM_USERS):
                users.append(relative)
    print(f"files outside the browser, the app and the tests that include {FORM_HEADER}: {len(users)}")
    for relative in users:
        print(f"  {relative}")
    faults += len(users)

    long_files = []
    for path in sources(gui):
        if path.suffix == ".cpp":
            lines = len(path.read_text(encoding="utf-8").splitlines())
            if lines > args.max_lines:
                long_files.append((lines, path.relative_to(root).as_posix()))
    print(f"sources of src/gui over {args.max_lines} lines: {len(long_files)}")
    for lines, relative in sorted(long_files, reverse=True):
        print(f"  {lines:5}  {relative}")

    print(f"arrows pointing up: {sum(1 for (source, target) in arrows if RANK[target] < RANK[source])}")
    return 1 if faults or long_files else 0


if __name__ == "__main__":
    sys.exit(main())
