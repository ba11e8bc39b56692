#!/usr/bin/env bash
# Builds the number fuzzer (reading and showing checked against an exact
# reference), checks the reference itself, then fuzzes for a bounded time on a
# copy of fuzz/corpus. Exits non-zero on any finding; the inputs that failed
# are kept in build-fuzz/findings/.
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
mkdir "$work/corpus"
cp fuzz/corpus/* "$work/corpus/"
findings="$PWD/$build/findings"
mkdir -p "$findings"
fuzzer="$PWD/$build/number_fuzzer"
dictionary="$PWD/fuzz/number.dict"

echo "Fuzzing for ${seconds}s with $jobs jobs"
status=0
(
  cd "$work"
  "$fuzzer" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -dict="$dictionary" -print_final_stats=1 -artifact_prefix="$findings/" corpus </dev/null >parent.log 2>&1
) || status=$?

executed=$(cat "$work"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
echo "Inputs tried: $executed"
problem='FINDING|ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error'
if [ "$status" -ne 0 ] || grep -qE "$problem" "$work"/fuzz-*.log; then
  grep -h -A4 '==== FINDING' "$work"/fuzz-*.log | head -60 || true
  grep -h -E 'runtime error|^SUMMARY' "$work"/fuzz-*.log | sort | uniq -c || true
  grep -h 'Test unit written to' "$work"/fuzz-*.log | sed 's/.*Test unit written to //' | sort -u || true
  echo "Fuzzing found a problem (exit status $status)"
  exit 1
fi
echo "No findings"
