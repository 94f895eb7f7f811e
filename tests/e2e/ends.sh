#!/usr/bin/env bash
# The program ends at once, without a question, on Ctrl+X (also with the caret
# in an answer box) and on Alt+F4, in a real window.
#   ends.sh TAVORIX   (run under tests/support/with-x.sh)
set -u
app=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; cat "$err"; exit 1; }

for keys in ctrl+x alt+F4; do
  "$app" 2>"$err" & pid=$!
  win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavorix$' | head -1) || fail "no quiz window"
  sleep 0.5
  xdotool windowactivate --sync "$win" 2>/dev/null; sleep 0.3
  xdotool type --delay 60 "12"; sleep 0.2
  xdotool key --clearmodifiers "$keys"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$keys did not end the program"
  wait "$pid"; rc=$?
  [ "$rc" -eq 0 ] || fail "$keys: exit status $rc"
done
echo "PASS: ended at once"
