#!/usr/bin/env bash
# Installs what is missing, builds the quiz and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" --parallel "$(nproc)" --target Tavorix
program=$("$root/scripts/program-path.sh" "$root/build-release")
exec "$program"
