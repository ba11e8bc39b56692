#!/usr/bin/env bash
# The program's window on small screens: each on a virtual X server of its
# own whose work area, as a desktop's panel would announce it, leaves a
# taskbar's height free at the bottom, with a Wine prefix of its own.
# Usage: placement_test.sh PLACEMENT_TEST_EXE WINE_PREFIX WINE_RUN
set -euo pipefail
test_exe=$1 wine_prefix=$2 wine_run=$3
taskbar=40

for screen in 1366x768 1280x1024; do
  width=${screen%x*} height=${screen#*x}
  echo "== $screen, work area $width x $((height - taskbar))"
  # The server keeps the work area only if it does not reset when its first
  # client leaves.
  xvfb-run -a -n "$((RANDOM % 500 + 100))" -s "-noreset -screen 0 ${screen}x24" bash -c '
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0,0,$1,$2"
    "$3" "$4" "$5" --gtest_brief=1' _ "$width" "$((height - taskbar))" "$wine_prefix" "$wine_run" "$test_exe"
done
