#!/usr/bin/env bash
# Installs the 64-bit ARM cross compiler and qemu-user (Debian 12, as root),
# then configures and builds the core and its tests for aarch64 Linux; ctest
# runs them under qemu-aarch64.
# Usage: scripts/setup-arm.sh BUILD_DIR [extra CMake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++-aarch64-linux-gnu qemu-user cmake ninja-build googletest libfast-float-dev
)

scripts/install-packages.sh "${packages[@]}"

build_dir=$1
shift
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
