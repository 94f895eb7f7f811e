#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, in a fresh Wine prefix, on the X
# server and window manager that tests/support/with-x.sh started.
#   with-x.sh run-ctest.sh WINE64 BUILD_DIR
set -u
wine=$1
build=$2
source "$(dirname "$0")/fresh-prefix.sh"

start=$SECONDS
# One server for the whole run, and the prefix set up once, before the first
# test: otherwise each test would pay for them.
mkdir -p "$WINEPREFIX" && "$wineserver" -p
timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; echo "Wine prefix set-up failed"; exit 1; }
# Windows has its own fonts (Tahoma for dialogs and menus, MS Sans Serif);
# Wine's stand-ins come with Debian's fonts-wine, which Debian's Wine does not
# load from its own folder: put them where Windows keeps its fonts.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || { echo "no Wine fonts (package fonts-wine)"; exit 1; }
echo "(Wine prefix ready in $((SECONDS - start)) s)"
ctest --test-dir "$build" --output-on-failure --timeout 600
