#!/usr/bin/env bash
# Takes the picture of the series window for docs/ (docs/verlauf-win32.png):
# the Windows program started with --verlauf under Wine, on a virtual X server
# with openbox, in a Wine prefix made for the run; a series typed in as a user
# would (DEF from 0 to 400 in steps of 10, ATK 120, Waffe 30, HP 500) and
# computed with Enter.
# Usage: scripts/series-picture-win32.sh BUILD_DIR   (a Windows build folder,
# from the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  build=$(realpath "$1")
  scripts/install-packages.sh xdotool imagemagick xvfb xauth openbox
  exec xvfb-run -a -s "-screen 0 1280x1024x24" scripts/wine-prefix.sh "$PWD/scripts/series-picture-win32.sh" --inside "$build"
fi

build=$2
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true' EXIT
wine "$build/win32/Project1.exe" --verlauf &
program_pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --name '^Werteverlauf$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the series window did not open" >&2; exit 1; }
sleep 2
xdotool windowactivate --sync "$window"
sleep 0.5

# Tab selects the next field's text, so typing replaces it.
next() { xdotool key Tab; }
write() { xdotool type --delay 20 "$1"; }
xdotool key ctrl+a
write 120; next    # ATK
write 30; next     # Waffe
next               # Elementresistenz
write 60; next     # TEM (Dex)
next               # Hit-Rate (Waffe)
next               # DEF
write 500; next    # HP
write 40; next     # Tem (Agi)
next; next         # Ausweichrate (EVA), the check box
xdotool key Home Down Down Down Down Down; next   # Variiertes Feld: DEF
write 0; next      # Von
write 400; next    # Bis
write 10           # Schrittweite
xdotool key Return
sleep 2
# The window with its frame.
import -frame -window "$window" docs/verlauf-win32.png
xdotool windowactivate --sync "$window" key alt+F4
wait "$program_pid" || true
