#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix made for it in a temporary folder,
# initialised without input and removed afterwards. Start it on the display
# the programs will use: Wine's desktop process, started here, keeps it.
# Usage: scripts/wine-prefix.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# The server goes first, and is waited for: a later prefix may get this one's
# inode, and with it this one's server.
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# No Mono or Gecko: their installers would ask for a download.
WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wineboot -i </dev/null >/dev/null 2>&1
# Debian's Wine does not find the fonts of its own fonts-wine package (MS Sans
# Serif, Marlett for the title bar's buttons): the prefix's font folder links them.
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
"$@"
