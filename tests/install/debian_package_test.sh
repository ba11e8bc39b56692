#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its files and
# its control fields.
# Usage: debian_package_test.sh BUILD_DIR APP_ID PACKAGE VERSION LICENSE_FILE
set -euo pipefail
build=$1
id=$2
package=$3
version=$4
license=$5

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
source "$(dirname "$0")/build_package.sh"
build_package "$build" "$package" "$version"

# Every regular file and link in the package, with its mode; nothing more,
# nothing less. The program keeps its file name Project1, which titles its
# boxes, and the command on the PATH, named after the package, links to it.
program=./usr/libexec/$package/Project1
expected=$(sort <<EOF_FILES
-rwxr-xr-x $program
lrwxrwxrwx ./usr/bin/$package -> ../libexec/$package/Project1
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/doc/$package/changelog.gz
-rw-r--r-- ./usr/share/doc/$package/copyright
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- ./usr/share/man/de/man1/$package.1.gz
-rw-r--r-- ./usr/share/man/man1/$package.1.gz
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml
EOF_FILES
)
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 ~ /^-/ { print $1, $6 } $1 ~ /^l/ { print $1, $6, $7, $8 }' <<<"$listing" | sort)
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

packaged() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "$1"; }

# The newest release in the metainfo and the newest changelog entry are the
# packaged version.
release=$(packaged "./usr/share/metainfo/$id.metainfo.xml" \
  | sed -n 's/.*<release version="\([^"]*\)".*/\1/p' | head -n 1)
[ "$release" = "$version" ] || fail "metainfo's newest release is '$release', the package is $version"
entry=$(packaged "./usr/share/doc/$package/changelog.gz" | gzip -dc | head -n 1)
[ "${entry%%)*})" = "$package ($version)" ] || fail "changelog's newest entry is '$entry', the package is $version"

# The copyright file grants the repository's license, word for word.
granted=$(packaged "./usr/share/doc/$package/copyright" \
  | awk -v RS= '/^License: Expat\n/' | sed '1d; s/^ //; s/^\.$//')
[ "$granted" = "$(sed -n '/^Permission/,$p' "$license")" ] \
  || fail "the copyright file's Expat license differs from ${license##*/}"

# The packaged program looks for libraries in the system folders only.
packaged "$program" >"$out/Project1"
readelf -d "$out/Project1" | grep -E 'RPATH|RUNPATH' && fail "the program carries a run path"

[ "$failures" -eq 0 ] || exit 1
echo "package ${deb##*/} ($(stat -c %s "$deb") bytes) valid"
