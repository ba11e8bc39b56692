#!/usr/bin/env bash
# The Kampftabelle on the command line: its rate against the bare calculation
# loop over the same rows (battle_cli_loop), alternated run by run, and its
# peak resident memory at 10,000 and at 1,000,000 rows.
# Usage: bash bench/battle_cli.sh BUILD_DIR [RUNS [ROWS]]
#   RUNS alternated runs of each (default 10), over a table of ROWS rows
#   (default 200,000).
set -euo pipefail
build=${1:?usage: battle_cli.sh BUILD_DIR [RUNS [ROWS]]}
runs=${2:-10}
rate_rows=${3:-200000}
program=$build/qt/Project1
loop=$build/bench/battle_cli_loop
for binary in "$program" "$loop"; do
  [ -x "$binary" ] || { echo "missing $binary: build the folder first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/results
export LC_ALL=C

# A table of N matchups over all nine fields, the check box and a carried
# name, its values varied from row to row (some rows beyond the limits, some
# with a notice).
table() {  # ROWS FILE
  awk -v rows="$1" 'BEGIN {
    print "Name,ATK,Waffe,Elementresistenz,TEM (Dex),Hit-Rate (Waffe),DEF,HP,Tem (Agi),Ausweichrate (EVA),Elementresistenz?"
    for (i = 1; i <= rows; i++)
      printf "Gegner %d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f,%s\n", i, i % 1100, i % 120, (i * 7) % 250 - 40,
             1 + i % 300, 50 + i % 60, (i * 13) % 600, 1 + (i * 37) % 1000000, (i * 11) % 400, (i % 200) / 2,
             (i % 3 == 0) ? "ja" : "nein"
  }' >"$2"
}

seconds() {  # COMMAND...: its wall time in seconds, its output discarded
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.6f\n", ns / 1e9 }'
}

measure() {  # cli|loop
  case $1 in
    cli) echo "cli $(seconds "$program" --csv --tabelle "$work/rate.csv")" ;;
    loop) "$loop" . "$work/rate.csv" | awk '{ print "loop", $3 }' ;;
  esac
}
source "$(dirname "$0")/alternate_runs.sh"

table "$rate_rows" "$work/rate.csv"
run_alternately "$runs" cli loop
cli=$(median cli 2)
bare=$(median loop 2)
awk -v rows="$rate_rows" -v cli="$cli" -v bare="$bare" -v runs="$runs" 'BEGIN {
  printf "rate over %d rows, medians of %d alternated runs:\n", rows, runs
  printf "  command line  %.3f s  %.0f rows/s (the whole run: start, two passes, CSV)\n", cli, rows / cli
  printf "  bare loop     %.3f s  %.0f rows/s (the calculations alone)\n", bare, rows / bare
  printf "  ratio         %.1f %% of the bare loop'"'"'s rate\n", 100 * bare / cli
}'

# Peak resident memory, the median of three runs at each size.
for rows in 10000 1000000; do
  table "$rows" "$work/memory.csv"
  for i in 1 2 3; do
    /usr/bin/time -f "%M" -o "$work/rss" "$program" --csv --tabelle "$work/memory.csv" >/dev/null
    cat "$work/rss"
  done | sort -n | sed -n 2p | awk -v rows="$rows" '{ printf "peak resident memory at %d rows: %.1f MiB (%d kB)\n", rows, $1 / 1024, $1 }'
done
