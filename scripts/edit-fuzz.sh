#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Random editing runs through the real widgets (tests/gui/walk), checked after every step,
# in the normal build and in the AddressSanitizer build at the same time, each on seeds of
# its own. Each build's seeds, failures, reduced sequences and counts go to its log
# (edit-walk-normal.log, edit-walk-asan.log) and one line each to edit-walk-counts.txt.
# A run that crashes or trips the sanitizer is cut down by the reducer, and the walk goes
# on with the next seed. Exits non-zero when any run failed.
#
#   scripts/edit-fuzz.sh              20 runs of 200 steps in each build
#   scripts/edit-fuzz.sh --long       30 minutes or 10,000 runs of 200 steps, whichever
#                                     comes first, in each build
#   options: --minutes M  --runs N  --steps K  --seed S (first seed of the normal build;
#            the sanitizer build starts at S + 1000000)
#   KEELMARK_BUILD_DIR           normal build folder (default build/)
#   KEELMARK_SANITIZE_BUILD_DIR  sanitizer build folder (default build-asan/)
#   KEELMARK_WALK_LOG_DIR        folder of the logs (default: walk-logs/ in the normal build)
#   KEELMARK_WALK_ONLY           normal or asan: run one build only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes=0
runs=20
steps=200
seed=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --long) minutes=30; runs=10000 ;;
    --minutes) minutes="$2"; shift ;;
    --runs) runs="$2"; shift ;;
    --steps) steps="$2"; shift ;;
    --seed) seed="$2"; shift ;;
    *) echo "edit-fuzz: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
normal="${KEELMARK_BUILD_DIR:-$root/build}"
asan="${KEELMARK_SANITIZE_BUILD_DIR:-$root/build-asan}"
logs="${KEELMARK_WALK_LOG_DIR:-$normal/walk-logs}"
mkdir -p "$logs"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
builds=()
if [[ "${KEELMARK_WALK_ONLY:-normal}" == normal || -z "${KEELMARK_WALK_ONLY:-}" ]]; then
  [[ -f "$normal/CMakeCache.txt" ]] || cmake -S "$root" -B "$normal" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$normal" --target keelmark_edit_walk
  builds+=("normal $normal/tests/gui/walk/keelmark_edit_walk $seed")
fi
if [[ "${KEELMARK_WALK_ONLY:-asan}" == asan || -z "${KEELMARK_WALK_ONLY:-}" ]]; then
  [[ -f "$asan/CMakeCache.txt" ]] || cmake -S "$root" -B "$asan" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEELMARK_SANITIZE=ON -DKEELMARK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$asan" --target keelmark_edit_walk
  builds+=("asan $asan/tests/gui/walk/keelmark_edit_walk $((seed + 1000000))")
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Walks one build until its runs or its minutes are spent; a crash is reduced and the walk
# goes on after the seed that crashed.
walk_build() {
  local name="$1" tool="$2" next="$3"
  local log="$logs/edit-walk-$name.log"
  local started=$SECONDS left="$runs" status=0 crashes=0
  : >"$log"
  local most=""
  [[ "$minutes" != 0 ]] && most=", at most $minutes min"
  echo "edit-fuzz: $name build, seeds from $next, $runs runs of $steps steps$most" | tee -a "$log"
  while [[ $left -gt 0 ]]; do
    local budget=()
    if [[ "$minutes" != 0 ]]; then
      local remaining=$((minutes * 60 - (SECONDS - started)))
      [[ $remaining -le 0 ]] && break
      budget=(--minutes "$(awk "BEGIN { print $remaining / 60 }")")
    fi
    local code=0
    "$tool" --seed "$next" --runs "$left" --steps "$steps" "${budget[@]}" --log "$log" \
      >>"$log.out" 2>&1 || code=$?
    [[ $code -eq 0 ]] && break
    [[ $code -eq 1 ]] && { status=1; break; }
    # A crash or a sanitizer finding: the last seed started is the one.
    local crashed
    crashed="$(sed -n 's/^seed \([0-9]*\): [0-9]* steps$/\1/p' "$log" | tail -n 1)"
    echo "seed $crashed: CRASHED (exit $code), see $log.out" | tee -a "$log"
    tail -n 30 "$log.out" >>"$log"
    status=1
    crashes=$((crashes + 1))
    [[ $crashes -eq 1 ]] && "$tool" --reduce-seed "$crashed" --steps "$steps" --log "$log" >>"$log.out" 2>&1 || true
    left=$((left - (crashed - next + 1)))
    next=$((crashed + 1))
  done
  local elapsed=$((SECONDS - started))
  local line
  local started_runs
  started_runs="$(grep -c '^seed [0-9]*: [0-9]* steps$' "$log" || true)"
  line="$(printf '%s\t%s runs started\t%s\t%s s\t%s crashes\t%s' "$name" "$started_runs" \
    "$(grep '^done:' "$log" | tail -n 1)" "$elapsed" "$crashes" \
    "$([[ $status -eq 0 ]] && echo ok || echo FAILED)")"
  echo "$line" >>"$logs/edit-walk-counts.txt"
  echo "edit-fuzz: $line"
  return $status
}

status=0
pids=()
for entry in "${builds[@]}"; do
  read -r name tool first <<<"$entry"
  walk_build "$name" "$tool" "$first" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
echo "edit-fuzz: logs in $logs"
exit $status
