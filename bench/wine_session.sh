# Shared by the Windows benchmarks, which source it from the project's folder: the run goes on a virtual X server
# when there is no display, and into a fresh Wine prefix of its own, so that no earlier settings or leftovers change
# the figures. It goes on once the server that built the prefix has ended, and the prefix is complete.

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [ -z "${WINE_BENCH_PREFIX:-}" ]; then
  WINE_BENCH_PREFIX=1 exec scripts/wine-prefix.sh "$0" "$@"
fi
wineserver -w

require_built() {  # FILE...
  local f
  for f in "$@"; do
    [ -e "$f" ] || { echo "missing $f: build first (cmake --build ${f%%/*})" >&2; exit 2; }
  done
}

windows_path() {  # FILE: its path as Wine's programs name it
  local path
  path=$(winepath -w "$(realpath "$1")" 2>/dev/null)
  [ -n "$path" ] || { echo "wine cannot name $1" >&2; exit 2; }
  echo "$path"
}
