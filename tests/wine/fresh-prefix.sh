# Sourced by the Wine runners, with $wine set to the wine64 program: a fresh
# Wine prefix in a temporary folder $work, removed with its Wine server on exit.
wineserver=$(dirname "$wine")/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/tavorix-wine.XXXXXX") || exit 1
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
  "$wineserver" -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
