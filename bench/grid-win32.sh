#!/usr/bin/env bash
# The Kreuztabelle under Wine with 100 x 100 cells: each Berechnen from the press until the grid, its colours and
# its legend are painted (target: at most 100 ms, the median of RUNS runs), then its memory over 1,000
# recalculations, which is to stay flat.
# Usage: bench/grid-win32.sh [BUILD_DIR] [RUNS]   (BUILD_DIR cross-built with cmake/mingw-w64.cmake; runs on a
# virtual X server when there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
runs=${2:-30}
source bench/wine_session.sh "$build" "$runs"

probe="$build/bench/win32/grid_probe.exe"
require_built "$probe"
echo "$(wine --version 2>/dev/null)"
wine "$probe" "$runs" | tr -d '\r'
