#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checking on) in its own build folder and runs every test there, the GUI tests included.
# Any finding fails the test that met it. scripts/test.sh runs this after the plain suite.
#
#   scripts/sanitize.sh [CTEST_ARGS...]
#   KEELMARK_SANITIZE_BUILD_DIR  build folder (default build-asan/ in the work tree)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_SANITIZE_BUILD_DIR:-$root/build-asan}"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
# The benchmarks time things and test nothing: they are left out of this build.
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEELMARK_SANITIZE=ON -DKEELMARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"

# Leaks are findings; the suppressions name only libraries outside this project.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --timeout 900 -j "$(nproc)" "$@"
