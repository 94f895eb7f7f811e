#!/usr/bin/env bash
# The program ends at once, without a question, on Ctrl+X (also with the caret
# in an answer box) and on Alt+F4, in a real window.
#   ends.sh TAVORIX   (run under tests/support/with-x.sh)
set -u
app=$1
. "$(dirname "$0")/lib.sh"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; cat "$err"; exit 1; }

for keys in ctrl+x alt+F4; do
  "$app" 2>"$err" & pid=$!
  win=$(wait_title "Tavorix") || fail "no quiz window"
  wait_keyboard "$win" || fail "the quiz window did not take the keyboard"
  xdotool type "12"
  xdotool key --clearmodifiers "$keys"
  wait_end "$pid" || fail "$keys did not end the program"
  wait "$pid"; rc=$?
  [ "$rc" -eq 0 ] || fail "$keys: exit status $rc"
done
echo "PASS: ended at once"
