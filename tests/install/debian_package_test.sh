#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its files and
# its control fields.
# Usage: debian_package_test.sh BUILD_DIR APP_ID PACKAGE VERSION
set -euo pipefail
build=$1
id=$2
package=$3
version=$4

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$out/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no ${deb##*/}"; ls "$out"; exit 1; }

# Every regular file in the package, with its mode; nothing more, nothing less.
expected=$(sort <<EOF_FILES
-rwxr-xr-x ./usr/bin/Project1
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml
EOF_FILES
)
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 ~ /^-/ { print $1, $6 }' <<<"$listing" | sort)
if [ "$actual" != "$expected" ]; then
  fail "package files differ from the expected list"
  diff <(echo "$expected") <(echo "$actual") || true
fi
awk '$2 != "root/root" || $6 !~ /^\.\/(usr\/.*)?$/' <<<"$listing" | grep . \
  && fail "entries not owned by root or outside /usr"

# Depends: the Qt libraries found by dpkg-shlibdeps (with their minimum
# versions), and the font and translations named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' 'libc6 (>= ' \
           'fonts-liberation' 'qt6-translations-l10n'; do
  grep -qF -- "$dep" <<<"$depends" || fail "Depends lacks '$dep': $depends"
done

[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "wrong Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong Version field"

# The newest release in the metainfo is the packaged version.
release=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$id.metainfo.xml" \
  | sed -n 's/.*<release version="\([^"]*\)".*/\1/p' | head -n 1)
[ "$release" = "$version" ] || fail "metainfo's newest release is '$release', the package is $version"

# The packaged program looks for libraries in the system folders only.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/Project1 >"$out/Project1"
readelf -d "$out/Project1" | grep -E 'RPATH|RUNPATH' && fail "the program carries a run path"

[ "$failures" -eq 0 ] || exit 1
echo "package ${deb##*/} ($(stat -c %s "$deb") bytes) valid"
