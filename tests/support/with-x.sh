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
# TAVORIX_WM picks the window manager: openbox (the default), xfwm4, or none.
# Each is ready once it has published a root property that it sets last before
# it takes events: windows mapped earlier would be framed late and placed
# without their frames.
wm=${TAVORIX_WM:-openbox}
case $wm in
  openbox) wm_cmd=(openbox); ready=_NET_CLIENT_LIST ;;
  xfwm4)
    # Its settings come through xfconf on a session bus: a private bus, and a
    # home of its own so that nothing of the machine's user is read or written.
    # No compositor: Xvfb has no GL, and nothing here is drawn through one.
    mkdir -p "$work/home"
    dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$work/bus" >/dev/null 2>&1 & bpid=$!
    until_true test -s "$work/bus" || { echo "no session bus for xfwm4"; kill $bpid $xpid; exit 1; }
    wm_cmd=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
            XDG_DATA_HOME="$work/home/.local/share" NO_AT_BRIDGE=1
            DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")" xfwm4 --compositor=off --sm-client-disable)
    ready=_NET_ACTIVE_WINDOW ;;
  none)
    "$@"; rc=$?
    kill $xpid 2>/dev/null; wait $xpid 2>/dev/null
    exit $rc ;;
  *) echo "unknown TAVORIX_WM: $wm"; kill $xpid; exit 1 ;;
esac
bpid=${bpid:-}
starts=0
start_wm() { starts=$((starts + 1)); "${wm_cmd[@]}" >>"$work/wm.log" 2>&1 & wpid=$!; }
# One that died on the way (a starved machine) is started again.
wm_ready() {
  kill -0 "$wpid" 2>/dev/null || { ((starts < 3)) && start_wm; }
  xprop -root "$ready" 2>/dev/null | grep -q "^$ready("
}
start_wm
until_true wm_ready || {
  echo "the window manager did not start ($starts tries):"; cat "$work/wm.log"; kill $wpid $bpid $xpid; exit 1
}
((starts > 1)) && echo "(the window manager needed $starts starts)"
"$@"; rc=$?
kill $wpid $bpid $xpid 2>/dev/null; wait $xpid 2>/dev/null
exit $rc
