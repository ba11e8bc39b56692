#!/usr/bin/env bash
# Serves the built page on 127.0.0.1 and opens it in chromium when there is a
# display; prints the address otherwise. Ends the server when chromium closes
# (or on Ctrl+C).
# Usage: scripts/serve-web.sh SITE_DIR [PORT (default 8000)]
set -euo pipefail

site=$1
port=${2:-8000}
address="http://127.0.0.1:$port/Project1.html"

python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  sleep 1
  echo "The page: $address"
  chromium "$address" || true
else
  echo "No display found. The page is served at $address (Ctrl+C ends the server)."
  wait "$server"
fi
