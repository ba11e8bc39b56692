#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads
# from there: the desktop entry, the AppStream metainfo and the icons; and how
# the manual pages render.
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

# The actions open the series window, the Kampftabelle and the Kreuztabelle
# with the same command; the entry takes a file (a CSV or tab-separated
# table, which opens in the Kampftabelle) and is offered for those types
# without becoming their default.
[ "$(entry Actions)" = "Werteverlauf;Kampftabelle;Kreuztabelle;" ] \
  || fail "the desktop entry's actions are '$(entry Actions)', expected 'Werteverlauf;Kampftabelle;Kreuztabelle;'"
while read -r action option; do
  action_exec=$(sed -n "/^\[Desktop Action $action\]/,/^\[/s/^Exec=//p" "$desktop")
  [ "$action_exec" = "$exec_name $option" ] || fail "the action $action runs '$action_exec', expected '$exec_name $option'"
done <<'ACTIONS'
Werteverlauf --verlauf
Kampftabelle --tabelle
Kreuztabelle --kreuztabelle
ACTIONS
[ "$(entry Exec)" = "$exec_name %f" ] || fail "the entry runs '$(entry Exec)', expected '$exec_name %f'"
[ "$(entry MimeType)" = "text/csv;text/tab-separated-values;" ] \
  || fail "the entry is offered for '$(entry MimeType)', expected 'text/csv;text/tab-separated-values;'"
defaults=$(find "$prefix" -name mimeapps.list -o -name defaults.list)
[ -z "$defaults" ] || fail "installed as a default: ${defaults//"$prefix"\//}"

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

# Each manual page, at every width from narrow to wide: the header shows its
# three parts apart (the title and section, the manual's name, the title and
# section again), and so does the footer (the source, the date, the title and
# section), as the page's .TH line gives them; man and groff warn of nothing;
# and no literal is hyphenated or broken, other than a path after a slash.
# Literals are the words the page keeps whole by \% or that have a slash,
# every option it names, and the names below wherever they stand.
widths=(60 61 67 70 73 79 80 89 90 97 100 107 110 113 119 120)
named_literals=(
  atk waffe element dex hitrate def hp agi eva
  DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_NUMERIC LANG offscreen
  Schadensberechnung Trefferwahrscheinlichkeit Werteverlauf Berechnen Kopieren
  Speichern Schrittweite Elementresistenz Project1 xvfb-run fabelwerk-schadensberechnung
)
apart() {  # LINE LEFT MIDDLE RIGHT: the line is the three texts with blanks between
  local middle=${1#"$2"}
  middle=${middle%"$4"}
  [ "${1:0:${#2}}" = "$2" ] && [ "${1: -${#4}}" = "$4" ] \
    && [[ $middle =~ ^\ +(.*[^ ])\ +$ ]] && [ "${BASH_REMATCH[1]}" = "$3" ]
}
literals() {  # the page's literals as they read
  grep -v '^\.\\"' | grep -oE '[^ "]*(\\%|/)[^ "]*|(^|[ "(P])\\-(\\-)?[a-z][a-z-]*' \
    | sed -e 's/\\[%:&]//g' -e 's/\\-/-/g' -e 's/\\f[RBIP]//g' -e 's/^[ "(]*//' -e 's/^P-/-/' -e 's/[.,;:)]*$//' | sort -u
}
broken_literals() {  # LITERALS_FILE < TEXT: the literals that a line's end cuts
  awk -v list="$1" '
    { sub(/^ +/, ""); text = text (NR > 1 ? "\n" : "") $0 }
    function in_word(at) { return substr(text, at, 1) ~ /[A-Za-z0-9_-]/ }
    function cut(word, head, tail,    rest, at, offset) {
      rest = text; offset = 0
      while ((at = index(rest, head tail)) > 0) {
        at += offset
        if (!(at > 1 && in_word(at - 1)) && !in_word(at + length(head tail))) return 1
        offset = at; rest = substr(text, at + 1)
      }
      return 0
    }
    END {
      while ((getline word < list) > 0)
        for (i = 1; i < length(word); i++) {
          head = substr(word, 1, i); tail = substr(word, i + 1)
          if (cut(word, head "‐\n", tail) || (head !~ /\/$/ && cut(word, head "\n", tail))) {
            print word
            break
          }
        }
    }'
}
for page in "$prefix/share/man/man1/$package.1.gz" "$prefix/share/man/de/man1/$package.1.gz"; do
  name=${page#"$prefix"/}
  mapfile -t th < <(gzip -dc "$page" | sed -n 's/^\.TH //p' | xargs printf '%s\n')
  title="${th[0]}(${th[1]})"
  { gzip -dc "$page" | literals; printf '%s\n' "${named_literals[@]}"; } >"$prefix/literals"
  for width in "${widths[@]}"; do
    text=$(MANWIDTH=$width man -E UTF-8 -l "$page" 2>/dev/null)
    header=$(head -n 1 <<<"$text")
    footer=$(tail -n 1 <<<"$text")
    apart "$header" "$title" "${th[4]}" "$title" \
      || fail "$name at $width columns: header '$header' does not show '$title', '${th[4]}' and '$title' apart"
    apart "$footer" "${th[3]}" "${th[2]}" "$title" \
      || fail "$name at $width columns: footer '$footer' does not show '${th[3]}', '${th[2]}' and '$title' apart"
    warnings=$( (MANWIDTH=$width man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null
                 gzip -dc "$page" | groff -k -man -Tutf8 -ww -rLL=${width}n 2>&1 >/dev/null) || true)
    [ -z "$warnings" ] || fail "$name at $width columns: warnings: $warnings"
    while read -r word; do
      fail "$name at $width columns: '$word' is hyphenated or broken"
    done < <(broken_literals "$prefix/literals" <<<"$text")
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "installed files valid"
