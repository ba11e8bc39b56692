#!/usr/bin/env bash
# Takes the pictures of the installer's first and last pages for docs/, on a
# Wine desktop on a virtual X server, in a Wine prefix made for the run.
# Usage: scripts/installer-pictures.sh BUILD_DIR   (a Windows build folder, from
# the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  build=$(realpath "$1")
  scripts/install-packages.sh xdotool imagemagick xvfb xauth
  (cd "$build" && cpack -G NSIS >/dev/null)
  name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
  exec xvfb-run -a -s "-screen 0 1024x768x24" scripts/wine-prefix.sh "$PWD/scripts/installer-pictures.sh" --inside "$build/$name.exe"
fi

installer=$2
wine explorer /desktop=pictures,640x480 "$installer" &
for _ in $(seq 100); do
  desktop=$(xdotool search --name "pictures - Wine desktop" 2>/dev/null | tail -1 || true)
  [ -n "$desktop" ] && break
  sleep 0.2
done
# The window, with its frame, cut out of the desktop.
shoot() { import -window "$desktop" png:- | convert - -trim +repage "docs/$1"; }
# A click on the title bar gives the installer the keyboard.
press() { xdotool mousemove --window "$desktop" 320 60 click 1; sleep 0.3; xdotool key "$1"; sleep 1; }

sleep 5
shoot installer-win32.png
press Return  # the licence
press Return  # the folder
press Return  # installs, then shows the last page
sleep 4
shoot installer-finish-win32.png
