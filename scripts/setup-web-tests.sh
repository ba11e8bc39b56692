#!/usr/bin/env bash
# Installs what the page's browser tests need (Debian 12, as root): Chromium,
# Node with npm when there is none, and the pinned puppeteer-core of
# tests/web/package-lock.json, which drives the installed Chromium and
# downloads no browser.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium)
command -v npm >/dev/null || packages+=(nodejs npm)
scripts/install-packages.sh "${packages[@]}"

npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
