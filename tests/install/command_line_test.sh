#!/usr/bin/env bash
# Starts the program with command lines and environments from a table, with
# no display (DISPLAY and WAYLAND_DISPLAY unset, or naming an X display that
# no server answers), and checks its exit status,
# the first line on the stream it writes to and silence on the other stream.
# The probe, loaded into every start, reports on the window when one opens
# ("window": its report on stdout; the toolkit may warn on stderr).
# Usage: command_line_test.sh PROGRAM PROBE_LIBRARY PRODUCT_NAME VERSION
set -euo pipefail
program=$1
probe=$2
product=$3
version=$4

name=${program##*/}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
chmod 700 "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help="Aufruf: $name [Optionen]"
to_help="„$name --help“ zeigt die Optionen."
no_display="$name: keine grafische Anzeige gefunden; bitte in einer Desktop-Umgebung starten oder ohne Anzeige mit „xvfb-run $name“; für CSV braucht es keine Anzeige: „$name --csv …“."
window="notice: $name"
# An X display number that no server has taken.
dead=77
while [ -e "/tmp/.X$dead-lock" ] || [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

# environment | arguments | exit status | stream | first line
while IFS='|' read -r environment arguments status stream first; do
  read -ra words <<<"$arguments"
  read -ra settings <<<"$environment"
  actual=0
  # The probe goes into the program only.
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$out" "${settings[@]}" \
      LD_PRELOAD="$probe" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
      "$program" "${words[@]}" >"$out/stdout" 2>"$out/stderr" || actual=$?
  case=" ${environment:+$environment }$name $arguments"
  [ "$actual" = "$status" ] || fail "$case: exit status $actual, expected $status"
  case $stream in
    stdout) written=stdout silent=stderr ;;
    stderr) written=stderr silent=stdout ;;
    window) written=stdout silent= ;;
  esac
  line=$(head -n 1 "$out/$written")
  [ "$line" = "$first" ] || fail "$case: first line on $written '$line', expected '$first'"
  if [ -n "$silent" ] && [ -s "$out/$silent" ]; then
    fail "$case: wrote to $silent: $(head -n 3 "$out/$silent")"
  fi
done <<CASES
|--help|0|stdout|$help
|-h|0|stdout|$help
|datei.txt --help|0|stdout|$help
|--version|0|stdout|$product $version
|-v|0|stdout|$product $version
|-x|2|stderr|$name: unbekannte Option „-x“; $to_help
|--unbekannt datei.txt|2|stderr|$name: unbekannte Option „--unbekannt“; $to_help
|-platform offscreen -hv|2|stderr|$name: unbekannte Option „-hv“; $to_help
|--version=2|2|stderr|$name: die Option „--version“ erwartet keinen Wert; $to_help
|-h=ja|2|stderr|$name: die Option „-h“ erwartet keinen Wert; $to_help
|-platform|2|stderr|$name: die Option „-platform“ braucht einen Wert; $to_help
||1|stderr|$no_display
|datei.txt|1|stderr|$no_display
|-- -x|1|stderr|$no_display
|-platform xcb|1|stderr|$no_display
|-platform wayland|1|stderr|$no_display
QT_QPA_PLATFORM=offscreen|-platform xcb|1|stderr|$no_display
DISPLAY=:$dead||1|stderr|$no_display
DISPLAY=:$dead|-platform xcb|1|stderr|$no_display
|-display :$dead|1|stderr|$no_display
DISPLAY=:$dead|-platform offscreen|0|window|$window
DISPLAY=:$dead QT_QPA_PLATFORM=xcb;offscreen||0|window|$window
|-platform offscreen|0|window|$window
|-platform offscreen -style Fusion datei.txt|0|window|battle window: Kampftabelle, EATK 0, rows 0, first 
QT_QPA_PLATFORM=offscreen||0|window|$window
QT_QPA_PLATFORM=xcb;offscreen||0|window|$window
|-platform offscreen --kreuztabelle|0|window|grid window: Kreuztabelle, EATK 0, rows ATK, columns DEF, cells 0 x 0
|-platform offscreen --verlauf|0|window|series window: Werteverlauf, EATK 0, varied ATK, rows 0
|--verlauf -platform offscreen --feld def --von 0 --bis 20 --schritt 10 --atk 120|0|window|series window: Werteverlauf, EATK 120, varied DEF, rows 3
CASES

[ "$failures" -eq 0 ] || exit 1
echo "command lines: help, version, options and a start without a display or with a dead one as expected"
