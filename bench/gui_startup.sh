#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Times the editor: from process start to the bundled sample ship file shown, and from
# opening to showing a 6,000-row ship file. Each figure is the median of several runs of
# `keelmark --report-timings FILE`, which quits once its window is painted.
# Targets on the development machine: under 300 ms to the sample shown, under 100 ms to
# open the large file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_BUILD_DIR:-$root/build}"
runs="${RUNS:-7}"
program="$build/src/gui/keelmark"
generator="$build/bench/keelmark_make_large_spec"
for tool in "$program" "$generator"; do
    [ -x "$tool" ] || { echo "build first: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"   # keep the user's settings out of it
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The large file: the one the core tests and benchmarks use.
"$generator" "$work/large.txt" 6000

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() { # file -> lines "startup open wall"
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        line=$("$program" --report-timings "$1" 2>/dev/null)
        end=$(date +%s%N)
        startup=${line#startup_ms=}; startup=${startup%% *}
        open=${line##*open_ms=}
        echo "$startup $open $(( (end - start) / 1000000 ))"
    done
}

sample="$(measure "$root/samples/shiplist.txt")"
large="$(measure "$work/large.txt")"
rows=$(grep -c '' "$work/large.txt")

printf '%-34s %10s %10s %14s\n' "file" "shown (ms)" "open (ms)" "process (ms)"
printf '%-34s %10s %10s %14s\n' "samples/shiplist.txt" \
    "$(cut -d' ' -f1 <<<"$sample" | median)" "$(cut -d' ' -f2 <<<"$sample" | median)" \
    "$(cut -d' ' -f3 <<<"$sample" | median)"
printf '%-34s %10s %10s %14s\n' "6,000 ships ($rows lines)" \
    "$(cut -d' ' -f1 <<<"$large" | median)" "$(cut -d' ' -f2 <<<"$large" | median)" \
    "$(cut -d' ' -f3 <<<"$large" | median)"
echo "shown: from main() to the first painted window; open: reading, parsing and preparing"
echo "the form; process: the whole run including loading the libraries and quitting."
echo "median of $runs runs, QT_QPA_PLATFORM=$QT_QPA_PLATFORM; targets 300 ms (sample shown), 100 ms (large open)"
