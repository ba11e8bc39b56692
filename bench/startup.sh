#!/usr/bin/env bash
# Start-up of the program against bare Qt windows: time from process start to
# the first painted window, and peak memory, measured alternately RUNS times.
# The main window is compared with the bare window, the series window
# (--verlauf) with the bare window that also has a table view.
# Targets: first paint within 1.25 x the bare window's, peak memory within 1.1 x.
# The processor time until the first paint is shown beside them, without a
# target: on a busy machine it varies less than the time on the clock.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (runs on a virtual X server when
# there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/alternate_runs.sh
build=${1:-build}
runs=${2:-20}

# The virtual X server keeps running between programs, as a desktop's does:
# by default it resets whenever its last client leaves, and the next program
# waits for that, twice for one that opens and closes a connection of its own
# before the toolkit's (the program's check for a display).
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build" "$runs"
fi

probe="$build/bench/libfirst_paint_probe.so"
for f in "$probe" "$build/qt/Project1" "$build/bench/bare_window"; do
  [ -e "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 2; }
done

# Each measured start by name: its program and arguments.
start() {  # NAME
  case $1 in
    Project1) "$build/qt/Project1" ;;
    bare_window) "$build/bench/bare_window" ;;
    verlauf) "$build/qt/Project1" --verlauf ;;
    bare_table) "$build/bench/bare_window" --tabelle ;;
  esac
}
# The comparisons: the program's start, its baseline, and what the row says.
comparisons=(
  "Project1 bare_window main window"
  "verlauf bare_table series window (--verlauf)"
)

results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One start: prints "<name> <milliseconds to first paint> <peak kB> <processor ms>".
measure() {
  local name=$1 started line
  started=$EPOCHREALTIME
  line=$(export LD_PRELOAD="$PWD/$probe"; start "$name" 2>/dev/null) ||
    { echo "$name ended with status $? before its first paint" >&2; return 1; }
  awk -v name="$name" -v start="$started" \
    '{ printf "%s %.3f %d %.3f\n", name, ($2 / 1e6 - start) * 1000, $4, $6 / 1000 }' <<<"$line"
}

# One comparison's table; false when outside the targets.
report() {  # PROGRAM BASELINE DESCRIPTION
  local program=$1 baseline=$2
  shift 2
  awk -v what="$*" -v runs="$runs" -v a="$program" -v b="$baseline" \
    -v pp="$(median "$program" 2)" -v pb="$(median "$baseline" 2)" \
    -v mp="$(median "$program" 3)" -v mb="$(median "$baseline" 3)" \
    -v cp="$(median "$program" 4)" -v cb="$(median "$baseline" 4)" 'BEGIN {
    printf "%s: medians of %d runs each\n", what, runs
    printf "%-12s %18s %14s %16s\n", "", "first paint (ms)", "peak (kB)", "processor (ms)"
    printf "%-12s %18.1f %14d %16.1f\n", a, pp, mp, cp
    printf "%-12s %18.1f %14d %16.1f\n", b, pb, mb, cb
    tp = pp / pb; tm = mp / mb
    printf "ratio        %18.3f %14.3f %16.3f   (targets 1.25 and 1.10; none for the processor)\n", tp, tm, cp / cb
    ok = (tp <= 1.25 && tm <= 1.10)
    print ok ? "within targets\n" : "OUTSIDE TARGETS\n"
    exit !ok
  }'
}

status=0
for comparison in "${comparisons[@]}"; do
  read -r program baseline description <<<"$comparison"
  : >"$results"
  run_alternately "$runs" "$program" "$baseline"
  report "$program" "$baseline" "$description" || status=1
done
exit $status
