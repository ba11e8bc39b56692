#!/usr/bin/env bash
# The Kreuztabelle on the command line: the wall time of a whole run that
# computes and writes a grid of 100 x 100 cells, alternated run by run with
# a run that starts the same program and ends at once (--version), so that
# what the grid itself costs shows as their difference; and the grid run's
# peak resident memory.
# Usage: bash bench/grid_cli.sh BUILD_DIR [RUNS]
#   RUNS alternated runs of each (default 20).
set -euo pipefail
build=${1:?usage: grid_cli.sh BUILD_DIR [RUNS]}
runs=${2:-20}
program=$build/qt/Project1
[ -x "$program" ] || { echo "missing $program: build the folder first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/results
export LC_ALL=C

# ATK 50 to 149 down the rows against DEF 0 to 99 along the columns, the
# hit probability in the cells: every cell runs both calculations.
grid=(--csv --feld atk --von 50 --bis 149 --schritt 1 --feld2 def --von2 0 --bis2 99 --schritt2 1
      --ergebnis treffer --waffe 30 --hp 500 --agi 50 --dex 45)

cells=$("$program" "${grid[@]}" | tail -n +2 | tr ',' '\n' | wc -l)
[ "$cells" = $((100 * 101)) ] || { echo "the grid run gave $cells cells and row headers, not 100 x 101" >&2; exit 1; }

seconds() {  # COMMAND...: its wall time in seconds, its output discarded
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.6f\n", ns / 1e9 }'
}

measure() {  # grid|start
  case $1 in
    grid) echo "grid $(seconds "$program" "${grid[@]}")" ;;
    start) echo "start $(seconds "$program" --version)" ;;
  esac
}
source "$(dirname "$0")/alternate_runs.sh"

run_alternately "$runs" grid start
awk -v grid="$(median grid 2)" -v start="$(median start 2)" -v runs="$runs" 'BEGIN {
  printf "100 x 100 grid on the command line, medians of %d alternated runs:\n", runs
  printf "  whole run       %.1f ms (start, options, 10,000 cells, CSV)\n", 1000 * grid
  printf "  start and end   %.1f ms (--version)\n", 1000 * start
  printf "  the grid        %.1f ms (the difference)\n", 1000 * (grid - start)
}'

for i in 1 2 3; do
  /usr/bin/time -f "%M" -o "$work/rss" "$program" "${grid[@]}" >/dev/null
  cat "$work/rss"
done | sort -n | sed -n 2p | awk '{ printf "peak resident memory of the grid run: %.1f MiB (%d kB)\n", $1 / 1024, $1 }'
