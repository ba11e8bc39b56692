#!/usr/bin/env bash
# Installs what the page's browser tests need (Debian 12, as root): Chromium,
# poppler's pdftoppm (a printed page as pixels), Node with npm when there is
# none, and the pinned puppeteer-core and axe-core of
# tests/web/package-lock.json; puppeteer-core drives the installed Chromium
# and downloads no browser.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium poppler-utils)
command -v npm >/dev/null || packages+=(nodejs npm)
scripts/install-packages.sh "${packages[@]}"

npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
