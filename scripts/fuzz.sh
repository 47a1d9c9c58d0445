#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in their own build folder and runs each one
# for SECONDS (default 60), one after the other. Exits non-zero when a harness finds a
# crash; the input is kept in the build folder's fuzz-artifacts/. Skips, with a message
# and exit code 0, when clang is not installed.
#
#   scripts/fuzz.sh [SECONDS]
#   KEELMARK_FUZZ_BUILD_DIR  build folder (default build-fuzz/ in the work tree)
#   KEELMARK_FUZZ_ONLY       run only this harness, e.g. SpecReaderFuzzer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${KEELMARK_FUZZ_BUILD_DIR:-$root/build-fuzz}"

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

# harness  seed folder  longest input
harnesses=(
  "SpecReaderFuzzer spec 8192"
  "HelpTextFuzzer help 8192"
  "HardpointLayoutFuzzer layout 4096"
  "ExchangeReaderFuzzer exchange 8192"
  "ChunkPayloadFuzzer chunk 4096"
  "BitmapCheckFuzzer bitmap 4096"
)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for entry in "${harnesses[@]}"; do
  read -r name seed maxlen <<<"$entry"
  if [[ -n "${KEELMARK_FUZZ_ONLY:-}" && "$name" != "$KEELMARK_FUZZ_ONLY" ]]; then continue; fi
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  log="$build/fuzz-$name.log"
  echo "fuzz: $name for ${seconds}s"
  if "$build/fuzz/$name" -max_total_time="$seconds" -max_len="$maxlen" -rss_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts" \
      "$corpus" "$seeds/$seed" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" | tr '\n' ' '
    echo
  else
    echo "fuzz: $name FAILED, see $log and $artifacts"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
