#!/bin/sh
# Draws the program's pictures again into resources/pictures.
# Needs cmake, g++, qt6-base-dev, tango-icon-theme and fonts-liberation2.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${TAVORIX_PICTURES_BUILD:-$here/../build-pictures}
cmake -S "$here/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make-pictures" "$here/pictures"
echo "pictures written to $here/pictures"
