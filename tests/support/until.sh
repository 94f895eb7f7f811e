# Sourced by the test scripts. until_true CMD...: runs CMD until it succeeds or
# $ceiling seconds (set by the caller) have passed; a poll, never a fixed wait.
until_true() {
  local end=$((SECONDS + ceiling))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}
