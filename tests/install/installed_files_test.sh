#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads
# from there: the desktop entry, the AppStream metainfo and the icons; and how
# the manual pages' headers render.
# Usage: installed_files_test.sh BUILD_DIR APP_ID PACKAGE
set -euo pipefail
build=$1
id=$2
package=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in "$desktop" "$metainfo"; do
  [ -f "$f" ] || { echo "FAIL: not installed: ${f#"$prefix"/}"; exit 1; }
done

# The validators pass files with warnings, infos and hints; here every remark fails.
remarks() { grep -E '^[[:space:]]*[EWIP]: |^[^:]+: (error|warning|hint): ' || true; }
validate() {
  local out status=0
  out=$("$@" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ -n "$(remarks <<<"$out")" ]; then
    fail "$* (exit $status)"
    echo "$out"
  fi
}
validate desktop-file-validate "$desktop"
validate appstreamcli validate --no-net --strict --pedantic "$metainfo"
# The tree check finds the desktop entry that the metainfo's launchable names.
validate appstreamcli validate-tree --no-net --strict --pedantic "$prefix"

# The desktop entry and the metainfo both name the command in bin/, which
# leads to the installed executable. A key of the main group is read before
# the first action's group.
entry() { sed -n "/^\[Desktop Action /q;s/^$1=//p" "$desktop"; }
exec_name=$(entry Exec)
exec_name=${exec_name%% *}
binary_name=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
for name in "$exec_name" "$binary_name"; do
  file -bL "$prefix/bin/$name" 2>/dev/null | grep -q '^ELF .*executable' \
    || fail "'$name' is not an installed executable in bin/"
done

# The action "Werteverlauf" opens the series window with the same command.
[ "$(entry Actions)" = "Werteverlauf;" ] || fail "the desktop entry's actions are '$(entry Actions)', expected 'Werteverlauf;'"
action_exec=$(sed -n '/^\[Desktop Action Werteverlauf\]/,/^\[/s/^Exec=//p' "$desktop")
[ "$action_exec" = "$exec_name --verlauf" ] || fail "the action Werteverlauf runs '$action_exec', expected '$exec_name --verlauf'"

# The icon that the desktop entry names exists in every size, at that size.
icon=$(entry Icon)
while read -r size kind; do
  path=$prefix/share/icons/hicolor/$size/apps/$icon
  case $kind in
    svg) file -b "$path.svg" 2>/dev/null | grep -q '^SVG' || fail "no SVG icon at ${path#"$prefix"/}.svg" ;;
    png) file -b "$path.png" 2>/dev/null | grep -q "^PNG image data, ${size/x/ x }," \
           || fail "no ${size} PNG icon at ${path#"$prefix"/}.png" ;;
  esac
done <<'SIZES'
scalable svg
48x48 png
256x256 png
SIZES

# Each manual page's header line shows its three parts apart, at the usual
# width and at a narrow one: the title and section, the manual's name, and
# the title and section again, as the page's .TH line gives them.
for page in "$prefix/share/man/man1/$package.1.gz" "$prefix/share/man/de/man1/$package.1.gz"; do
  mapfile -t th < <(gzip -dc "$page" | sed -n 's/^\.TH //p' | xargs printf '%s\n')
  title="${th[0]}(${th[1]})"
  manual=${th[4]}
  for width in 80 60; do
    header=$(MANWIDTH=$width man -E UTF-8 -l "$page" 2>/dev/null | head -n 1)
    middle=${header#"$title" }
    middle=${middle%" $title"}
    [[ $middle =~ ^\ *(.*[^ ])\ *$ ]] && middle=${BASH_REMATCH[1]}
    if [ "${header:0:${#title}}" != "$title" ] || [ "$middle" != "$manual" ]; then
      fail "${page#"$prefix"/} at $width columns: header '$header' does not show '$title', '$manual' and '$title' apart"
    fi
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "installed files valid"
