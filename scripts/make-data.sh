#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Rebuilds the ship interface pictures of the bundled data folder dat/: for every
# interface name ("UI") of samples/shiplist.txt NAME-n.se (the ship) and NAME-a.se (the
# ship with its hard points), for every fighter interface name of samples/ftrlist.txt
# NAME-a.se and NAME1-n.se (the names the fighter page and its weapon dialog read), and
# the fallback UINA.se. keelmark-art draws the bitmaps, marking the hard points that
# dat/HardpointOPb2.txt lists (set KEELMARK_LAYOUTS to read another layout file), and
# keelmark-cli se-pack packs them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_BUILD_DIR:-$root/build}"
layouts="${KEELMARK_LAYOUTS:-$root/dat/HardpointOPb2.txt}"
dat="$root/dat"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target keelmark-art keelmark-cli >/dev/null
cli="$build/src/cli/keelmark-cli"
art="$build/tools/keelmark-art/keelmark-art"

# The interface names the rows of a sample file use, in column COLUMN.
interface_names() {
    local file="$1" column="$2"
    "$cli" list "$file" | while IFS=$'\t' read -r race class _; do
        "$cli" get "$file" "$race" "$class" | awk -F'\t' -v c="$column" '$1 == c && $2 != "" { print $2 }'
    done | sort -u
}

mapfile -t ships < <(interface_names "$root/samples/shiplist.txt" 158)
mapfile -t fighters < <(interface_names "$root/samples/ftrlist.txt" 33)

bitmaps="$(mktemp -d)"
trap 'rm -rf "$bitmaps"' EXIT
layout_args=()
[[ -f "$layouts" ]] && layout_args=(--layouts "$layouts")
fighter_names=()
for name in "${fighters[@]}"; do fighter_names+=("$name" "${name}1"); done
QT_QPA_PLATFORM=offscreen "$art" interfaces "$bitmaps" "${layout_args[@]}" "${ships[@]}" "${fighter_names[@]}"

mkdir -p "$dat"
pack() { "$cli" se-pack "$bitmaps/$1.bmp" "$dat/$1.se"; }
pack UINA
for name in "${ships[@]}"; do
    pack "$name-n"
    pack "$name-a"
done
for name in "${fighters[@]}"; do
    pack "$name-a"
    pack "${name}1-n"
done
echo "dat/: UINA.se, ${#ships[@]} ship and ${#fighters[@]} fighter interfaces"
