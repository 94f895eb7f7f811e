#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, so that
# window activation and keyboard focus behave as on a desktop.
set -u
numfile=$(mktemp)
# The server picks a free display itself and writes its number.
# TAVORIX_XVFB_SCREEN sets another screen size, e.g. 800x600x24.
Xvfb -displayfd 5 -screen 0 "${TAVORIX_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 5>"$numfile" >/dev/null 2>&1 & xpid=$!
for _ in $(seq 200); do [ -s "$numfile" ] && break; sleep 0.05; done
[ -s "$numfile" ] || { echo "Xvfb did not start"; kill $xpid 2>/dev/null; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$numfile")
rm -f "$numfile"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 & wpid=$!
# The window manager is at work once it has published its list of windows,
# the last thing it does before it takes events: windows mapped earlier would
# be framed late and placed without their frames.
for _ in $(seq 400); do xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(' && break; sleep 0.05; done
"$@"; rc=$?
kill $wpid $xpid 2>/dev/null; wait $xpid 2>/dev/null
exit $rc
