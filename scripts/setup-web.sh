#!/usr/bin/env bash
# Installs emscripten, the font subsetter, python3 and chromium (Debian 12, as
# root), then configures the browser's build in BUILD_DIR and builds the page
# into BUILD_DIR/web/site/ (`cmake --build BUILD_DIR` builds the core's tests
# there as well).
# Usage: scripts/setup-web.sh BUILD_DIR [extra CMake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  emscripten cmake ninja-build
  fonts-liberation fonttools python3-brotli
  python3 chromium
)

scripts/install-packages.sh "${packages[@]}"

# Debian's emscripten finds its JavaScript helpers only here when node comes
# from another package.
export NODE_PATH=/usr/share/nodejs
build_dir=$1
shift
emcmake cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target site
