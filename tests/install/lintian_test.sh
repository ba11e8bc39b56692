#!/usr/bin/env bash
# Builds the Debian package and checks it with lintian: no error and no
# warning. Informational and pedantic remarks are shown but pass.
# Usage: lintian_test.sh BUILD_DIR PACKAGE VERSION
set -euo pipefail
source "$(dirname "$0")/build_package.sh"
build_package "$1" "$2" "$3"

status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>"$out/lintian.log") || status=$?
[ -z "$report" ] || echo "$report"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian (exit $status) reports errors or warnings on ${deb##*/}"
  cat "$out/lintian.log"
  exit 1
fi
echo "lintian: no error and no warning on ${deb##*/}"
