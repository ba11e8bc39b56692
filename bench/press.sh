#!/usr/bin/env bash
# One damage press and one hit press with the software extended type against
# the x87's long double: the two benchmark programs run alternately RUNS times,
# on one processor core, and the medians compared.
# Target: the software type costs at most 1.25 x the hardware per press.
# Usage: bench/press.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/alternate_runs.sh
build=${1:-build}
runs=${2:-10}

programs=("$build/bench/press_bench" "$build/bench/press_bench_soft")
for f in "${programs[@]}"; do
  [ -e "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 2; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One run: prints "<name> <ns per damage press> <ns per hit press>".
measure() {
  local program=$1
  taskset -c "${CORE:-1}" "$program" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="$(basename "$program")" '
      $1 == "\"BM_DamagePress\"" { damage = $4 }
      $1 == "\"BM_HitPress\"" { hit = $4 }
      END { printf "%s %.1f %.1f\n", name, damage, hit }'
}

run_alternately "$runs" "${programs[@]}"

awk -v runs="$runs" \
    -v dh="$(median press_bench 2)" -v ds="$(median press_bench_soft 2)" \
    -v hh="$(median press_bench 3)" -v hs="$(median press_bench_soft 3)" 'BEGIN {
  printf "median of %d alternate runs, ns per press (cpu time)\n", runs
  printf "%-8s %10s %10s %8s\n", "press", "x87", "software", "ratio"
  printf "%-8s %10.1f %10.1f %8.3f\n", "damage", dh, ds, ds / dh
  printf "%-8s %10.1f %10.1f %8.3f\n", "hit", hh, hs, hs / hh
  ok = ds / dh <= 1.25 && hs / hh <= 1.25
  printf "target <= 1.25: %s\n", ok ? "met" : "missed"
  exit ok ? 0 : 1
}'
