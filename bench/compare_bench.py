#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Whole-process timing of keelmark-cli diff and merge on generated 6,000-row ship files.

BASE is the generated large file. THEIRS differs from it in 300 ships: 280 with a changed
shield (every 10th of them with a new comment too), 10 removed, 10 added. MINE changes the
point value of 150 other ships. The script times `diff BASE THEIRS` and
`merge BASE MINE THEIRS -o OUT` (interleaved, so load changes hit both alike), prints
medians and the peak memory against the size of one file, and checks the results.

usage: bench/compare_bench.py [BUILD_DIR] [--runs N] [--keep FOLDER]
(--keep writes the files into FOLDER and leaves them there, to profile a command by hand)
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

SHIELD1 = 20  # field index of a version 5 row: columns below 106 sit at their own index
BPV = 4


def variant(rows, change, remove=(), add=()):
    """The rows with change(index, fields) applied, some removed and some added after."""
    out = []
    for index, row in enumerate(rows):
        if index in remove:
            continue
        fields = row.split(b"\t")
        change(index, fields)
        out.append(b"\t".join(fields))
    return out + list(add)


def run(launcher, command):
    """Runs a command through the small launcher; returns (seconds, peak KiB, exit code)."""
    done = subprocess.run([launcher] + command, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE)
    seconds, kib = done.stderr.decode().split()[-2:]
    return float(seconds), int(kib), done.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--keep", metavar="FOLDER")
    args = parser.parse_args()
    cli = os.path.join(args.build, "src/cli/keelmark-cli")
    maker = os.path.join(args.build, "bench/keelmark_make_large_spec")
    launcher = os.path.join(args.build, "bench/keelmark_peak_memory")

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    with tempfile.TemporaryDirectory() as temporary:
        folder = args.keep or temporary
        path = {name: os.path.join(folder, name + ".txt") for name in ("base", "mine", "theirs", "out")}
        subprocess.run([maker, path["base"], "6000"], check=True)
        text = open(path["base"], "rb").read()
        head, body = text[: text.index(b"\n", text.index(b"Race")) + 1], text[text.index(b"\n", text.index(b"Race")) + 1:]
        rows = body.split(b"\n")[:-1]

        theirs_changed = set(range(5, 6000, 21))
        theirs_changed = set(sorted(theirs_changed)[:280])
        removed = set(range(13, 6000, 600))
        added = [row.replace(b"\t", b"-mod\t", 3).replace(b"-mod\t", b"\t", 2) for row in rows[100:110]]

        def theirs_change(index, fields):
            if index in theirs_changed:
                fields[SHIELD1] = str(int(fields[SHIELD1] or 0) + 1).encode()
                if index % 10 == 5:
                    fields[-1] = b" Keelmark Comment:Refitted in the mod.\r"

        def mine_change(index, fields):
            if index % 40 == 17:
                fields[BPV] = str(int(fields[BPV] or 0) + 5).encode()

        with open(path["theirs"], "wb") as f:
            f.write(head + b"\n".join(variant(rows, theirs_change, removed, added)) + b"\n")
        with open(path["mine"], "wb") as f:
            f.write(head + b"\n".join(variant(rows, mine_change)) + b"\n")
        size = os.path.getsize(path["base"])

        commands = {
            "diff": [cli, "diff", path["base"], path["theirs"]],
            "merge": [cli, "merge", path["base"], path["mine"], path["theirs"], "-o", path["out"]],
        }
        expected_code = {"diff": 1, "merge": 0}
        times = {name: [] for name in commands}
        peak = {name: 0 for name in commands}
        for _ in range(args.runs):
            for name, command in commands.items():
                seconds, kib, code = run(launcher, command)
                if code != expected_code[name]:
                    sys.exit(f"{name} exited {code}, expected {expected_code[name]}")
                times[name].append(seconds)
                peak[name] = max(peak[name], kib)

        report = subprocess.run(commands["diff"] + ["--tsv"], capture_output=True).stdout
        changed_ships = {tuple(line.split(b"\t")[:2]) for line in report.splitlines()}
        # The merged file holds THEIRS's changes, and MINE's changes are all that tell it from THEIRS.
        check = subprocess.run([cli, "diff", "--tsv", path["theirs"], path["out"]], capture_output=True).stdout
        columns = {line.split(b"\t")[2] for line in check.splitlines()}

    print(f"files: 6000 rows, {size / 1e6:.2f} MB each; {args.runs} runs each, interleaved")
    print(f"diff reports {len(changed_ships)} ships; merged file against THEIRS differs only in: "
          f"{', '.join(c.decode() for c in sorted(columns))}")
    targets = {"diff": 50, "merge": 100}
    for name in commands:
        median = statistics.median(times[name]) * 1000
        print(f"{name:6s} median {median:7.2f} ms (target at most {targets[name]} ms)"
              f"   min {min(times[name]) * 1000:7.2f} ms   peak RSS {peak[name] / 1024:6.1f} MiB"
              f" = {peak[name] * 1024 / size:4.1f}x one file (target at most 10x)")


if __name__ == "__main__":
    main()
