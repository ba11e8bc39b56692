#!/usr/bin/env bash
# Sets everything up and runs all tests: the Linux build, the same tests under
# AddressSanitizer/LeakSanitizer/UBSan, the core with the software extended
# type (on x86 and on 64-bit ARM under qemu), the Windows build under Wine, the
# page (its core as WebAssembly under Node, the page in headless Chromium), and
# a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

passed=0
# Runs one build folder's tests, through an optional wrapper command, and
# counts them; a failure ends the script.
run_tests() {
  local dir=$1 log
  shift
  log=$(mktemp)
  "$@" ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")))
  rm -f "$log"
}

scripts/setup.sh build
run_tests build

scripts/setup.sh build-sanitize -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
  run_tests build-sanitize

# The core with the software extended type: on x86, where the number fuzz
# stream checks it against the x87 reference, and on 64-bit ARM under qemu.
scripts/setup.sh build-soft -DSOFT_EXTENDED=ON -DCORE_ONLY=ON
run_tests build-soft
scripts/setup-arm.sh build-arm
run_tests build-arm

# The Windows program and its tests, under Wine on a virtual X server.
scripts/setup-windows.sh build-win
# The screen holds the window also at twice the design resolution.
run_tests build-win xvfb-run -a -s "-screen 0 1920x1440x24" scripts/wine-prefix.sh

# The page: the core tests as WebAssembly under Node, and the page's tests in
# headless Chromium against the built site.
scripts/setup-web.sh build-web
cmake --build build-web -j "$jobs"
scripts/setup-web-tests.sh
run_tests build-web

scripts/fuzz.sh "${FUZZ_SECONDS:-90}"

echo "tests: $passed passed, 0 failed"
