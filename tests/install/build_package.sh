# Sourced by the package tests: builds the Debian package from a configured
# build folder into a temporary folder $out, removed on exit, and sets $deb.
# Usage: build_package BUILD_DIR PACKAGE VERSION
build_package() {
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  if ! cpack -G DEB --config "$1/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
  fi
  deb=$out/${2}_${3}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || { echo "FAIL: no ${deb##*/}"; ls "$out"; exit 1; }
}
