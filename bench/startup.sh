#!/usr/bin/env bash
# Start-up of the program against a bare Qt window: time from process start to
# the first painted window, and peak memory, measured alternately RUNS times.
# Targets: first paint within 1.25 x the bare window's, peak memory within 1.1 x.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (runs on a virtual X server when
# there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/alternate_runs.sh
build=${1:-build}
runs=${2:-20}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

probe="$build/bench/libfirst_paint_probe.so"
programs=("$build/qt/Project1" "$build/bench/bare_window")
for f in "$probe" "${programs[@]}"; do
  [ -e "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 2; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One start: prints "<name> <milliseconds to first paint> <peak kB>".
measure() {
  local program=$1 start line
  start=$EPOCHREALTIME
  line=$(LD_PRELOAD="$PWD/$probe" "$program" 2>/dev/null)
  awk -v name="$(basename "$program")" -v start="$start" \
    '{ printf "%s %.3f %d\n", name, ($2 / 1e6 - start) * 1000, $4 }' <<<"$line"
}

run_alternately "$runs" "${programs[@]}"

paint_program=$(median Project1 2); paint_bare=$(median bare_window 2)
memory_program=$(median Project1 3); memory_bare=$(median bare_window 3)

awk -v runs="$runs" -v pp="$paint_program" -v pb="$paint_bare" -v mp="$memory_program" -v mb="$memory_bare" 'BEGIN {
  printf "medians of %d runs each\n", runs
  printf "%-12s %18s %14s\n", "", "first paint (ms)", "peak (kB)"
  printf "%-12s %18.1f %14d\n", "Project1", pp, mp
  printf "%-12s %18.1f %14d\n", "bare window", pb, mb
  tp = pp / pb; tm = mp / mb
  printf "ratio        %18.3f %14.3f   (targets 1.25 and 1.10)\n", tp, tm
  ok = (tp <= 1.25 && tm <= 1.10)
  print ok ? "within targets" : "OUTSIDE TARGETS"
  exit !ok
}'
