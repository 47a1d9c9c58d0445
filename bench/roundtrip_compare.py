#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Whole-process round trip of a 6,000-row ship file, side by side in one run:
keelmark-cli roundtrip against cp (the floor) and against a Python csv round trip (what a
modder would script instead). Prints medians, the ratios and keelmark-cli's peak memory.

usage: bench/roundtrip_compare.py [BUILD_DIR] [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

PY_CSV = r'''
import csv, sys
with open(sys.argv[1], newline='', encoding='latin-1') as f:
    rows = list(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE))
with open(sys.argv[2], 'w', newline='', encoding='latin-1') as f:
    w = csv.writer(f, delimiter='\t', quoting=csv.QUOTE_NONE, escapechar='\\', lineterminator='\n')
    w.writerows(rows)
'''


def run(launcher, command):
    """Runs a command through the small launcher; returns (seconds, peak resident KiB)."""
    done = subprocess.run([launcher] + command, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}")
    seconds, kib = done.stderr.split()[-2:]
    return float(seconds), int(kib)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    cli = os.path.join(args.build, "src/cli/keelmark-cli")
    maker = os.path.join(args.build, "bench/keelmark_make_large_spec")
    launcher = os.path.join(args.build, "bench/keelmark_peak_memory")

    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "large.txt")
        subprocess.run([maker, source, "6000"], check=True)
        size = os.path.getsize(source)
        commands = {
            "cp": ["cp", source, os.path.join(folder, "cp.txt")],
            "keelmark-cli roundtrip": [cli, "roundtrip", source, os.path.join(folder, "k.txt")],
            "python csv": [sys.executable, "-c", PY_CSV, source, os.path.join(folder, "p.txt")],
        }
        times = {name: [] for name in commands}
        peak = {name: 0 for name in commands}
        for _ in range(args.runs):  # interleaved, so load changes hit all three alike
            for name, command in commands.items():
                seconds, rss = run(launcher, command)
                times[name].append(seconds)
                peak[name] = max(peak[name], rss)
        with open(source, "rb") as a, open(os.path.join(folder, "k.txt"), "rb") as b:
            identical = a.read() == b.read()

    median = {name: statistics.median(values) for name, values in times.items()}
    print(f"file: 6000 rows, {size / 1e6:.2f} MB; {args.runs} runs each, interleaved")
    for name in commands:
        print(f"{name:24s} median {median[name] * 1000:8.2f} ms   min {min(times[name]) * 1000:8.2f} ms"
              f"   peak RSS {peak[name] / 1024:7.1f} MiB")
    k = median["keelmark-cli roundtrip"]
    print(f"keelmark-cli / cp:          {k / median['cp']:6.2f}x   (target: at most 8x)")
    print(f"python csv / keelmark-cli:  {median['python csv'] / k:6.2f}x   (target: at least 10x)")
    print(f"keelmark-cli peak memory / file size: {peak['keelmark-cli roundtrip'] * 1024 / size:5.2f}x"
          f"   (target: at most 5x)")
    print(f"keelmark-cli output identical to input: {identical}")


if __name__ == "__main__":
    main()
