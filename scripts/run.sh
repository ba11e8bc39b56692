#!/usr/bin/env bash
# Sets everything up and starts the program. With --windows, builds the
# Windows program instead and starts it under Wine; with --web, builds the
# page, serves it on 127.0.0.1 and opens it in chromium (or prints its
# address when there is no display).
# Usage: scripts/run.sh [--windows | --web]
set -euo pipefail
cd "$(dirname "$0")/.."

# Starts a command on a virtual X server when there is no display.
on_display() {
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the program on a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
  exec "$@"
}

if [ "${1:-}" = "--windows" ]; then
  scripts/setup-windows.sh build-win
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko download prompt
  on_display wine build-win/win32/Project1.exe
fi
if [ "${1:-}" = "--web" ]; then
  scripts/setup-web.sh build-web
  exec scripts/serve-web.sh build-web/web/site
fi
scripts/setup.sh build
on_display build/qt/Project1
