#!/usr/bin/env bash
# The Kreuztabelle on the command line, without a display: each case's
# environment and arguments, its exit status, all it writes to standard
# output and the one line it writes to standard error. Where a grid is
# computed, standard output must be byte for byte what the window saves for
# the same grid (without the byte-order mark), as the reference program
# writes it from the case's own options.
# Usage: grid_command_line_test.sh PROGRAM REFERENCE SOURCE_DIR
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

run() {  # run ENVIRONMENT... -- ARGUMENTS...: status in $actual
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  actual=0
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_ALL -u LC_NUMERIC "${settings[@]}" \
      "$program" "$@" </dev/null >"$out/stdout" 2>"$out/stderr" || actual=$?
}

# The reference's CSV for a command line's options, with RESULT (a result
# field's control name) for its --ergebnis: writes $out/expected.
expect_reference() {  # expect_reference SEPARATOR RESULT ARGUMENTS...
  local separator=$1 result=$2; shift 2
  local -A range=()
  local fields=()
  while [ $# -gt 0 ]; do
    case $1 in
      --csv) ;;
      --elementresistenz) fields+=(elementresistenz) ;;
      --feld | --von | --bis | --schritt | --feld2 | --von2 | --bis2 | --schritt2 | --ergebnis) range[${1#--}]=$2; shift ;;
      --*) fields+=("${1#--}=$2"); shift ;;
    esac
    shift
  done
  "$reference" "$separator" "${range[feld],,}" "${range[von]}" "${range[bis]}" "${range[schritt]}" \
      "${range[feld2],,}" "${range[von2]}" "${range[bis2]}" "${range[schritt2]}" "$result" "${fields[@]}" \
      >"$out/expected"
}

typical="--atk 120 --waffe 30 --hp 500"
one_by_one="--feld atk --von 0 --bis 1 --schritt 1"
digits=0.12345678901234567890123456789012345678901

# Each case: environment | arguments | exit status | standard output ("=" and
# the result field: the reference's CSV for the case's options, under the
# environment's separator) | standard error. Each word of --ergebnis once,
# limits in the headers, "Unbesiegbar!", failing cells and both separators.
while IFS='|' read -r environment arguments status stdout stderr; do
  read -ra words <<<"$arguments"
  read -ra settings <<<"$environment"
  run "${settings[@]}" -- "${words[@]}"
  case=" ${environment:+$environment }$name $arguments"
  [ "$actual" = "$status" ] || fail "$case: exit status $actual, expected $status"
  if [ "${stdout:0:1}" = = ]; then
    separator=.
    [[ $environment != *de_DE* ]] || separator=,
    expect_reference "$separator" "${stdout:1}" "${words[@]}" || fail "$case: the reference refused it"
  else
    printf '%b' "$stdout" >"$out/expected"
  fi
  cmp -s "$out/stdout" "$out/expected" ||
    fail "$case: standard output differs: $(diff <(cat -A "$out/expected") <(cat -A "$out/stdout") | head -n 6)"
  [ "$(cat "$out/stderr")" = "$stderr" ] || fail "$case: standard error '$(cat "$out/stderr")', expected '$stderr'"
done <<CASES
LC_ALL=C|--csv --feld atk --von 900 --bis 1100 --schritt 100 --feld2 def --von2 -10 --bis2 290 --schritt2 150 --ergebnis schlaege --hp 500 --waffe 30|0|=ESchlaege|
LC_ALL=de_DE.UTF-8|--csv --feld waffe --von 0 --bis 1 --schritt 0,5 --feld2 HP --von2 1 --bis2 3000001 --schritt2 1500000 --ergebnis schaden --atk 12,5|0|=ESchaden|
LANG=de_DE.UTF-8|--ergebnis kritisch --csv --feld2 atk --von2 0 --bis2 200 --schritt2 100 --feld def --von 0 --bis 300 --schritt 150 $typical|0|=EKritisch|
LC_ALL=C|--csv --feld hp --von 0 --bis 1 --schritt 1 --feld2 def --von2 0 --bis2 1 --schritt2 1 --ergebnis element --element 150 --elementresistenz --atk 120|0|=ESchadenEle|
LC_ALL=C|--csv --feld element --von 0 --bis 300 --schritt 100 --feld2 waffe --von2 0 --bis2 40 --schritt2 20 --ergebnis Hoechst $typical --elementresistenz|0|=EHSchaden|
LC_ALL=C|--csv --feld def --von 0 --bis 40 --schritt 20 --feld2 atk --von2 10 --bis2 30 --schritt2 10 --ergebnis geringst|0|=ENSchaden|
LC_ALL=C|--csv --feld dex --von 0 --bis 60 --schritt 30 --feld2 agi --von2 0 --bis2 80 --schritt2 40 --ergebnis treffer|0|=ETrefferwahrscheinlichkeit|
LC_ALL=de_DE.UTF-8|--csv --feld EVA --von 0 --bis 1 --schritt 0,5 --feld2 hitrate --von2 -5 --bis2 5 --schritt2 5 --ergebnis TREFFER --dex 60 --agi 40|0|=ETrefferwahrscheinlichkeit|
LC_ALL=C|--csv --feld atk --von 1 --bis 100 --schritt 1 --feld2 def --von2 1 --bis2 100 --schritt2 1 --ergebnis schaden --waffe 30|0|=ESchaden|
LC_ALL=C|--csv --feld atk --von 0 --bis 100 --schritt 1 --feld2 def --von2 1 --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: Es sind höchstens 100 Zeilen möglich. Bitte --schritt vergrößern oder den Abstand zwischen --von und --bis verkleinern.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 100 --schritt2 1 --ergebnis schaden|2||$name: Es sind höchstens 100 Spalten möglich. Bitte --schritt2 vergrößern oder den Abstand zwischen --von2 und --bis2 verkleinern.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 $digits --ergebnis schaden|2||$name: Die Werte der Spalten hätten mehr als 40 gültige Stellen. Bitte --von2 und --schritt2 mit weniger Stellen angeben.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 0 --ergebnis schaden|2||$name: --schritt2 muss größer als 0 sein.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 2 --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: --von2 darf nicht größer als --bis2 sein.
LC_ALL=C|--csv --feld atk --von 2 --bis 1 --schritt 1 --feld2 def --von2 2 --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: --von darf nicht größer als --bis sein.
LC_ALL=C|--csv $one_by_one --feld2 ATK --von2 0 --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: --feld2 muss ein anderes Feld nennen als --feld.
LC_ALL=de_DE.UTF-8|--csv $one_by_one --feld2 def --von2 0 --bis2 1.5 --schritt2 1 --ergebnis schaden --hp x|2||$name: --bis2: '1.5' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 1 --ergebnis schaden --hp 1,5|2||$name: --hp: '1,5' ist kein gültiger Gleitkommawert.
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 1|2||$name: für die Kreuztabelle fehlt --ergebnis; $to_help
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 1 --ergebnis tod|2||$name: unbekanntes Ergebnis „tod“ für --ergebnis; erlaubt sind schlaege, schaden, kritisch, element, hoechst, geringst und treffer.
LC_ALL=C|--csv $one_by_one --feld2 kraft --von2 0 --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: unbekanntes Feld „kraft“ für --feld2; erlaubt sind atk, waffe, element, dex, hitrate, def, hp, agi und eva.
LC_ALL=C|--csv $one_by_one --feld2 def --bis2 1 --schritt2 1 --ergebnis schaden|2||$name: für die Kreuztabelle fehlt --von2; $to_help
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --ergebnis schaden|2||$name: für die Kreuztabelle fehlt --schritt2; $to_help
LC_ALL=C|--csv $one_by_one --ergebnis schaden|2||$name: für die Kreuztabelle fehlt --feld2; $to_help
LC_ALL=C|--csv --kreuztabelle --atk 5|2||$name: für die Kreuztabelle fehlt --feld; $to_help
LC_ALL=C|--csv --tabelle - --ergebnis schaden|2||$name: die Option „--ergebnis“ gilt nicht mit „--tabelle“; $to_help
LC_ALL=C|--csv tabelle.csv --feld2 def|2||$name: die Option „--feld2“ gilt nicht mit der Datei „tabelle.csv“; $to_help
LC_ALL=C|--kreuztabelle --tabelle|2||$name: die Option „--kreuztabelle“ gilt nicht mit „--tabelle“; $to_help
LC_ALL=C|--verlauf --kreuztabelle|2||$name: die Option „--kreuztabelle“ gilt nicht mit „--verlauf“; $to_help
LC_ALL=C|--feld2 def --von2 1|2||$name: die Option „--feld2“ gilt nur mit --csv; $to_help
LC_ALL=C|--kreuztabelle --schritt2 1|2||$name: die Option „--schritt2“ gilt nur mit --csv; $to_help
LC_ALL=C|--kreuztabelle --atk 5|2||$name: die Option „--atk“ gilt nur mit --csv oder --verlauf; $to_help
LC_ALL=C|--csv $one_by_one --feld2 def --von2 0 --bis2 1 --schritt2 1 --ergebnis|2||$name: die Option „--ergebnis“ braucht einen Wert; $to_help
CASES

# The help's lines on the Kreuztabelle, each as it must stand, its section
# no wider than a terminal's 80 columns.
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$program" --help >"$out/help"
while IFS= read -r line; do
  grep -Fxq -- "$line" "$out/help" || fail "--help lacks the line '$line'"
done <<LINES
Kreuztabelle:
  $name --kreuztabelle
  $name --csv --feld FELD --von TEXT --bis TEXT --schritt TEXT
      --feld2 FELD --von2 TEXT --bis2 TEXT --schritt2 TEXT
      --ergebnis ERGEBNIS [Feldoptionen]
    schlaege  Schläge
    treffer   absolute Trefferwahrscheinlichkeit
LINES
LC_ALL=C.UTF-8
while IFS= read -r line; do  # counted in characters under the UTF-8 setting
  [ "${#line}" -le 80 ] || fail "--help on the Kreuztabelle has a line wider than 80 columns: '$line'"
done < <(sed -n '/^Kreuztabelle:$/,/^$/p' "$out/help")
unset LC_ALL

# The README's example, run as it stands there (its command's lines joined,
# the redirection left out), must give the window's CSV, and the rows the
# README shows of it.
readme=$source_dir/README.md
example='^    LC_ALL=[^ ]* fabelwerk-schadensberechnung --csv --feld '
command=$(awk -v example="$example" '$0 ~ example { on = 1 }
               on { line = $0; sub(/^ +/, "", line); joined = joined line; if (line !~ /\\$/) exit; sub(/\\$/, "", joined) }
               END { print joined }' "$readme")
if [ -z "$command" ]; then
  fail "the README has no example of the Kreuztabelle on the command line"
else
  read -ra words <<<"${command%%>*}"
  run "${words[0]}" -- "${words[@]:2}"
  [ "$actual" = 0 ] || fail "README example '$command': exit status $actual"
  separator=.
  [[ ${words[0]} != *de_DE* ]] || separator=,
  expect_reference "$separator" ESchlaege "${words[@]:2}"
  cmp -s "$out/stdout" "$out/expected" || fail "README example '$command': not the window's CSV"
  # The shown rows: the next indented block after the command's.
  awk -v example="$example" '$0 ~ example { block = 1 }
       block == 1 && /^[^ ]/ { block = 2 }
       block == 2 && /^    / { block = 3 }
       block == 3 { if (!/^    /) exit; sub(/^    /, ""); print }' "$readme" >"$out/shown"
  [ -s "$out/shown" ] || fail "the README shows no rows of its example"
  while IFS= read -r line; do
    tr -d '\r' <"$out/stdout" | grep -Fxq -- "$line" || fail "README example: the shown row '$line' is not in its CSV"
  done <"$out/shown"
fi

[ "$failures" -eq 0 ] || exit 1
echo "Kreuztabelle on the command line: the window's CSV on standard output, refusals on standard error, as expected"
