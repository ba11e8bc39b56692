#!/bin/sh
# Fails when any of the given object files or libraries holds an x87
# instruction, and lists where. Usage: no_x87_instructions.sh OBJDUMP FILE...
# The x87's mnemonics all start with "f"; fxsave, fxrstor and femms are not
# arithmetic.
set -eu
objdump=$1
shift
found=$("$objdump" -d --no-show-raw-insn "$@" | awk '
  / file format / { file = $1 }
  /^[0-9a-f]+ <.*>:$/ { name = $2 }
  /^ *[0-9a-f]+:\t/ {
    split($0, columns, "\t")
    split(columns[2], words, " ")
    if (words[1] ~ /^f/ && words[1] !~ /^(fxsave|fxrstor|femms)/) print file " " name " " columns[2]
  }')
if [ -n "$found" ]; then
  echo "x87 instructions:"
  echo "$found"
  exit 1
fi
echo "no x87 instruction in $*"
