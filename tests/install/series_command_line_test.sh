#!/usr/bin/env bash
# The series on the command line, without a display: each case's environment
# and arguments, its exit status, all it writes to standard output (\r\n for
# CR LF) and the one line it writes to standard error.
# Usage: series_command_line_test.sh PROGRAM
set -euo pipefail
program=$1

name=${program##*/}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

header="Schläge,Reiner Schaden,Kritischer Schaden,Schaden mit Elementresistenz,Höchstmöglicher Schaden,Geringstmöglicher Schaden,absolute Trefferwahrscheinlichkeit,Hinweis"
semicolons=${header//,/;}
to_help="„$name --help“ zeigt die Optionen."
typical="--atk 120 --waffe 30 --hp 500"

# The separator follows LC_ALL, else LC_NUMERIC, else LANG.
# environment | arguments | exit status | standard output | standard error
while IFS='|' read -r environment arguments status stdout stderr; do
  read -ra words <<<"$arguments"
  read -ra settings <<<"$environment"
  actual=0
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_ALL -u LC_NUMERIC "${settings[@]}" \
      "$program" "${words[@]}" >"$out/stdout" 2>"$out/stderr" || actual=$?
  case=" ${environment:+$environment }$name $arguments"
  [ "$actual" = "$status" ] || fail "$case: exit status $actual, expected $status"
  printf '%b' "$stdout" >"$out/expected"
  cmp -s "$out/stdout" "$out/expected" || fail "$case: standard output differs: $(diff <(cat -A "$out/expected") <(cat -A "$out/stdout") | head -n 6)"
  [ "$(cat "$out/stderr")" = "$stderr" ] || fail "$case: standard error '$(cat "$out/stderr")', expected '$stderr'"
done <<CASES
LC_ALL=C|--csv --feld def --von 0 --bis 200 --schritt 100 $typical --dex 60 --agi 40|0|DEF,$header\r\n0,1,600,1200,600,720,480,85.18,\r\n100,2,400,800,400,480,320,85.18,\r\n200,3,200,400,200,240,160,85.18,\r\n|
LC_ALL=de_DE.UTF-8|--csv --feld EVA --von 0 --bis 1 --schritt 0,5 --dex 60 --agi 40|0|Ausweichrate (EVA);$semicolons\r\n0;;0;0;0;0;0;89,93;\r\n0,5;;0;0;0;0;0;89,46;\r\n1;;0;0;0;0;0;88,98;\r\n|
LANG=de_DE.UTF-8|--csv --feld eva --von 0,5 --bis 0,5 --schritt 1 --dex 60 --agi 40|0|Ausweichrate (EVA);$semicolons\r\n0,5;;0;0;0;0;0;89,46;\r\n|
LANG=C LC_NUMERIC=de_DE.UTF-8|--csv --feld HitRate --von -5 --bis 5 --schritt 5 --dex 1|0|Hit-Rate (Waffe);$semicolons\r\n-5;;0;0;0;0;0;Unbesiegbar!;Die Agilität des Verteidigers ist zu hoch!\r\n0;;0;0;0;0;0;0,00;\r\n5;;0;0;0;0;0;4,75;\r\n|
LC_ALL=de_DE.UTF-8 LC_NUMERIC=C|--csv --feld atk --von 0,5 --bis 1 --schritt 1|0|ATK;$semicolons\r\n0,5;;2;4;2;2;2;;Ungültige Gleitkommaoperation.\r\n|
LC_ALL=C|--csv --feld def --von 300 --bis 300 --schritt 1 $typical --element 150 --elementresistenz|0|DEF,$header\r\n300,Unbesiegbar!,0,0,0,0,0,,"Die Verteidigung des Verteidigers ist zu hoch, die Attacke richtet keinen Schaden an! / Ungültige Gleitkommaoperation."\r\n|
LC_ALL=C|--csv --feld eva --von 0 --bis 1 --schritt 0.1 --dex 60 --agi 40|0|Ausweichrate (EVA),$header\r\n0,,0,0,0,0,0,89.93,\r\n0.1,,0,0,0,0,0,89.84,\r\n0.2,,0,0,0,0,0,89.74,\r\n0.3,,0,0,0,0,0,89.65,\r\n0.4,,0,0,0,0,0,89.55,\r\n0.5,,0,0,0,0,0,89.46,\r\n0.6,,0,0,0,0,0,89.36,\r\n0.7,,0,0,0,0,0,89.27,\r\n0.8,,0,0,0,0,0,89.17,\r\n0.9,,0,0,0,0,0,89.08,\r\n1,,0,0,0,0,0,88.98,\r\n|
LC_ALL=C|--csv --feld hp --von 0 --bis 1 --schritt 1 --atk x|2||$name: --atk: 'x' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --feld hp --von 0 --bis 1 --schritt 1 --waffe 1 --eva 1E400 --dex 1,5|2||$name: --dex: '1,5' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --feld hp --von 0 --bis 1 --schritt 1 --eva 1E400|2||$name: --eva: Gleitkommaüberlauf.
LC_ALL=C|--csv --feld hp --von 0 --bis y --schritt 1 --atk x|2||$name: --bis: 'y' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --feld def --von abc --bis 1 --schritt 1|2||$name: --von: 'abc' ist kein gültiger Gleitkommawert.
LC_ALL=de_DE.UTF-8|--csv --feld def --von 0 --bis 1.5 --schritt 1|2||$name: --bis: '1.5' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --feld def --von 0 --bis 1E400 --schritt 1|2||$name: --bis: Gleitkommaüberlauf.
LC_ALL=C|--csv --feld def --von 5 --bis 1 --schritt 1|2||$name: --von darf nicht größer als --bis sein.
LC_ALL=C|--csv --feld def --von 0 --bis 1 --schritt 0|2||$name: --schritt muss größer als 0 sein.
LC_ALL=C|--csv --feld def --von 0 --bis 1 --schritt x|2||$name: --schritt: 'x' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv --feld def --von 0 --bis 1000 --schritt 0.5|2||$name: Es sind höchstens 1000 Zeilen möglich. Bitte --schritt vergrößern oder den Abstand zwischen --von und --bis verkleinern.
LC_ALL=C|--csv --feld def --von 0 --bis 1 --schritt 0.12345678901234567890123456789012345678901|2||$name: Die Werte der Zeilen hätten mehr als 40 gültige Stellen. Bitte --von und --schritt mit weniger Stellen angeben.
LC_ALL=C|--csv --feld kraft --von 0 --bis 1 --schritt 1|2||$name: unbekanntes Feld „kraft“ für --feld; erlaubt sind atk, waffe, element, dex, hitrate, def, hp, agi und eva.
LC_ALL=C|--verlauf --feld ATK2|2||$name: unbekanntes Feld „ATK2“ für --feld; erlaubt sind atk, waffe, element, dex, hitrate, def, hp, agi und eva.
LC_ALL=C|--csv --feld def --von 0 --bis 1|2||$name: --csv braucht --feld, --von, --bis und --schritt oder --tabelle DATEI; $to_help
LC_ALL=C|--csv --von 0 --bis 1 --schritt 1|2||$name: --csv braucht --feld, --von, --bis und --schritt oder --tabelle DATEI; $to_help
LC_ALL=C|--atk 5|2||$name: die Option „--atk“ gilt nur mit --csv oder --verlauf; $to_help
LC_ALL=C|--eva 5 --von 1|2||$name: die Option „--von“ gilt nur mit --csv oder --verlauf; $to_help
LC_ALL=C|--csv --feld def --von 0 --bis 1 --schritt|2||$name: die Option „--schritt“ braucht einen Wert; $to_help
CASES

# The help's lines on the series, each as it must stand.
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$program" --help >"$out/help"
while IFS= read -r line; do
  grep -Fxq -- "$line" "$out/help" || fail "--help lacks the line '$line'"
done <<LINES
(Groß-/Kleinschreibung egal).
Ein Eingabefeld ohne Option behält seinen Anfangswert. Zahlen werden mit dem
  --bis TEXT          Der größte Wert, den das Feld erreichen darf.
  --schritt TEXT      Um wie viel das Feld von Zeile zu Zeile wächst.
Feldoptionen:
  --element TEXT      Der Text im Feld „Elementresistenz“.
  --elementresistenz  Setzt das Häkchen bei „Elementresistenz?“.
LINES
[ "$(grep -A1 -Fx 'Feldoptionen:' "$out/help" | tail -n 1)" = "  --atk TEXT          Der Text im Feld „ATK“." ] ||
  fail "--help: the field options do not start under their heading"
if grep -q ' es \| es$' "$out/help"; then fail "--help: an 'es' pointing back: $(grep ' es ' "$out/help")"; fi

[ "$failures" -eq 0 ] || exit 1
echo "series on the command line: CSV on standard output, notices and failures on standard error, as expected"
