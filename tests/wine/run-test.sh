#!/usr/bin/env bash
# Runs one Qt test program under Wine and shows its report. The report goes
# through a file: under Wine, the test library's report on stdout never
# arrives when stdout is a pipe or a file, as under CTest.
#   run-test.sh WINE64 TEST.exe [ARGS...]
set -u
wine=$1
exe=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report=$work/report.txt
source "$(dirname "$0")/locale.sh"
"$wine" "$exe" -o "$report,txt" "$@"
rc=$?
cat "$report"
# Once a program has asked to end, the Wine server gives it a second to be
# gone and then kills it (SIGKILL); on a busy machine that second can pass.
# A program killed so after its whole report, with no failure, passed; any
# other kill stays a failure.
if [ $rc -eq 137 ] && grep -q '^Totals: [0-9]* passed, 0 failed' "$report" && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing' "$report"; then
  echo "(Wine killed the test program on its way out, after its report)"
  rc=0
fi
exit $rc
