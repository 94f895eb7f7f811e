#!/usr/bin/env bash
# Runs one Qt test program under Wine and shows its report. The report goes
# through a file: under Wine, the test library's report on stdout never
# arrives when stdout is a pipe or a file, as under CTest.
#   run-test.sh WINE64 TEST.exe [ARGS...]
set -u
wine=$1
exe=$2
shift 2
report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$wine" "$exe" -o "$report,txt" "$@"
rc=$?
cat "$report"
exit $rc
