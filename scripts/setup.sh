#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra CMake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation
  libgtest-dev libbenchmark-dev libfast-float-dev
  xvfb xauth openbox x11-utils libxcb1-dev
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

scripts/install-packages.sh "${packages[@]}"

build_dir=$1
shift
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
