#!/usr/bin/env bash
# The Windows packages, built and tried under Wine: the zip's contents and its
# program, then the installer: a silent install, the installed copy, a second
# install of the same version over it (which also removes the README.txt of
# earlier versions) and of a newer one, a running copy left alone, and silent
# uninstalls: one that leaves a file of the user's where it is, one that
# leaves nothing behind; another program's default for CSV files stays
# throughout. Each check of the system is a test of
# packages_check.exe.
# Usage: packages_test.sh BUILD_DIR PACKAGES_CHECK_EXE WINE_RUN
set -euo pipefail
build=$1 check=$2 wine_run=$3
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
newer=$(awk -F. '{ print $1 "." $2 "." $3 + 1 }' <<<"$version")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
windows_path() { winepath -w "$1" 2>/dev/null; }
checks() {  # FILTER [NAME=VALUE...]
  local filter=$1
  shift
  env "$@" "$wine_run" "$check" --gtest_filter="$filter" --gtest_brief=1 || fail "checks $filter"
}
install_silently() {  # INSTALLER
  local start
  start=$(date +%s%N)
  "$wine_run" "$1" /S || fail "silent install of $1"
  echo "silent install: $((($(date +%s%N) - start) / 1000000)) ms"
}

echo "== the packages"
cpack --config "$build/CPackConfig.cmake" -G "NSIS;ZIP" -B "$work/packages" >/dev/null
cpack --config "$build/CPackConfig.cmake" -G NSIS -R "$newer" -B "$work/newer" >/dev/null
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
installer=$work/packages/$name.exe newer_installer=$work/newer/$name.exe zip=$work/packages/$name.zip
ls -l "$installer" "$newer_installer" "$zip"

echo "== the zip: one folder with the program, the read-me and the licence"
contents=$(cd "$work" && cmake -E tar tf "$zip" | LC_ALL=C sort | tr '\n' ' ')
expected="$name/LICENSE.txt $name/Liesmich.txt $name/Project1.exe "
[[ $contents == "$expected" ]] || fail "zip holds: $contents; expected: $expected"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
checks 'Portable.*' PORTABLE_PROGRAM="$(windows_path "$work/unpacked/$name/Project1.exe")"

echo "== installed"
checks 'OtherProgram.*'
install_silently "$installer"
checks 'Installed.*' PACKAGE_VERSION="$version"
checks 'EarlierCopy.*'
install_silently "$installer"
checks 'Installed.*' PACKAGE_VERSION="$version"
install_silently "$newer_installer"
checks 'Installed.*' PACKAGE_VERSION="$newer"

echo "== a running copy"
checks 'RunningCopy.*' PACKAGE_INSTALLER="$(windows_path "$installer")" PACKAGE_VERSION="$version"

echo "== uninstalled, but for a file of the user's in the folder"
checks 'Uninstalled.theUsersOwnFilesStay'
install_silently "$installer"
echo "== uninstalled"
checks 'Uninstalled.nothingIsLeft'
