#!/usr/bin/env bash
# Prints the path of the program that the build in BUILD_DIR makes, as the
# build itself wrote it down; fails with a message when it is not there.
#   scripts/program-path.sh BUILD_DIR
set -euo pipefail
build=$1
record=$build/program-path.txt
[[ -f "$record" ]] || { echo "no $record: configure the build in $build first" >&2; exit 1; }
program=$(<"$record")
[[ -f "$program" ]] || { echo "the build in $build names $program as the program, and it is not there" >&2; exit 1; }
echo "$program"
