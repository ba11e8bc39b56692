#!/usr/bin/env bash
# Start-up of the Windows program against a bare Win32 window, both under Wine: time from process start to the
# first painted window, and peak memory (peak working set), measured alternately RUNS times. With --verlauf the
# program opens its series window, and the yardstick is the bare window with a list view.
# Targets: first paint within 1.25 x the bare window's, peak memory within 1.1 x.
# Usage: bench/startup-win32.sh [BUILD_DIR] [RUNS] [--verlauf]   (BUILD_DIR cross-built with
# cmake/mingw-w64.cmake; runs on a virtual X server when there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/alternate_runs.sh
build=${1:-build-win}
runs=${2:-20}
window=${3:-}
case "$window" in
  "") bare=bare_window ;;
  --verlauf) bare=bare_list_window ;;
  *) echo "unknown window $window (only --verlauf)" >&2; exit 2 ;;
esac

source bench/wine_session.sh "$build" "$runs"

probe="$build/bench/win32/startup_probe.exe"
programs=("$build/win32/Project1.exe" "$build/bench/win32/$bare.exe")
require_built "$probe" "${programs[@]}"

results=$(mktemp)
trap 'rm -f "$results"' EXIT
trap 'exit 130' INT TERM

# One wine server for all runs, kept alive between them (-p), and with it Wine's own system processes (services,
# the desktop): otherwise each run would start them anew when the previous one had ended, and the figures would
# be Wine's start rather than the programs'.
wineserver -p

# One start: prints "<name> <milliseconds to first paint> <peak working set kB> <peak private kB>". A start
# that fails (rarely, on a busy machine) is said and made once more.
measure() {
  local line
  local arguments=()
  [[ $1 == *Project1.exe && -n $window ]] && arguments=("$window")
  line=$(wine "$probe" "$1" "${arguments[@]}" | tr -d '\r') ||
    { echo "a start of $1 failed; starting it again" >&2; line=$(wine "$probe" "$1" "${arguments[@]}" | tr -d '\r'); } ||
    { echo "the second start of $1 failed too" >&2; exit 2; }
  echo "$line"
}

paths=()
for f in "${programs[@]}"; do paths+=("$(windows_path "$f")"); done

# (Closing a window takes Wine about two seconds on a display without a window manager; that wait is not
# measured.)
run_alternately "$runs" "${paths[@]}"

names=("$(basename "${programs[0]}" .exe)" "$(basename "${programs[1]}" .exe)")
paint_program=$(median "${names[0]}" 2); paint_bare=$(median "${names[1]}" 2)
memory_program=$(median "${names[0]}" 3); memory_bare=$(median "${names[1]}" 3)
private_program=$(median "${names[0]}" 4); private_bare=$(median "${names[1]}" 4)

awk -v runs="$runs" -v window="$window" -v wine="$(wine --version 2>/dev/null)" -v name="${names[0]}" \
  -v pp="$paint_program" -v pb="$paint_bare" -v mp="$memory_program" -v mb="$memory_bare" \
  -v vp="$private_program" -v vb="$private_bare" 'BEGIN {
  printf "medians of %d runs each, %s%s\n", runs, wine, window == "" ? "" : ", " name " " window
  printf "%-12s %18s %14s %14s\n", "", "first paint (ms)", "peak (kB)", "private (kB)"
  printf "%-12s %18.1f %14d %14d\n", name, pp, mp, vp
  printf "%-12s %18.1f %14d %14d\n", "bare window", pb, mb, vb
  tp = pp / pb; tm = mp / mb
  printf "ratio        %18.3f %14.3f %14.3f   (targets 1.25 and 1.10)\n", tp, tm, vp / vb
  ok = (tp <= 1.25 && tm <= 1.10)
  print ok ? "within targets" : "OUTSIDE TARGETS"
  exit !ok
}'
