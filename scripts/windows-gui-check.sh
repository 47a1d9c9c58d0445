#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Run by scripts/windows.sh --test inside xvfb-run: starts keelmark.exe under Wine on a
# ship file, takes pictures of the General page, the Weapons page and the weapon dialog,
# and closes the editor without saving. Prints "shown: NAME" for every picture taken;
# exits with 1 when a window does not come up or a click changes nothing on the screen.
#
#   windows-gui-check.sh PROGRAM_FOLDER SHIP_FILE SHOTS_FOLDER   (KEELMARK_WINE: wine64)
set -euo pipefail
program="$1" file="$2" shots="$3"
wine="${KEELMARK_WINE:-wine64}"

fail() {
  echo "gui check: $*" >&2
  import -window root "$shots/failed.png" 2>/dev/null || true
  exit 1
}

# Waits up to SECONDS for a window whose title matches; prints its id.
wait_window() {
  local title="$1" seconds="$2" id
  for _ in $(seq "$seconds"); do
    id="$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 1
  done
  return 1
}

# A picture of the whole screen; fails when it is the same as the one before.
last=""
shoot() {
  local name="$1"
  sleep 2
  import -window root "$shots/$name.png"
  local sum
  sum="$(md5sum <"$shots/$name.png")"
  [ "$sum" != "$last" ] || fail "$name: the screen did not change"
  last="$sum"
  echo "shown: $name"
}

# Clicks at X,Y inside the window.
click() {
  local window="$1" x="$2" y="$3"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + x)) $((Y + y)) click 1
}

cd "$program"
"$wine" keelmark.exe "Z:$file" &
editor=$!
trap 'kill "$editor" 2>/dev/null || true; "$(dirname "$wine")/wineserver" -k 2>/dev/null || true' EXIT

frame="$(wait_window "shiplist.txt - Keelmark" 120)" || fail "the editor's window did not come up"
shoot general
click "$frame" "${KEELMARK_WEAPONS_TAB_X:-477}" "${KEELMARK_WEAPONS_TAB_Y:-70}"
shoot weapons
click "$frame" "${KEELMARK_WEAPON_SLOT_X:-400}" "${KEELMARK_WEAPON_SLOT_Y:-126}"
wait_window "Weapon Edit" 20 >/dev/null || fail "the weapon dialog did not come up"
shoot weapon-dialog
