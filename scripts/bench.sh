#!/usr/bin/env bash
# Installs what is missing, builds the release program and measures its start:
# time to the first painted picture and peak memory, against a bare Qt window
# of the same size, over 21 runs each; then the time that an answer box takes
# to answer pastes of growing length. Prints the figures; exits 1 when the
# start-up ones are over their targets (the paste has none).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" --parallel "$(nproc)" --target startup_probe startup_bench paste_bench >/dev/null
# Qt wants a private runtime folder; a root shell without a session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
echo "== start-up benchmark (release build, offscreen, 21 runs each)"
status=0
QT_QPA_PLATFORM=offscreen "$root/build-release/bench/startup_bench" "$root/build-release/bench/startup_probe" 21 \
  || status=$?
echo "== paste benchmark (release build, offscreen)"
QT_QPA_PLATFORM=offscreen "$root/build-release/bench/paste_bench" 5
exit "$status"
