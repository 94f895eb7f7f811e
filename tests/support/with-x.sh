#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, so that
# window activation and keyboard focus behave as on a desktop.
# TAVORIX_XVFB_SCREEN sets another screen size, e.g. 800x600x24; TAVORIX_WM
# another window manager, or none.
set -u
ceiling=60   # seconds for each start-up step; a busy machine is slow, not wrong
. "$(dirname "$0")/until.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only clients holding this cookie may connect: a program that picked the same
# display number for itself cannot reach into the tests' server.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$work/auth
xauth add :0 . "$cookie" 2>/dev/null
# The server picks a free display itself and writes its number.
Xvfb -displayfd 5 -auth "$XAUTHORITY" -screen 0 "${TAVORIX_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
  5>"$work/display" >/dev/null 2>&1 & xpid=$!
until_true test -s "$work/display" || { echo "Xvfb did not start"; kill $xpid 2>/dev/null; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
xauth add "$DISPLAY" . "$cookie" 2>/dev/null
until_true xdpyinfo >/dev/null 2>&1 || { echo "X server not answering"; kill $xpid; exit 1; }
# TAVORIX_WM picks the window manager: openbox (the default), or none.
wm=${TAVORIX_WM:-openbox}
case $wm in
  openbox) ;;
  none)
    "$@"; rc=$?
    kill $xpid 2>/dev/null; wait $xpid 2>/dev/null
    exit $rc ;;
  *) echo "unknown TAVORIX_WM: $wm"; kill $xpid; exit 1 ;;
esac
starts=0
start_wm() { starts=$((starts + 1)); "$wm" >>"$work/wm.log" 2>&1 & wpid=$!; }
# The window manager is at work once it has published its list of windows,
# the last thing it does before it takes events: windows mapped earlier would
# be framed late and placed without their frames. One that died on the way
# (a starved machine) is started again.
wm_ready() {
  kill -0 "$wpid" 2>/dev/null || { ((starts < 3)) && start_wm; }
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST('
}
start_wm
until_true wm_ready || {
  echo "the window manager did not start ($starts tries):"; cat "$work/wm.log"; kill $wpid $xpid; exit 1
}
((starts > 1)) && echo "(the window manager needed $starts starts)"
"$@"; rc=$?
kill $wpid $xpid 2>/dev/null; wait $xpid 2>/dev/null
exit $rc
