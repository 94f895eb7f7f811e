#!/usr/bin/env bash
# Plays the quiz as a pupil would, in a real window on an X server with a window
# manager: a wrong first check, the corrections, then success ends the program.
#   play.sh TAVORIX   (run under tests/support/with-x.sh)
set -u
app=$1
. "$(dirname "$0")/lib.sh"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; cat "$err"; exit 1; }
key() { xdotool key --clearmodifiers "$@"; }

"$app" 2>"$err" & pid=$!
win=$(wait_title "Tavorix") || fail "no quiz window"
wait_keyboard "$win" || fail "the quiz window did not take the keyboard"

# The caret starts in the first box; Tab walks the boxes in order.
answers=(2 10 7 4 5 1 8 9 3 6)
answers[5]=4   # one wrong answer
for a in "${answers[@]}"; do
  xdotool type "$a"; key Tab
done
key Return
box=$(wait_title "Резултат") || fail "no result message after the first check"
wait_keyboard "$box" || fail "the result message did not take the keyboard"
key Return
# The quiz window back in front is the sign that the message has gone.
wait_keyboard "$win" || fail "the quiz window did not come back after the message"
ended "$pid" && fail "the program ended after a failed check"

# Only the wrong box was emptied: click into it and type the right answer.
# The client area lies under the menu bar, at the foot of the window.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 546))
xdotool mousemove --window "$win" $((710 + 13)) $((menu + 270 + 13)) click 1
xdotool type "1"
key F3
box=$(wait_title "Резултат") || fail "no result message after the second check"
wait_keyboard "$box" || fail "the second result message did not take the keyboard"
key Return
wait_end "$pid" || fail "the program is still running after all answers were right"
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc"
echo "PASS: played to the end"
