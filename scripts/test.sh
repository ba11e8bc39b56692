#!/usr/bin/env bash
# Sets everything up and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
