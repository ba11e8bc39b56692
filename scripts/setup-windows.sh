#!/usr/bin/env bash
# Installs the cross compiler and Wine (Debian 12, as root), then configures
# and builds the Windows program and its tests.
# Usage: scripts/setup-windows.sh BUILD_DIR [extra CMake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++-mingw-w64-x86-64-posix cmake ninja-build googletest libfast-float-dev
  nsis
  wine wine64 fonts-wine
  xvfb xauth
)

scripts/install-packages.sh "${packages[@]}"

build_dir=$1
shift
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
