#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

# Builds Keelmark and starts it on the bundled sample ship file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KEELMARK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ -x "$build/src/gui/keelmark" ]; then
  exec "$build/src/gui/keelmark" "$root/samples/shiplist.txt" "$@"
fi
echo "The editor is not built yet; showing the sample through keelmark-cli info instead."
exec "$build/src/cli/keelmark-cli" info "$root/samples/shiplist.txt"
