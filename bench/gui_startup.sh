#!/usr/bin/env bash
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
[ -x "$program" ] || { echo "build the editor first: $program is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"   # keep the user's settings out of it
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The large file: the sample's ship rows repeated with unique class names.
python3 - "$root/samples/shiplist.txt" "$work/large.txt" 6000 <<'PY'
import sys
source, target, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(source, 'rb').read()
title = data.index(b'\n', data.index(b'Race')) + 1
rows = [r for r in data[title:].split(b'\n') if r and not r.startswith(b'\t') and b'\t' in r]
out = [data[:title]]
for i in range(count):
    columns = rows[i % len(rows)].split(b'\t')
    columns[2] = columns[2] + b'-%d' % i
    out.append(b'\t'.join(columns) + b'\n')
open(target, 'wb').write(b''.join(out))
PY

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
