# Shared by the end-to-end scripts: waits on what the X server shows, each with
# a generous ceiling, never for a fixed time.
ceiling=30   # seconds; a busy machine is slow, not wrong

. "$(dirname "${BASH_SOURCE[0]}")/../support/until.sh"

# The visible window with exactly this title. Compared in the shell: xdotool's
# own name patterns miss Cyrillic in the C locale.
titled() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
wait_title() { until_true titled "$1" >/dev/null && titled "$1"; }

# The window manager has made the window active and the X server gives it the keyboard.
holds_keyboard() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
wait_keyboard() { until_true holds_keyboard "$1"; }

ended() { ! kill -0 "$1" 2>/dev/null; }
wait_end() { until_true ended "$1"; }
