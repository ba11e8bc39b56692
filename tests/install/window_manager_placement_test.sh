#!/usr/bin/env bash
# Where the window opens under a real X11 window manager, which frames the
# window (title bar and borders) only after it is shown. For each screen of
# the table the test starts a virtual X server on a free display number with
# openbox on it, starts the program there, and reads the window's outer frame
# from the X server once it has settled: at the designed place where the
# window fits there, else moved just far enough to lie in the work area, with
# the title bar at the work area's top where it is taller than that.
# Skipped (exit status 77) where openbox is not installed.
# Usage: window_manager_placement_test.sh PROGRAM
set -euo pipefail
program=$1

if ! command -v openbox >/dev/null; then
  echo "SKIP: openbox is not installed, so there is no window manager to place the window under"
  exit 77
fi

out=$(mktemp -d)
chmod 700 "$out"
pids=()
stop() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}
trap 'stop "${pids[@]}"; rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Polls COMMAND... every 0.1 s for up to 10 s; true once it succeeds.
await() {
  local _
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# An X server with one screen of that size, and the window manager on it;
# sets display, server and manager.
start_desktop() {
  : >"$out/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
  server=$!
  pids+=("$server")
  await grep -q . "$out/display" || { cat "$out/xvfb.log"; return 1; }
  display=:$(head -n 1 "$out/display")
  HOME=$out DISPLAY=$display openbox --sm-disable >"$out/openbox.log" 2>&1 &
  manager=$!
  pids+=("$manager")
  await root_has _NET_SUPPORTING_WM_CHECK || { cat "$out/openbox.log"; return 1; }
  await root_has _NET_WORKAREA
}

root_has() { DISPLAY=$display xprop -root "$1" 2>/dev/null | grep -q '= \|# '; }

# The first managed window: the program's, the only client on the display.
client() { DISPLAY=$display xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
framed() { DISPLAY=$display xprop -id "$(client)" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }

# The outer geometry "left top width height" of the frame around the client:
# the client's ancestor that is a child of the root window.
frame_geometry() {
  local window parent root info
  root=$(DISPLAY=$display xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  window=$(client)
  while parent=$(DISPLAY=$display xwininfo -tree -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') \
        && [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  info=$(DISPLAY=$display xwininfo -id "$window")
  field() { sed -n "s/.*$1: *\(-\{0,1\}[0-9]*\).*/\1/p" <<<"$info"; }
  local border
  border=$(field 'Border width')
  echo "$(($(field 'Absolute upper-left X') - border)) $(($(field 'Absolute upper-left Y') - border))" \
       "$(($(field Width) + 2 * border)) $(($(field Height) + 2 * border))"
}

# Whether a frame at X Y of WIDTH x HEIGHT stands where LEFT and TOP say,
# in the work area AREA_X AREA_Y AREA_WIDTH AREA_HEIGHT (see the table).
placed() {
  local x=$1 y=$2 width=$3 height=$4 left=$5 top=$6
  case $left in
    inside) [ "$x" -ge "$area_x" ] && [ $((x + width)) -le $((area_x + area_width)) ] ;;
    *) [ "$x" -eq "$left" ] ;;
  esac || return 1
  case $top in
    "at top") [ "$y" -eq "$area_y" ] ;;
    "at bottom") [ $((y + height)) -eq $((area_y + area_height)) ] ;;
    *) [ "$y" -eq "$top" ] ;;
  esac
}

# The frame's geometry once it has stood where expected for five readings
# 0.1 s apart, or the last one read after 10 s: the program may move the
# window once more when it learns the frame, later on a slow machine.
settled_frame() {
  local now last="" same=0 _
  for _ in $(seq 100); do
    now=$(frame_geometry)
    # shellcheck disable=SC2086
    if [ "$now" = "$last" ] && placed $now "$1" "$2"; then
      same=$((same + 1))
      [ "$same" -ge 5 ] && break
    else
      same=0
    fi
    last=$now
    sleep 0.1
  done
  echo "$now"
}

# screen | scale factor | frame left | frame top | what
# A number is the frame's outer edge in device pixels; "inside" is a frame
# within the work area across, "at top" one whose top is the work area's, and
# "at bottom" one whose bottom is the work area's.
while IFS='|' read -r screen scale left top what; do
  if ! start_desktop "$screen"; then
    fail "$screen: no X server with a window manager"
    stop "${pids[@]}"
    pids=()
    continue
  fi
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR=$out DISPLAY=$display \
    "$program" >"$out/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  case="$screen at scale $scale, $what"
  if ! await framed; then
    fail "$case: no framed window"
    cat "$out/program.log"
  else
    read -r area_x area_y area_width area_height < <(DISPLAY=$display xprop -root _NET_WORKAREA \
      | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    read -r x y width height <<<"$(settled_frame "$left" "$top")"
    echo "$case: frame at $x,$y, $width x $height; work area $area_x,$area_y, $area_width x $area_height"
    placed "$x" "$y" "$width" "$height" "$left" "$top" || fail "$case: frame at $x,$y, expected left $left, top $top"
  fi
  stop "$program_pid" "$manager" "$server"
  pids=()
done <<'CASES'
1920x1080|1|477|184|the designed place
1280x1024|1|477|184|the designed place
1366x768|1|477|at bottom|moved up just enough
1280x1024|2|inside|at top|larger than the screen: the title bar at the top
CASES

[ "$failures" -eq 0 ] || exit 1
echo "window placed under a window manager as designed"
