#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Builds Keelmark and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)"
# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, leak checking
# on, in their own build folder; skipped when KEELMARK_SKIP_SANITIZE=1.
if [[ "${KEELMARK_SKIP_SANITIZE:-0}" != 1 ]]; then
  KEELMARK_SANITIZE_BUILD_DIR="${KEELMARK_SANITIZE_BUILD_DIR:-${build%/}-asan}" \
    "$root/scripts/sanitize.sh"
fi
# A few seconds of each fuzzing harness, in its own clang build folder; skipped when
# clang is missing or KEELMARK_SKIP_FUZZ=1.
if [[ "${KEELMARK_SKIP_FUZZ:-0}" != 1 ]]; then
  KEELMARK_FUZZ_BUILD_DIR="${KEELMARK_FUZZ_BUILD_DIR:-${build%/}-fuzz}" \
    "$root/scripts/fuzz.sh" "${KEELMARK_FUZZ_SECONDS:-5}"
fi
