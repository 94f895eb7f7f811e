#!/usr/bin/env bash
# With no display to open, the program says so in one line and ends with
# status 1, whatever the reason.
set -u
prog=$1
failed=0
check() {
  local name=$1; shift
  local out rc
  out=$(env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$prog" 2>&1); rc=$?
  if [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] \
     && grep -q '^Tavorix: no display could be opened' <<<"$out"; then
    echo "ok: $name: $out"
  else
    echo "FAIL: $name: status $rc, said:"; printf '%s\n' "$out"; failed=1
  fi
}
check "DISPLAY not set" -u DISPLAY -u QT_QPA_PLATFORM
check "DISPLAY not set, xcb named" -u DISPLAY QT_QPA_PLATFORM=xcb
check "no server at DISPLAY" -u QT_QPA_PLATFORM DISPLAY=:65000
[ "$failed" -eq 0 ] && echo "PASS: no display"
