#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, in the prefix that WINEPREFIX
# names (scripts/test.sh makes one for each run), without Wine's debug output.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name a prepared Wine prefix (see scripts/wine-prefix.sh)}"
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
