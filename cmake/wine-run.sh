#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, in the prefix that WINEPREFIX
# names (scripts/wine-prefix.sh makes one for a run), without Wine's debug
# output. The program writes to a file that is shown when it has ended: Wine's
# helper processes, which the program may start, would otherwise hold the
# output open, and a test runner reading it would wait for them.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name a prepared Wine prefix (see scripts/wine-prefix.sh)}"
export WINEDEBUG=${WINEDEBUG:--all}
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
