#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix made for it in a temporary folder,
# initialised without input and removed afterwards.
# Usage: scripts/wine-prefix.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# No Mono or Gecko: their installers would ask for a download.
WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wineboot -i </dev/null >/dev/null 2>&1
"$@"
