#!/usr/bin/env bash
# The Kampftabelle on the command line, without a display: each case's
# environment, arguments and standard input, its exit status, all it writes
# to standard output and the one line it writes to standard error. Where a
# table is computed, standard output must be byte for byte what the window
# saves for the same table (without the byte-order mark), as the reference
# program writes it.
# Usage: battle_command_line_test.sh PROGRAM REFERENCE SOURCE_DIR
set -euo pipefail
program=$1
reference=$2
source_dir=$3

name=${program##*/}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
to_help="„$name --help“ zeigt die Optionen."

run() {  # run STDIN ENVIRONMENT... -- ARGUMENTS...: status in $actual
  local input=$1; shift
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  actual=0
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_ALL -u LC_NUMERIC "${settings[@]}" \
      "$program" "$@" <"$input" >"$out/stdout" 2>"$out/stderr" || actual=$?
}

# A table over every kind of column and cell: fields by caption and by
# name in any case, the check box's words, a carried column with a
# delimiter, quotes and a line break in quotes, cells a spreadsheet would run
# as formulas, an empty field cell (the option's text), a short row, a text
# that is not a number and a word that is not the check box's.
printf '%s\r\n' \
  'Name,ATK, WAFFE ,DEF,hp,Tem (Agi),Elementresistenz?,Element,Notiz' \
  'Held,120,30,10,500,40,ja,150,"Schwert, lang"' \
  '=SUMME(A1),,,300,,,nein,,-Kopf' \
  'Kurz,50' \
  '' \
  'Zitat,99,1,5,100,3,x,100,"sagt ""hallo""' \
  'und mehr"' \
  'Falsch,abc,1,1,1,1,nein,,+1' \
  'Wort,1,1,1,1,1,vielleicht,,@x' \
  'Grenze,1000,200,-5,2000000,1000,1,300,' >"$out/small.csv"
# Under a decimal comma, tab-separated and without CR.
printf '%s\n' \
  $'Gegner\tHP\tAusweichrate (EVA)\tdex\tagi' \
  $'Schleim\t30\t12,5\t60\t12' \
  $'Golem\t1,5E3\t0\t60\t6' \
  $'Punkt\t12.5\t0\t60\t6' >"$out/tabs.tsv"
# Windows-1252 (a German spreadsheet's default) and UTF-16 with its byte-order mark.
printf 'Gegnerübersicht;DEF;Größe\r\nMöwe;3;klein\r\nBär;9;groß\r\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$out/ansi.csv"
{ printf '\xff\xfe'; printf 'Gegner\tDEF\r\nDrache\t40\r\n' | iconv -f UTF-8 -t UTF-16LE; } >"$out/utf16.txt"
{ printf '\xef\xbb\xbf'; printf 'DEF;Notiz\r\n7;mit Byte-Order-Mark\r\n'; } >"$out/bom.csv"
# More rows than the window takes: the command line has no limit.
{ echo 'Nr,DEF'; seq 1 10001 | sed 's/$/,5/'; } >"$out/many.csv"
# The refusals.
printf '\r\n\r\n' >"$out/empty.csv"
printf 'Name,Stufe\nSchleim,1\n' >"$out/nofield.csv"
printf 'ATK;Name;atk\n1;a;2\n' >"$out/twice.csv"
printf 'DEF,Notiz\n1,gut\n2,"offen\n3,weiter\n' >"$out/quote.csv"
{ echo 'DEF,Notiz'; printf '1,'; head -c $((16 * 1024 * 1024 + 10)) /dev/zero | tr '\0' a; echo; } >"$out/long.csv"
mkdir "$out/folder"
: >"$out/none"

options="--atk 80 --waffe 20 --dex 60 --agi 40 --element 120"

# Each case: environment | arguments | standard input | exit status | standard
# output ("=" and the reference's separator and arguments: the reference's
# CSV of the file that the case reads) | standard error.
while IFS='|' read -r environment arguments input status stdout stderr; do
  read -ra words <<<"$arguments"
  read -ra settings <<<"$environment"
  run "${input:-$out/none}" "${settings[@]}" -- "${words[@]}"
  case=" ${environment:+$environment }$name $arguments${input:+ <${input##*/}}"
  [ "$actual" = "$status" ] || fail "$case: exit status $actual, expected $status"
  if [ "${stdout:0:1}" = = ]; then
    read -ra referenced <<<"${stdout:1}"
    "$reference" "${referenced[@]}" >"$out/expected" || fail "$case: the reference refused ${referenced[*]}"
  else
    printf '%b' "$stdout" >"$out/expected"
  fi
  cmp -s "$out/stdout" "$out/expected" ||
    fail "$case: standard output differs: $(diff <(cat -A "$out/expected") <(cat -A "$out/stdout") | head -n 6)"
  [ "$(cat "$out/stderr")" = "$stderr" ] || fail "$case: standard error '$(cat "$out/stderr")', expected '$stderr'"
done <<CASES
LC_ALL=C|--csv --tabelle $out/small.csv $options||0|=. $out/small.csv atk=80 waffe=20 dex=60 agi=40 element=120|
LC_ALL=C|--csv --tabelle $out/small.csv $options --elementresistenz||0|=. $out/small.csv atk=80 waffe=20 dex=60 agi=40 element=120 elementresistenz|
LC_ALL=C|--csv --tabelle - $options|$out/small.csv|0|=. $out/small.csv atk=80 waffe=20 dex=60 agi=40 element=120|
LC_ALL=C|$options --tabelle --csv -|$out/small.csv|0|=. $out/small.csv atk=80 waffe=20 dex=60 agi=40 element=120|
LC_ALL=de_DE.UTF-8|--csv --tabelle $out/tabs.tsv --atk 12,5||0|=, $out/tabs.tsv atk=12,5|
LC_ALL=C|--csv --tabelle $out/tabs.tsv||0|=. $out/tabs.tsv|
LC_ALL=C|--csv --tabelle $out/ansi.csv||0|Gegnerübersicht,DEF,Größe,Schläge,Reiner Schaden,Kritischer Schaden,Schaden mit Elementresistenz,Höchstmöglicher Schaden,Geringstmöglicher Schaden,absolute Trefferwahrscheinlichkeit,Hinweis\r\nMöwe,3,klein,Unbesiegbar!,0,0,0,0,0,,"Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an! / Ungültige Gleitkommaoperation."\r\nBär,9,groß,Unbesiegbar!,0,0,0,0,0,,"Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an! / Ungültige Gleitkommaoperation."\r\n|
LC_ALL=C|--csv --tabelle - --atk 30 --dex 2 --agi 1|$out/utf16.txt|0|=. $out/utf16.txt atk=30 dex=2 agi=1|
LC_ALL=de_DE.UTF-8|--csv --tabelle $out/bom.csv --atk 9 --dex 1||0|=, $out/bom.csv atk=9 dex=1|
LC_ALL=C|--csv --tabelle $out/many.csv||0|=. $out/many.csv|
LC_ALL=C|--csv --tabelle $out/empty.csv||2||$name: „$out/empty.csv“: Die Tabelle ist leer. Bitte eine Tabelle mit einer Kopfzeile (den Namen der Spalten) einfügen oder öffnen.
LC_ALL=C|--csv --tabelle -||2||$name: Standardeingabe: Die Tabelle ist leer. Bitte eine Tabelle mit einer Kopfzeile (den Namen der Spalten) einfügen oder öffnen.
LC_ALL=C|--csv --tabelle $out/nofield.csv||2||$name: „$out/nofield.csv“: Keine Spalte der Kopfzeile benennt ein Feld. Bitte die Spalten wie die Felder benennen, etwa „ATK“, „DEF“, „HP“ oder „atk“, „def“, „hp“.
LC_ALL=C|--csv --tabelle -|$out/twice.csv|2||$name: Standardeingabe: Die Spalte „ATK“ steht zweimal in der Kopfzeile. Bitte eine der beiden umbenennen oder löschen.
LC_ALL=C|--csv --tabelle $out/quote.csv||2||$name: „$out/quote.csv“: In Zeile 3 fehlt zu einem Anführungszeichen das schließende. Bitte die Anführungszeichen der Tabelle prüfen.
LC_ALL=C|--csv --tabelle $out/long.csv||2||$name: „$out/long.csv“: Zeile 2 ist länger als 16 MiB. Bitte die Zeile kürzen oder ihre Anführungszeichen prüfen.
LC_ALL=C|--csv --tabelle $out/fehlt.csv||2||$name: Die Datei „$out/fehlt.csv“ konnte nicht gelesen werden. Gibt es sie noch, und darf sie gelesen werden?
LC_ALL=C|--csv --tabelle $out/folder||2||$name: Die Datei „$out/folder“ konnte nicht gelesen werden. Gibt es sie noch, und darf sie gelesen werden?
LC_ALL=C|--csv --tabelle $out/small.csv --hp 1,5||2||$name: --hp: '1,5' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --tabelle||2||$name: --csv --tabelle braucht eine Datei oder „-“ für die Standardeingabe; $to_help
LC_ALL=C|--csv $out/small.csv||2||$name: --csv mit der Datei „$out/small.csv“ braucht --tabelle; $to_help
LC_ALL=C|--csv --tabelle a.csv b.csv||2||$name: nur eine Datei auf einmal, nicht „a.csv“ und „b.csv“; $to_help
LC_ALL=C|a.csv b.csv||2||$name: nur eine Datei auf einmal, nicht „a.csv“ und „b.csv“; $to_help
LC_ALL=C|--csv --tabelle $out/small.csv --feld def||2||$name: die Option „--feld“ gehört zum Werteverlauf und gilt nicht mit --tabelle oder einer Datei; $to_help
LC_ALL=C|--tabelle --verlauf||2||$name: die Option „--verlauf“ gehört zum Werteverlauf und gilt nicht mit --tabelle oder einer Datei; $to_help
LC_ALL=C|--von 1 $out/small.csv||2||$name: die Option „--von“ gehört zum Werteverlauf und gilt nicht mit --tabelle oder einer Datei; $to_help
LC_ALL=C|--tabelle --atk 5||2||$name: die Option „--atk“ gilt nur mit --csv oder --verlauf; $to_help
CASES

# A named pipe can be read once only, as standard input: the same CSV.
actual=0
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$program" --csv --tabelle <(cat "$out/small.csv") $options \
    >"$out/stdout" 2>"$out/stderr" || actual=$?
"$reference" . "$out/small.csv" atk=80 waffe=20 dex=60 agi=40 element=120 >"$out/expected"
[ "$actual" = 0 ] && [ ! -s "$out/stderr" ] && cmp -s "$out/stdout" "$out/expected" ||
  fail "a table from a pipe: exit status $actual, standard error '$(cat "$out/stderr")', or not the window's CSV"

# The help's lines on the Kampftabelle, each as it must stand, its section
# no wider than a terminal's 80 columns.
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$program" --help >"$out/help"
while IFS= read -r line; do
  grep -Fxq -- "$line" "$out/help" || fail "--help lacks the line '$line'"
done <<LINES
Kampftabelle:
  $name --tabelle [DATEI]
  $name DATEI
  $name --csv --tabelle DATEI [Feldoptionen]
      Standardausgabe; DATEI „-“ liest die Standardeingabe.
LINES
LC_ALL=C.UTF-8
while IFS= read -r line; do  # counted in characters under the UTF-8 setting
  [ "${#line}" -le 80 ] || fail "--help on the Kampftabelle has a line wider than 80 columns: '$line'"
done < <(sed -n '/^Kampftabelle:$/,/^$/p' "$out/help")
unset LC_ALL

# The README's example, run as it stands there from the source folder (its
# command's lines joined, the redirection left out), must give the window's
# CSV, and the rows the README shows of it.
readme=$source_dir/README.md
command=$(awk '/^    LC_ALL=[^ ]* fabelwerk-schadensberechnung --csv --tabelle/ { on = 1 }
               on { line = $0; sub(/^ +/, "", line); joined = joined line; if (line !~ /\\$/) exit; sub(/\\$/, "", joined) }
               END { print joined }' "$readme")
if [ -z "$command" ]; then
  fail "the README has no example of --csv --tabelle"
else
  read -ra words <<<"${command%%>*}"
  (cd "$source_dir" && run /dev/null "${words[0]}" -- "${words[@]:2}"
   [ "$actual" = 0 ] || echo "exit status $actual" >"$out/example-failure")
  [ ! -e "$out/example-failure" ] || fail "README example '$command': $(cat "$out/example-failure")"
  # The reference with the example's file and field options ("--atk 120" as "atk=120").
  referenced=()
  for ((i = 2; i < ${#words[@]}; ++i)); do
    case ${words[i]} in
      --csv | --tabelle) ;;
      --elementresistenz) referenced+=(elementresistenz) ;;
      --*) referenced+=("${words[i]#--}=${words[i + 1]}"); i=$((i + 1)) ;;
      *) file=$source_dir/${words[i]} ;;
    esac
  done
  separator=.
  [ "${words[0]}" != LC_ALL=de_DE.UTF-8 ] || separator=,
  "$reference" "$separator" "$file" "${referenced[@]}" >"$out/expected"
  cmp -s "$out/stdout" "$out/expected" || fail "README example '$command': not the window's CSV"
  # The shown rows: the next indented block after the command's.
  awk '/^    LC_ALL=[^ ]* fabelwerk-schadensberechnung --csv --tabelle/ { block = 1 }
       block == 1 && /^[^ ]/ { block = 2 }
       block == 2 && /^    / { block = 3 }
       block == 3 { if (!/^    /) exit; sub(/^    /, ""); print }' "$readme" >"$out/shown"
  [ -s "$out/shown" ] || fail "the README shows no rows of its example"
  while IFS= read -r line; do
    tr -d '\r' <"$out/stdout" | grep -Fxq -- "$line" || fail "README example: the shown row '$line' is not in its CSV"
  done <"$out/shown"
fi

[ "$failures" -eq 0 ] || exit 1
echo "Kampftabelle on the command line: the window's CSV on standard output, refusals on standard error, as expected"
