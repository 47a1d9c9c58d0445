#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Renders the SVG icons into the PNG sizes of the hicolor icon theme, committed under
# res/icons/hicolor/ and installed with the SVGs: the application icon (apps/keelmark)
# and the icon of ".exp" exchange files (mimetypes/application-x-keelmark-exchange).
# The SVGs are the source: run this after changing one. rsvg-convert comes from Debian's
# librsvg2-bin, installed with apt-get when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sizes=(16 22 24 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: librsvg2-bin"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

render() {
  local svg="$1" context="$2" name="$3"
  for size in "${sizes[@]}"; do
    local out="$root/res/icons/hicolor/${size}x${size}/$context/$name.png"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$svg" --output "$out"
  done
}

render "$root/res/icons/keelmark.svg" apps keelmark
render "$root/res/icons/application-x-keelmark-exchange.svg" mimetypes application-x-keelmark-exchange
echo "res/icons/hicolor/: ${#sizes[@]} sizes of apps/keelmark.png and mimetypes/application-x-keelmark-exchange.png"
