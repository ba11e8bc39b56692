#!/usr/bin/env bash
# Builds the number fuzzer (reading and showing checked against an exact
# reference), checks the reference itself, then fuzzes for a bounded time on a
# copy of fuzz/corpus; then the table fuzzer (reading a table whole against
# piece by piece) for TABLE_FUZZ_SECONDS (default 20) on a copy of
# fuzz/table-corpus. Exits non-zero on any finding; the inputs that failed are
# kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS (default 90)] [JOBS (default and at most nproc)]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-90}
cores=$(nproc)
jobs=${2:-$cores}
if [ "$jobs" -gt "$cores" ]; then jobs=$cores; fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi

packages=(clang libclang-rt-14-dev cmake ninja-build libfast-float-dev)
scripts/install-packages.sh "${packages[@]}"

build=build-fuzz
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$cores"
"$build/reference_check" fuzz/corpus

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$PWD/$build/findings"
mkdir -p "$findings"

# Fuzzes one target for SECONDS with JOBS jobs on a copy of CORPUS, then
# reports what it tried and whether it found a problem.
# Usage: fuzz_target NAME CORPUS SECONDS JOBS [FUZZER OPTIONS...]
fuzz_target() {
  local name=$1 corpus=$2 time=$3 count=$4 status=0 executed
  shift 4
  local dir="$work/$name" fuzzer="$PWD/$build/$name" problem='FINDING|ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error'
  mkdir -p "$dir/corpus"
  cp "$corpus"/* "$dir/corpus/"
  echo "Fuzzing $name for ${time}s with $count jobs"
  (
    cd "$dir"
    "$fuzzer" -jobs="$count" -workers="$count" -max_total_time="$time" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$@" corpus </dev/null >parent.log 2>&1
  ) || status=$?
  executed=$(cat "$dir"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
  echo "Inputs tried: $executed"
  if [ "$status" -ne 0 ] || grep -qE "$problem" "$dir"/fuzz-*.log; then
    grep -h -A4 '==== FINDING' "$dir"/fuzz-*.log | head -60 || true
    grep -h -E 'runtime error|^SUMMARY' "$dir"/fuzz-*.log | sort | uniq -c || true
    grep -h 'Test unit written to' "$dir"/fuzz-*.log | sed 's/.*Test unit written to //' | sort -u || true
    echo "Fuzzing $name found a problem (exit status $status)"
    exit 1
  fi
}

fuzz_target number_fuzzer fuzz/corpus "$seconds" "$jobs" -max_len=8192 -dict="$PWD/fuzz/number.dict"
# Reading a table: whole against piece by piece, a short run on top.
fuzz_target table_fuzzer fuzz/table-corpus "${TABLE_FUZZ_SECONDS:-20}" "$jobs" -max_len=4096
echo "No findings"
