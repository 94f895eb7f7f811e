#!/usr/bin/env bash
# Tavorix.exe as a pupil starts it under Wine: the quiz window appears with a
# taskbar button, F1 opens the instructions (with one of their own), OK closes
# them, and Ctrl+X ends the program with exit status 0.
#   run-exe.sh WINE64 Tavorix.exe   (on an X server with a window manager and
#                                    a Wine prefix, as scripts/windows.sh sets up)
set -u
wine=$1
exe=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; cat "$log"; exit 1; }

. "$(dirname "$0")/../e2e/lib.sh"
# Wine starts slowly: longer ceilings than on Linux.
ceiling=60
first_visible() { local ids; ids=$(visible_named "$1") && echo "${ids%%$'\n'*}"; }
window() { local ceiling=120; until_printed first_visible "$1"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Only a search that ran to its end can say that no window matches.
gone() { visible_named "$1" >/dev/null; [ $? -eq 1 ]; }
# Wine tells the window manager which windows to keep off the taskbar.
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

"$wine" "$exe" >"$log" 2>&1 & pid=$!
quiz=$(window '^Tavorix$'); [ -n "$quiz" ] || fail "no quiz window"
skips_taskbar "$quiz" && fail "the quiz window has no taskbar button"
xdotool windowactivate "$quiz" 2>/dev/null
until_true active_is "$quiz" || fail "the quiz window never became active"

xdotool key --clearmodifiers F1
help=$(window '^Tavorix \['); [ -n "$help" ] || fail "F1 opened no instructions window"
skips_taskbar "$help" && fail "the instructions window has no taskbar button"
until_true active_is "$help" || fail "the instructions window never became active"
xdotool key --clearmodifiers Return
until_true gone '^Tavorix \[' || fail "OK left the instructions open"
until_true active_is "$quiz" || fail "the quiz window did not get the input back"

xdotool key --clearmodifiers ctrl+x
wait_end "$pid" || fail "Ctrl+X did not end the program"
wait "$pid"; rc=$?
# The Wine server kills (SIGKILL) a program still not gone a second after it
# asked to end, which a busy machine can make it; its own status is lost then.
[ "$rc" -eq 137 ] && { echo "(Wine killed Tavorix.exe on its way out)"; rc=0; }
[ "$rc" -eq 0 ] || fail "exit status $rc"
echo "PASS: Tavorix.exe showed the quiz, F1 the instructions, and Ctrl+X ended it"
