#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# once as built, and once built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Both passes always run; then the start-up benchmark prints its figures, for
# information. Exits non-zero when either pass failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build test || exit 1
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# pass NAME BUILD_DIR CMAKE_ARGS CTEST_ARGS: builds and runs one pass, keeping its log.
pass() {
  local name=$1 dir=$2 config=$3 select=$4
  echo "== $name: build"
  # shellcheck disable=SC2086
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug $config >/dev/null && cmake --build "$dir" --parallel "$jobs" \
    || { echo "$name: build failed" >"$logs/$name"; return 1; }
  echo "== $name: tests"
  # shellcheck disable=SC2086
  ctest --test-dir "$dir" --output-on-failure $select | tee "$logs/$name.out"
  local rc=${PIPESTATUS[0]}
  grep -E 'tests passed, [0-9]+ tests? failed' "$logs/$name.out" | tail -1 >"$logs/$name"
  [ -s "$logs/$name" ] || echo "no tests ran" >"$logs/$name"
  return "$rc"
}

pass plain "$root/build" "" "--timeout 600"; plain=$?
(
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Wine runs MinGW programs: nothing of ours to sanitize there.
  pass sanitizers "$root/build-asan" "-DTAVORIX_SANITIZE=ON" "--timeout 900 -LE windows"
); sanitizers=$?

# Timings on a shared machine decide nothing; they are printed for the record.
bash "$root/scripts/bench.sh" || echo "(benchmark over its targets: information only, the suite does not fail on it)"

echo "== summary"
echo "plain pass: $(cat "$logs/plain")"
echo "sanitizer pass: $(cat "$logs/sanitizers")"
# Both passes in one closing line: "N passed, N failed".
read -r passed failed < <(cat "$logs/plain" "$logs/sanitizers" |
  sed -nE 's/.*tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' |
  awk '{ f += $1; p += $2 - $1 } END { print p + 0, f + 0 }')
failed=$((failed + $(cat "$logs/plain" "$logs/sanitizers" | grep -c 'build failed')))  # a failed build counts once
echo "$passed passed, $failed failed"
((plain || sanitizers)) && exit 1
exit 0
