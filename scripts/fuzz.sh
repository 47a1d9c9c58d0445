#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Builds the libFuzzer harnesses with clang in their own build folder and runs each one
# on its seeds. Exits non-zero when a harness finds a crash; the input is kept in the
# build folder's fuzz-artifacts/. Skips, with a message and exit code 0, when clang is not
# installed. Each run's executions, time and rate are added to fuzz-counts.txt in the log
# folder, one line per harness.
#
#   scripts/fuzz.sh [SECONDS]   each harness for SECONDS (default 60)
#   scripts/fuzz.sh --long      each harness until 10 million executions or 30 minutes,
#                               whichever comes first
#   KEELMARK_FUZZ_BUILD_DIR  build folder (default build-fuzz/ in the work tree)
#   KEELMARK_FUZZ_ONLY       run only these harnesses (names separated by blanks)
#   KEELMARK_FUZZ_LOG_DIR    folder of the logs and fuzz-counts.txt (default: build folder)
#   KEELMARK_FUZZ_PARALLEL   harnesses run at the same time (default 1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=""
if [[ "${1:-}" == "--long" ]]; then
  seconds=1800
  runs=10000000
else
  seconds="${1:-60}"
fi
build="${KEELMARK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
logs="${KEELMARK_FUZZ_LOG_DIR:-$build}"
parallel="${KEELMARK_FUZZ_PARALLEL:-1}"

compiler=""
for candidate in clang++ clang++-14; do
  if command -v "$candidate" >/dev/null 2>&1; then compiler="$candidate"; break; fi
done
if [[ -z "$compiler" ]]; then
  echo "fuzz: clang++ not found, fuzzing skipped"
  exit 0
fi
cc="${compiler/clang++/clang}"
command -v "$cc" >/dev/null 2>&1 || cc="$compiler"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if ! cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_C_COMPILER="$cc" \
    -DKEELMARK_BUILD_FUZZ=ON -DKEELMARK_BUILD_GUI=OFF -DKEELMARK_BUILD_TESTS=OFF \
    -DKEELMARK_BUILD_BENCH=OFF >"$build.configure.log" 2>&1; then
  cat "$build.configure.log"
  exit 1
fi
cmake --build "$build" --target keelmark_fuzzers -j 2

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/fuzz/keelmark_make_fuzz_seeds" "$root" "$seeds"
mkdir -p "$logs"

# harness  seed folder  longest input (inputs are capped where the format allows: a
# spec row, a help or layout line, an exchange file or a picture archive need no more)
harnesses=(
  "SpecReaderFuzzer spec 8192"
  "HelpTextFuzzer help 8192"
  "HardpointLayoutFuzzer layout 4096"
  "ExchangeReaderFuzzer exchange 8192"
  "ChunkPayloadFuzzer chunk 4096"
  "BitmapCheckFuzzer bitmap 4096"
  "ExchangeImportFuzzer import 8192"
  "StatisticsFuzzer statistics 8192"
  "QueryFuzzer query 1024"
  "PictureDecodeFuzzer picture 24576"
)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one harness; prints its counts and appends them to fuzz-counts.txt.
run_harness() {
  local name="$1" seed="$2" maxlen="$3"
  local corpus="$build/fuzz-corpus/$name"
  local artifacts="$build/fuzz-artifacts/$name/"
  local log="$logs/fuzz-$name.log"
  mkdir -p "$corpus" "$artifacts"
  local limits=(-max_total_time="$seconds")
  [[ -n "$runs" ]] && limits+=(-runs="$runs")
  local started=$SECONDS status=0
  "$build/fuzz/$name" "${limits[@]}" -max_len="$maxlen" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "$seeds/$seed" >"$log" 2>&1 || status=$?
  local elapsed=$((SECONDS - started))
  local executed
  executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  executed="${executed:-0}"
  local rate=$((executed / (elapsed > 0 ? elapsed : 1)))
  local outcome="ok"
  [[ $status -ne 0 ]] && outcome="FAILED"
  local line
  line="$(printf '%s\t%s executions\t%s s\t%s exec/s\t%s' "$name" "$executed" "$elapsed" "$rate" "$outcome")"
  echo "$line" >>"$logs/fuzz-counts.txt"
  echo "fuzz: $line"
  if [[ $status -ne 0 ]]; then
    echo "fuzz: $name FAILED, see $log and $artifacts"
    tail -n 40 "$log"
    return 1
  fi
}

status=0
running=0
for entry in "${harnesses[@]}"; do
  read -r name seed maxlen <<<"$entry"
  if [[ -n "${KEELMARK_FUZZ_ONLY:-}" && " $KEELMARK_FUZZ_ONLY " != *" $name "* ]]; then continue; fi
  # The Qt picture harness exists only where Qt is installed.
  if [[ ! -x "$build/fuzz/$name" ]]; then
    echo "fuzz: $name not built, skipped"
    continue
  fi
  echo "fuzz: $name for at most ${seconds}s${runs:+ or $runs executions}"
  if [[ "$parallel" -le 1 ]]; then
    run_harness "$name" "$seed" "$maxlen" || status=1
  else
    run_harness "$name" "$seed" "$maxlen" &
    running=$((running + 1))
    if [[ $running -ge $parallel ]]; then
      wait -n || status=1
      running=$((running - 1))
    fi
  fi
done
while [[ $running -gt 0 ]]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
