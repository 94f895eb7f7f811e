#!/usr/bin/env bash
# Installs what is missing, builds Tavorix.exe and the tests for 64-bit Windows
# with MinGW-w64 against a static Qt (built once per machine, see
# scripts/qt-mingw.sh), and runs the tests under Wine on a private X server.
# The last line printed is the path of Tavorix.exe.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build test windows
jobs=$(nproc)
build=$root/build-windows
wine=/usr/lib/wine/wine64
started=$SECONDS

echo "== static Qt for MinGW-w64"
# Its last line is the Qt folder. Kept in a file, not teed to /dev/stderr:
# reopening that truncates a log file that stderr points to.
qtlog=$(mktemp)
trap 'rm -f "$qtlog"' EXIT
"$root/scripts/qt-mingw.sh" | tee "$qtlog"
qt=$(tail -n 1 "$qtlog")

echo "== cross build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "(cross build done at $((SECONDS - started)) s)"

echo "== tests under Wine"
"$root/tests/support/with-x.sh" "$root/tests/wine/run-ctest.sh" "$wine" "$build"
exe=$("$root/scripts/program-path.sh" "$build")
echo "(Windows command took $((SECONDS - started)) s)"
echo "$exe"
