#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Whole-process timing of keelmark-cli query and set --where on a generated 6,000-row
ship file, side by side in one run with Python scripts that do the same with the csv
module (what a modder would script instead). Prints medians and the ratios.

- query: three terms, race=Klingon and year<180 and bpv>150, printing race, class and
  full name as TSV; both outputs are checked to be equal.
- batch set: Shield 1 + 2 on the 1,020 Klingon and Mirak ships, range-checked against the
  field's limits (0 to 4999) as the editor does, written back; both files are checked to
  hold the same ships (keelmark-cli diff).

usage: bench/query_compare.py [BUILD_DIR] [--runs N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

# Field indexes of a version 5 row: columns up to 105 sit at their own index. The
# generated file is CR LF throughout; the csv reader takes a row's CR for its line end.
PY_QUERY = r'''
import csv, sys
RACE, CLASS, BPV, FIRST, FULL_NAME = 0, 2, 4, 6, 150

def number(text):
    try:
        return float(text)
    except ValueError:
        return None

def compare(text, value):
    """-1, 0 or 1: as numbers when both are numbers, otherwise as texts ignoring case."""
    a, b = number(text), number(value)
    if a is None or b is None:
        a, b = text.lower(), value.lower()
    return (a > b) - (a < b)

def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")

with open(sys.argv[1], newline='', encoding='latin-1') as f:
    lines = f.read().split('\n')
title = next(i for i, line in enumerate(lines) if line.startswith('Race\t'))
out = ['Race\tClass\tFull Name']
for row in csv.reader(lines[title + 1:], delimiter='\t', quoting=csv.QUOTE_NONE):
    if len(row) <= FULL_NAME or not row[RACE]:
        continue
    if (compare(row[RACE], 'Klingon') == 0 and compare(row[FIRST], '180') < 0
            and compare(row[BPV], '150') > 0):
        out.append('\t'.join(escape(row[c]) for c in (RACE, CLASS, FULL_NAME)))
sys.stdout.write('\n'.join(out) + '\n')
'''

PY_SET = r'''
import csv, sys
RACE, SHIELD1 = 0, 20
with open(sys.argv[1], newline='', encoding='latin-1') as f:
    lines = f.read().split('\n')
title = next(i for i, line in enumerate(lines) if line.startswith('Race\t'))
rows = list(csv.reader(lines[title + 1:-1], delimiter='\t', quoting=csv.QUOTE_NONE))
refused = 0
for row in rows:
    if row and row[RACE].lower() in ('klingon', 'mirak') and row[SHIELD1] != '':
        value = int(row[SHIELD1]) + 2
        if 0 <= value <= 4999:
            row[SHIELD1] = str(value)
        else:
            refused += 1
if refused:
    sys.exit(1)
with open(sys.argv[2], 'w', newline='', encoding='latin-1') as f:
    f.write('\n'.join(lines[:title + 1]) + '\n')
    w = csv.writer(f, delimiter='\t', quoting=csv.QUOTE_NONE, escapechar='\\', lineterminator='\r\n')
    w.writerows(rows)
'''


def run(launcher, command, stdout=subprocess.DEVNULL):
    """Runs a command through the small launcher; returns (seconds, exit code)."""
    done = subprocess.run([launcher] + command, stdout=stdout, stderr=subprocess.PIPE, text=True)
    seconds = done.stderr.split()[-2]
    return float(seconds), done.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    cli = os.path.join(args.build, "src/cli/keelmark-cli")
    maker = os.path.join(args.build, "bench/keelmark_make_large_spec")
    launcher = os.path.join(args.build, "bench/keelmark_peak_memory")
    where = "race=Klingon and year<180 and bpv>150"
    batch = "race=Klingon or race=Mirak"

    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "large.txt")
        subprocess.run([maker, source, "6000"], check=True)
        size = os.path.getsize(source)
        path = {name: os.path.join(folder, name + ".txt") for name in ("k", "p")}
        commands = {
            "query": {
                "keelmark-cli": [cli, "query", source, where],
                "python csv": [sys.executable, "-c", PY_QUERY, source],
            },
            "batch set": {
                "keelmark-cli": [cli, "set", source, "--where", batch, "Shield 1", "--add", "2",
                                 "-o", path["k"]],
                "python csv": [sys.executable, "-c", PY_SET, source, path["p"]],
            },
        }
        times = {task: {name: [] for name in pair} for task, pair in commands.items()}
        for _ in range(args.runs):  # interleaved, so load changes hit both alike
            for task, pair in commands.items():
                for name, command in pair.items():
                    seconds, code = run(launcher, command)
                    if code != 0:
                        sys.exit(f"{task} ({name}) exited {code}")
                    times[task][name].append(seconds)

        outputs = [subprocess.run(command, capture_output=True).stdout
                   for command in commands["query"].values()]
        matches = outputs[0].count(b"\n") - 1
        changed = subprocess.run([cli, "diff", "--tsv", source, path["k"]], capture_output=True).stdout
        same = subprocess.run([cli, "diff", path["k"], path["p"]], capture_output=True).returncode
        with open(path["k"], "rb") as k, open(path["p"], "rb") as p:
            identical = k.read() == p.read()

    print(f"file: 6000 rows, {size / 1e6:.2f} MB; {args.runs} runs each, interleaved")
    print(f"query {where!r}: {matches} ships; outputs identical: {outputs[0] == outputs[1]}")
    ships = len(changed.splitlines())
    print(f"set --where {batch!r} \"Shield 1\" --add 2: {ships} ships changed; "
          f"python's file holds the same ships: {same == 0}, byte for byte: {identical}")
    for task, pair in times.items():
        median = {name: statistics.median(values) for name, values in pair.items()}
        for name, value in median.items():
            print(f"{task:10s} {name:13s} median {value * 1000:8.2f} ms   min {min(pair[name]) * 1000:8.2f} ms")
        ratio = median["python csv"] / median["keelmark-cli"]
        print(f"{task:10s} python csv / keelmark-cli: {ratio:6.2f}x   (target: at least 5x)")


if __name__ == "__main__":
    main()
