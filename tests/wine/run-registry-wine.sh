#!/usr/bin/env bash
# Runs the registry reader's Windows build under Wine, in a fresh Wine prefix
# whose registry gets the test values from `reg import`.
#   run-registry-wine.sh WINE64 DRIVER.exe
set -u
wine=$1
driver=$2
source "$(dirname "$0")/fresh-prefix.sh"
unset DISPLAY WAYLAND_DISPLAY   # console programs only; CI has no X server

fail() { echo "registry reader under Windows: $*" >&2; exit 1; }

# Windows-1251 as the ANSI code page, as on a Bulgarian Windows.
export LC_ALL=bg_BG.UTF-8
source "$(dirname "$0")/locale.sh"

cp "$driver" "$work/registry_wine.exe" || exit 1
cd "$work" || exit 1
start=$SECONDS
# The first start sets up the prefix and takes the longest.
timeout 300 "$wine" registry_wine.exe --reg >cases.reg 2>wine.log || { cat wine.log >&2; fail "writing the .reg file"; }
timeout 120 "$wine" reg import cases.reg >>wine.log 2>&1 || { cat wine.log >&2; fail "reg import"; }
timeout 120 "$wine" registry_wine.exe --raw 2>>wine.log || { cat wine.log >&2; fail "writing the texts without a closing zero"; }
timeout 120 "$wine" registry_wine.exe 2>>wine.log
rc=$?
echo "(Wine run took $((SECONDS - start)) s)"
[ $rc -eq 0 ] || cat wine.log >&2
exit $rc
