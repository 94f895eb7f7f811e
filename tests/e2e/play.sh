#!/usr/bin/env bash
# Plays the quiz as a pupil would, in a real window on an X server with a window
# manager: a wrong first check, the corrections, then success ends the program.
#   play.sh TAVORIX   (run under tests/support/with-x.sh)
set -u
app=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; cat "$err"; exit 1; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
# Waits up to 10 s for a visible window with exactly this title. Compared in
# the shell: xdotool's own name patterns miss Cyrillic in the C locale.
wait_title() {
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

"$app" 2>"$err" & pid=$!
win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavorix$' | head -1) || fail "no quiz window"
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null; sleep 0.3

# The caret starts in the first box; Tab walks the boxes in order.
answers=(2 10 7 4 5 1 8 9 3 6)
answers[5]=4   # one wrong answer
for a in "${answers[@]}"; do
  xdotool type --delay 60 "$a"; key Tab
done
key Return
wait_title "Резултат" || fail "no result message after the first check"
key Return
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after a failed check"

# Only the wrong box was emptied: click into it and type the right answer.
# The client area lies under the menu bar, at the foot of the window.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 546))
xdotool mousemove --window "$win" $((710 + 13)) $((menu + 270 + 13)) click 1
sleep 0.3
xdotool type --delay 60 "1"
key F3
wait_title "Резултат" || fail "no result message after the second check"
key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after all answers were right"
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc"
echo "PASS: played to the end"
