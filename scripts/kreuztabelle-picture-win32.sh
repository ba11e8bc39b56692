#!/usr/bin/env bash
# Takes the picture of the Kreuztabelle for docs/ (docs/kreuztabelle-win32.png):
# the Windows program started with --kreuztabelle, under Wine with German
# regional settings, on a virtual X server with openbox, in a Wine prefix made
# for the run; Waffe 35, TEM (Dex) 40, HP 500 and ATK from 0 to 200 in steps
# of 20 typed in as a user would (DEF from 0 to 100 in steps of 10 along the
# columns and Schläge in the cells are where the window starts), computed
# with Enter.
# Usage: scripts/kreuztabelle-picture-win32.sh BUILD_DIR   (a Windows build
# folder, from the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  build=$(realpath "$1")
  scripts/install-packages.sh xdotool imagemagick xvfb xauth openbox
  export LC_ALL=de_DE.UTF-8
  exec xvfb-run -a -s "-screen 0 1920x1080x24" scripts/wine-prefix.sh "$PWD/scripts/kreuztabelle-picture-win32.sh" --inside "$build"
fi

build=$2
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true' EXIT
wine "$build/win32/Project1.exe" --kreuztabelle &
program_pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kreuztabelle$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the Kreuztabelle did not open" >&2; exit 1; }
sleep 2
xdotool windowactivate --sync "$window"
sleep 0.5

# The focus starts in ATK; Tab selects the next field's text, so typing
# replaces it.
next() { xdotool key Tab; }
write() { xdotool type --delay 20 "$1"; }
next               # ATK: the rows' field
write 35; next     # Waffe
next               # Elementresistenz
write 40; next     # TEM (Dex)
next               # Trefferrate
next               # DEF: the columns' field
write 500; next    # HP
next; next; next   # TEM (Agi), Ausweichrate, the check box
next               # the rows' field: ATK
write 0; next      # Von
write 200; next    # Bis
write 20           # Schrittweite
xdotool key Return
sleep 2
# The window with its frame.
import -frame -window "$window" docs/kreuztabelle-win32.png
xdotool windowactivate --sync "$window" key alt+F4
wait "$program_pid" || true
