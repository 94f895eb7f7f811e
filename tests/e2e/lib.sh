# Shared by the end-to-end scripts: waits on what the X server shows, each with
# a generous ceiling, never for a fixed time.
ceiling=30   # seconds; a busy machine is slow, not wrong

. "$(dirname "${BASH_SOURCE[0]}")/../support/until.sh"

# until_printed CMD...: as until_true, and prints what CMD printed the time it
# succeeded, so that a found window needs no second look that could miss it.
until_printed() {
  local printed
  until_true capture "$@" && printf '%s\n' "$printed"
}
# Runs CMD and keeps what it printed in the caller's $printed.
capture() { printed=$("$@"); }

# The visible windows whose title matches the pattern, one id a line; status 0
# some, 1 none, 2 unknown. Debian's xdotool ends its search on the X error that
# a window destroyed while it looks at it raises, and the window managers and
# Wine make and drop windows of their own all the time: such a search found
# nothing either way, and only the caller's next poll can tell.
visible_named() {
  local out
  out=$(xdotool search --onlyvisible --name "$1" 2>&1) && { grep -E '^[0-9]+$' <<<"$out"; return 0; }
  [[ $out == *"X Error"* ]] && return 2
  return 1
}

# The visible window with exactly this title. Compared in the shell: xdotool's
# own name patterns miss Cyrillic in the C locale.
titled() {
  local w ids
  ids=$(visible_named '.') || return 1
  for w in $ids; do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
wait_title() { until_printed titled "$1"; }

# The window manager has made the window active and the X server gives it the keyboard.
holds_keyboard() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
wait_keyboard() { until_true holds_keyboard "$1"; }

ended() { ! kill -0 "$1" 2>/dev/null; }
wait_end() { until_true ended "$1"; }
