#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Peak memory of keelmark-cli merge and of the editor on generated 60,000-row ship files
(about 30 MB each), for one build or two side by side.

merge: BASE is the generated file, MINE changes Shield 1 of every 50th ship, THEIRS a
column of every 70th; peak resident size of `merge BASE MINE THEIRS -o OUT`.
editor: keelmark_editor_memory_bench on a copy of BASE (open, Problems panel, a Find
search, twenty edits, ten undos, save); its peak resident size after each stage.
Figures in KiB; with two builds each command runs alternately in both and the last
column gives AFTER / BEFORE.

usage: bench/memory_compare.py [BUILD_DIR] [--before OTHER_BUILD_DIR] [--rows N] [--runs N]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHIELD1 = 20   # field index of a version 5 row: columns below 106 sit at their own index
REFITS = 120


def variant(lines, step, field, value):
    """The file's lines with `field` of every `step`-th row set to `value`."""
    out = []
    for index, line in enumerate(lines):
        if index > 0 and index % step == 0 and line:
            fields = line.split(b"\t")
            if len(fields) > field:
                fields[field] = value
            line = b"\t".join(fields)
        out.append(line)
    return b"\n".join(out)


def peak_of(launcher, command):
    """Runs a command through the small launcher; returns its peak resident KiB."""
    done = subprocess.run([launcher] + command, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    if done.returncode not in (0, 1):
        sys.exit(f"failed ({done.returncode}): {' '.join(command)}\n{done.stderr}")
    return int(done.stderr.split()[-1])


def editor_stages(launcher, bench, source, folder):
    """Runs the editor benchmark on a copy of `source` through the small launcher (so that
    it does not start with this script's size); returns {stage: peak KiB}."""
    copy = os.path.join(folder, "edited.txt")
    shutil.copyfile(source, copy)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([launcher, bench, copy], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, env=env)
    if done.returncode != 0:
        sys.exit(f"failed: {bench}")
    stages = {}
    for line in done.stdout.splitlines():
        found = re.match(r"(.+)\tpeak (\d+)\tresident (\d+)\theap (\d+)", line)
        if found:
            stages[found.group(1)] = int(found.group(2))
    return stages


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--before", help="a build of the code to compare with")
    parser.add_argument("--rows", type=int, default=60000)
    parser.add_argument("--runs", type=int, default=2)
    args = parser.parse_args()
    builds = ([("before", args.before)] if args.before else []) + [("after" if args.before else "peak", args.build)]
    launcher = os.path.join(args.build, "bench/keelmark_peak_memory")

    with tempfile.TemporaryDirectory() as folder:
        base = os.path.join(folder, "base.txt")
        subprocess.run([os.path.join(args.build, "bench/keelmark_make_large_spec"), base, str(args.rows)],
                       check=True)
        with open(base, "rb") as f:
            lines = f.read().split(b"\n")
        mine = os.path.join(folder, "mine.txt")
        theirs = os.path.join(folder, "theirs.txt")
        with open(mine, "wb") as f:
            f.write(variant(lines, 50, SHIELD1, b"31"))
        with open(theirs, "wb") as f:
            f.write(variant(lines, 70, REFITS, b"9"))
        del lines
        print(f"rows\t{args.rows}\tfile\t{os.path.getsize(base) // 1024} KiB")

        merge = {name: [] for name, _ in builds}
        editor = {name: {} for name, _ in builds}
        for _ in range(args.runs):  # alternately, so that both see the same machine
            for name, build in builds:
                cli = os.path.join(build, "src/cli/keelmark-cli")
                merge[name].append(peak_of(launcher, [cli, "merge", base, mine, theirs, "-o",
                                                      os.path.join(folder, "out.txt")]))
                bench = os.path.join(build, "bench/keelmark_editor_memory_bench")
                for stage, kib in editor_stages(launcher, bench, base, folder).items():
                    editor[name][stage] = max(editor[name].get(stage, 0), kib)

        names = [name for name, _ in builds]
        print("peak resident KiB\t" + "\t".join(names) + ("\tafter/before" if args.before else ""))
        rows = [("merge of three files", [max(merge[name]) for name in names])]
        for stage in editor[names[-1]]:
            rows.append((f"editor, {stage}", [editor[name].get(stage, 0) for name in names]))
        for label, figures in rows:
            line = label + "\t" + "\t".join(str(kib) for kib in figures)
            if args.before and figures[0]:
                line += f"\t{figures[1] / figures[0]:.2f}"
            print(line)


if __name__ == "__main__":
    main()
