#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Refreshes the editor's Qt Linguist files from the tr() texts in src/gui:
#   translations/keelmark.ts       the source file (English texts, no translations)
#   translations/keelmark_*.ts     the language files, when there are any (translations
#                                  of texts no longer in the code are kept, marked obsolete)
# and compiles the test translation tests/gui/data/translations/keelmark_de.qm.
# The build compiles the language files into keelmark_*.qm and installs them into
# share/keelmark/translations. lupdate and lrelease come from Debian's qt6-l10n-tools,
# installed with apt-get when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

find_tool() {
  local name="$1"
  for candidate in "/usr/lib/qt6/bin/$name" "$(command -v "$name-qt6" || true)" "$(command -v "$name" || true)"; do
    if [[ -n "$candidate" && -x "$candidate" ]]; then echo "$candidate"; return 0; fi
  done
  return 1
}

if ! find_tool lupdate >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: qt6-l10n-tools"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends qt6-l10n-tools
fi
lupdate="$(find_tool lupdate)"
lrelease="$(find_tool lrelease)"

cd "$root"
mkdir -p translations
"$lupdate" -silent -no-obsolete -locations relative -source-language en -extensions cpp,h \
  src/gui -ts translations/keelmark.ts
shopt -s nullglob
languages=(translations/keelmark_*.ts)
if [ ${#languages[@]} -gt 0 ]; then
  "$lupdate" -silent -locations relative -source-language en -extensions cpp,h src/gui -ts "${languages[@]}"
fi
"$lrelease" -silent tests/gui/data/translations/keelmark_de.ts -qm tests/gui/data/translations/keelmark_de.qm
echo "translations/keelmark.ts: $(grep -c '<message' translations/keelmark.ts || true) texts; ${#languages[@]} language file(s)"
