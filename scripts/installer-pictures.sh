#!/usr/bin/env bash
# Takes the pictures of the installer's first and last pages and of the
# uninstaller's last page for docs/, on a Wine desktop on a virtual X server,
# in a Wine prefix made for the run. On the way it also takes, into
# BUILD_DIR/installer-pages/, the folder page as it comes and with a folder on
# a drive that does not exist, to look at.
# Usage: scripts/installer-pictures.sh BUILD_DIR   (a Windows build folder, from
# the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  build=$(realpath "$1")
  scripts/install-packages.sh xdotool imagemagick xvfb xauth
  (cd "$build" && cpack -G NSIS >/dev/null)
  name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
  mkdir -p "$build/installer-pages"
  exec xvfb-run -a -s "-screen 0 1024x768x24" scripts/wine-prefix.sh "$PWD/scripts/installer-pictures.sh" --inside \
    "$build/$name.exe" "$build/installer-pages"
fi

installer=$2 pages=$3
desktop=
# Starts a program on the Wine desktop and waits for the desktop's window;
# the desktop of the program before is first waited for to close.
start() {
  for _ in $(seq 100); do
    { [ -z "$desktop" ] || ! xdotool getwindowname "$desktop" >/dev/null 2>&1; } && break
    sleep 0.2
  done
  wine explorer /desktop=pictures,640x480 "$@" &
  for _ in $(seq 100); do
    desktop=$(xdotool search --name "pictures - Wine desktop" 2>/dev/null | tail -1 || true)
    [ -n "$desktop" ] && break
    sleep 0.2
  done
  sleep 5
}
# The window, with its frame, cut out of the desktop.
shoot() { import -window "$desktop" png:- | convert - -trim +repage "$1"; }
# A click on the title bar gives the program the keyboard.
press() { xdotool mousemove --window "$desktop" 320 60 click 1; sleep 0.3; xdotool key "$@"; sleep 1; }
# Replaces the text of the focused field.
retype() { xdotool key Home shift+End; xdotool type --delay 20 "$1"; sleep 1; }

start "$installer"
shoot docs/installer-win32.png
press Return  # the licence
press Return  # the folder, its field focused
shoot "$pages/folder.png"
folder="$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')\\Programs\\Fabelwerk Schadensberechnung"
retype 'Q:\Spiele\Fabelwerk Schadensberechnung'
shoot "$pages/folder-missing-drive.png"
retype "$folder"
press Return  # installs, then shows the last page
sleep 4
shoot docs/installer-finish-win32.png
# Closes the installer without starting the program.
press space Return
sleep 2

start "$folder\\Uninstall.exe"
press Return  # uninstalls, then shows the last page
sleep 4
shoot docs/uninstaller-finish-win32.png
press Return
