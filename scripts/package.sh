#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Builds the Debian package keelmark_VERSION-1_ARCH.deb with CPack in its own build
# folder (build-package/, or $KEELMARK_PACKAGE_BUILD_DIR): a Release build installed
# under /usr, with Debian's hardening flags, without tests or benchmarks; the programs
# are stripped and the package's dependencies come from dpkg-shlibdeps. Prints the
# path of the package.
#
#   scripts/package.sh
#   sudo apt install ./build-package/keelmark_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_PACKAGE_BUILD_DIR:-$root/build-package}"

"$root/scripts/setup-deps.sh"
for tool in dpkg-shlibdeps dpkg-buildflags; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "package: $tool not found (Debian: dpkg-dev)" >&2
    exit 1
  fi
done

# Debian's compiler and linker flags: fortified functions, stack protector, full RELRO.
# CMake reads no CPPFLAGS: the preprocessor's part (_FORTIFY_SOURCE) goes with CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DKEELMARK_BUILD_TESTS=OFF -DKEELMARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/keelmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/keelmark_*.deb
