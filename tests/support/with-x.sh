#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, so that
# window activation and keyboard focus behave as on a desktop.
set -u
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }
done
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
export DISPLAY=$disp
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 & wpid=$!
sleep 0.3
"$@"; rc=$?
kill $wpid $xpid 2>/dev/null; wait $xpid 2>/dev/null
exit $rc
