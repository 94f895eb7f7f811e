#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# once as built, and once built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build test
jobs=$(nproc)

echo "== build and test"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build" --parallel "$jobs"
ctest --test-dir "$root/build" --output-on-failure --timeout 600

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAVORIX_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Wine runs MinGW programs (nothing to sanitize), and timings mean nothing here.
ctest --test-dir "$root/build-asan" --output-on-failure --timeout 900 -LE "windows|perf"
