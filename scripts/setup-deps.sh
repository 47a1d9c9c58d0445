#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Installs the Debian/Ubuntu packages Keelmark builds and tests with, when missing.
set -euo pipefail

# Qt Charts' CMake package needs Qt OpenGL's, which Debian ships apart (libqt6opengl6-dev)
# without qt6-charts-dev depending on it.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  zlib1g-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core python3 clang
  desktop-file-utils appstream
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
updated=""

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install_missing() {
  local missing=()
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ -z "$updated" ]; then
    $sudo apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# The fuzzing harnesses link clang's libFuzzer runtime, a package of its own that apt only
# recommends; it is named by the version that the clang package brings.
clang_version="$(apt-cache depends clang 2>/dev/null |
  sed -n 's/.*Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)"
if [ -n "$clang_version" ] && ! installed "libclang-rt-$clang_version-dev" &&
   apt-cache show "libclang-rt-$clang_version-dev" >/dev/null 2>&1; then
  install_missing "libclang-rt-$clang_version-dev"
fi
