#!/usr/bin/env bash
# Unpacks the Debian package into a temporary folder and starts the program
# there as the menu entry does, through the command the entry names, on a
# virtual X server. A probe loaded into it opens the notice and the error box
# and reports their titles, the window's icon and how the window names itself
# to the desktop; all must match the installed desktop entry. Started by the
# entry's action "Werteverlauf", it opens the series window; by "Kampftabelle"
# the Kampftabelle, and by the entry's command with a table file, that file in it.
# Usage: installed_program_test.sh BUILD_DIR APP_ID PACKAGE VERSION PROBE_LIBRARY
set -euo pipefail
build=$1
id=$2
package=$3
version=$4
probe=$5

source "$(dirname "$0")/build_package.sh"
build_package "$build" "$package" "$version"
root=$out/root
dpkg-deb -x "$deb" "$root"

share=$root/usr/share
desktop=$share/applications/$id.desktop
# A key of the main group, which ends at the first action's group.
entry() { sed -n "/^\[Desktop Action /q;s/^$1=\([^ ]*\).*/\1/p" "$desktop"; }
command=$(entry Exec)
[ -x "$root/usr/bin/$command" ] || { echo "FAIL: the entry's command '$command' is not in usr/bin"; exit 1; }

# The icon theme the desktop has: its index, with the package's icons in it.
cat >"$share/icons/hicolor/index.theme" <<'EOF_THEME'
[Icon Theme]
Name=Hicolor
Directories=48x48/apps,256x256/apps

[48x48/apps]
Size=48
Type=Fixed

[256x256/apps]
Size=256
Type=Fixed
EOF_THEME

# Starts the installed program by a command line of the entry's, on a virtual
# X server; the probe goes into the program only, not into the X server. The
# server's number is sought from a random start: two servers started at once
# by parallel tests would otherwise both take the first free one.
start() {
  local words
  read -ra words <<<"$1"
  (cd "$out" && timeout 60 xvfb-run -a -n "$((RANDOM % 500 + 100))" -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb XDG_DATA_DIRS="$share" XDG_DATA_HOME="$out/home" \
        LD_PRELOAD="$probe" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$root/usr/bin/${words[0]}" "${words[@]:1}" 2>"$out/program.log")
}

# WHAT COMMAND_LINE EXPECTED: the probe's report of the program so started.
check() {
  local status=0 actual
  actual=$(start "$2") || status=$?
  if [ "$status" -ne 0 ] || [ "$actual" != "$3" ]; then
    echo "FAIL: $1 (exit $status) reports otherwise than expected"
    diff <(echo "$3") <(echo "$actual") || true
    cat "$out/program.log"
    exit 1
  fi
  echo "$actual"
}

# The boxes are titled after the executable's file name, not the command's.
check "the installed program" "$(entry Exec)" "notice: Project1
error: Project1
window icon: theme $(entry Icon)
desktop file: $id
wm class: $command $(entry StartupWMClass)"
echo "installed program started as '$command' titles its boxes Project1 and names itself as its entry does"

# The entry's action opens the series window, empty.
action=$(sed -n '/^\[Desktop Action Werteverlauf\]/,/^\[/s/^Exec=//p' "$desktop")
check "the action Werteverlauf" "$action" "series window: Werteverlauf, EATK 0, varied ATK, rows 0"
echo "the entry's action Werteverlauf, '$action', opens the series window"

# The other action opens the Kampftabelle, empty; the entry's command with a
# table file, as the desktop gives it for %f, opens that file in it.
action=$(sed -n '/^\[Desktop Action Kampftabelle\]/,/^\[/s/^Exec=//p' "$desktop")
check "the action Kampftabelle" "$action" "battle window: Kampftabelle, EATK 0, rows 0, first "
echo "the entry's action Kampftabelle, '$action', opens the Kampftabelle"
# The third action opens the Kreuztabelle, its grid empty until Berechnen.
action=$(sed -n '/^\[Desktop Action Kreuztabelle\]/,/^\[/s/^Exec=//p' "$desktop")
check "the action Kreuztabelle" "$action" "grid window: Kreuztabelle, EATK 0, rows ATK, columns DEF, cells 0 x 0"
echo "the entry's action Kreuztabelle, '$action', opens the Kreuztabelle"
printf 'Gegner;HP\r\nSchleimling;30\r\nWildschwein;85\r\n' >"$out/Gegner.csv"
with_file=$(sed -n "/^\[Desktop Action /q;s/^Exec=//p" "$desktop")
with_file=${with_file/\%f/$out/Gegner.csv}
check "a table given to the entry" "$with_file" "battle window: Kampftabelle, EATK 0, rows 2, first Schleimling"
echo "the entry's command with a table, '$with_file', opens it in the Kampftabelle"
