#!/usr/bin/env bash
# The Kampftabelle under Wine with 10,000 rows: each opening of a table file from reading it until the list has drawn
# its rows (target: at most 200 ms, the median of RUNS runs).
# Usage: bench/battle-win32.sh [BUILD_DIR] [RUNS]   (BUILD_DIR cross-built with cmake/mingw-w64.cmake; runs on a
# virtual X server when there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
runs=${2:-30}
source bench/wine_session.sh "$build" "$runs"

probe="$build/bench/win32/battle_probe.exe"
require_built "$probe"
echo "$(wine --version 2>/dev/null)"
wine "$probe" "$runs" | tr -d '\r'
