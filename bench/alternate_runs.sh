# Shared by the start-up benchmarks, which source it: two programs started
# alternately, and the medians of what they gave. The sourcing script defines
# measure PROGRAM, which prints one line "<name> <figure>...", and names the
# file of results in $results.

# Warms the caches once, then alternates, swapping the order every run.
run_alternately() {  # RUNS PROGRAM_A PROGRAM_B
  local runs=$1 i k order
  shift
  local programs=("$@")
  measure "${programs[0]}" >/dev/null
  measure "${programs[1]}" >/dev/null
  for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then order=(0 1); else order=(1 0); fi
    for k in "${order[@]}"; do measure "${programs[$k]}" >>"$results"; done
  done
}

median() {  # NAME COLUMN
  awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
