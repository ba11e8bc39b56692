#!/usr/bin/env bash
# Very long pastes under Wine: 10,000, 100,000 and 1,000,000 digits and letters pasted into the field EATK of the
# Windows program and into the bare Win32 window's one field, each timed until the field has painted the text.
# Medians of RUNS runs; a paste that takes longer than BOUND seconds is reported as "> BOUND s" and the other
# cases still run.
# Usage: bench/paste-win32.sh [BUILD_DIR] [RUNS] [BOUND]   (BUILD_DIR cross-built with cmake/mingw-w64.cmake; runs on a
# virtual X server when there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
runs=${2:-3}
bound=${3:-60}
source bench/wine_session.sh "$build" "$runs" "$bound"

probe="$build/bench/win32/paste_probe.exe"
programs=("$build/win32/Project1.exe" "$build/bench/win32/bare_window.exe")
require_built "$probe" "${programs[@]}"

echo "seconds from the paste until the field has painted the text, $(wine --version 2>/dev/null)"
wine "$probe" "$(windows_path "${programs[0]}")" "$(windows_path "${programs[1]}")" "$runs" "$bound" | tr -d '\r'
