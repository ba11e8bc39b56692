#!/usr/bin/env bash
# Takes the picture of the Kampftabelle for docs/ (docs/kampftabelle-win32.png):
# the Windows program started with the example table's path, as Explorer's
# "Öffnen mit" starts it, under Wine with German regional settings, on a
# virtual X server with openbox, in a Wine prefix made for the run; ATK 120,
# Waffe 35 and TEM (Dex) 40 typed in as a user would and computed again with
# Enter.
# Usage: scripts/kampftabelle-picture-win32.sh BUILD_DIR   (a Windows build
# folder, from the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  build=$(realpath "$1")
  scripts/install-packages.sh xdotool imagemagick xvfb xauth openbox
  export LC_ALL=de_DE.UTF-8
  exec xvfb-run -a -s "-screen 0 1920x1080x24" scripts/wine-prefix.sh "$PWD/scripts/kampftabelle-picture-win32.sh" --inside "$build"
fi

build=$2
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true' EXIT
wine "$build/win32/Project1.exe" "$(winepath -w docs/kampftabelle-beispiel.csv)" &
program_pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kampftabelle$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the Kampftabelle did not open" >&2; exit 1; }
sleep 2
# Wide enough for every column to be in view.
xdotool windowsize --sync "$window" 1500 480
xdotool windowactivate --sync "$window"
sleep 0.5

# The focus starts in ATK; Tab selects the next field's text, so typing
# replaces it.
next() { xdotool key Tab; }
write() { xdotool type --delay 20 "$1"; }
xdotool key ctrl+a
write 120; next    # ATK
write 35; next     # Waffe
next               # Elementresistenz
write 40           # TEM (Dex)
xdotool key Return
sleep 2
# The window with its frame.
import -frame -window "$window" docs/kampftabelle-win32.png
xdotool windowactivate --sync "$window" key alt+F4
wait "$program_pid" || true
