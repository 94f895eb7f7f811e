#!/usr/bin/env bash
# With no display to open, the program says so in one line and ends with
# status 1, whatever the reason and whichever platform Qt would have tried:
# never Qt's abort and a core dump.
set -u
prog=$1
ceiling=30
. "$(dirname "$0")/../support/until.sh"

work=$(mktemp -d)
listener=
cleanup() {
  exec 3>&-
  [ -n "$listener" ] && kill "$listener" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/runtime"
runtime=$work/runtime

# A Wayland socket with a server listening on it, which speaks no Wayland.
# It listens until this script lets go of the pipe that it reads, on its way
# out or when it dies.
mkfifo "$work/hold"
exec 3<>"$work/hold"   # read-write: opening it does not wait for the reader
perl -MIO::Socket::UNIX -e '
  my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 5) or die "listen: $!";
  open(my $hold, "<", $ARGV[1]) or die "hold: $!";
  1 while <$hold>' "$runtime/listening" "$work/hold" 3>&- &
listener=$!
until_true test -S "$runtime/listening" || { echo "FAIL: the listening socket never appeared"; exit 1; }

failed=0
# check NAME EXPECTED ENV ARGS: runs the program with only the display's
# variables that ENV sets (env(1) arguments) and the arguments ARGS; it must
# end with status 1 and one line that begins with EXPECTED.
check() {
  local name=$1 expected=$2 envs=$3 args=$4 out rc
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
        -u QT_QPA_PLATFORM $envs "$prog" $args 2>&1); rc=$?
  if [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ "$out" == "Tavorix: $expected"* ]]; then
    echo "ok: $name: $out"
  else
    echo "FAIL: $name: status $rc, said:"; printf '%s\n' "$out"; failed=1
  fi
}

none="no display could be opened"
dead="no Wayland compositor at \"$runtime/wayland-9\""
while IFS='|' read -r name expected envs args; do
  [ -z "$name" ] && continue
  check "$name" "$none: $expected" "$envs" "$args"
done <<EOF
DISPLAY not set|DISPLAY is not set||
DISPLAY not set, xcb named|DISPLAY is not set|QT_QPA_PLATFORM=xcb|
xcb named twice, DISPLAY not set|DISPLAY is not set|QT_QPA_PLATFORM=xcb|-platform xcb
the command line's platform over QT_QPA_PLATFORM|DISPLAY is not set|QT_QPA_PLATFORM=offscreen|--platform xcb
no server at DISPLAY|the X display ":65000" cannot be opened|DISPLAY=:65000|
no server at -display|the X display ":65001" cannot be opened|DISPLAY=:65000|-display :65001
Wayland socket without a server, DISPLAY not set|$dead; DISPLAY is not set|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$runtime|
Wayland session without a server|$dead; DISPLAY is not set|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$runtime|
Wayland socket without a server, no X server|$dead; the X display ":65000" cannot be opened|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$runtime DISPLAY=:65000|
Wayland session at the default socket|no Wayland compositor at "$runtime/wayland-0"; DISPLAY is not set|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime|
Wayland socket by its full path|no Wayland compositor at "$runtime/absent"; DISPLAY is not set|WAYLAND_DISPLAY=$runtime/absent|
Wayland without XDG_RUNTIME_DIR|XDG_RUNTIME_DIR is not set, where the Wayland display "wayland-9" would be; DISPLAY is not set|WAYLAND_DISPLAY=wayland-9|
wayland named, no server|$dead|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$runtime|
wayland on the command line, no server|$dead|XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-9|-platform wayland
a server but no Qt plugin for its platform|Qt's "wayland-none" platform plugin is not installed|QT_QPA_PLATFORM=wayland-none WAYLAND_DISPLAY=$runtime/listening|
EOF
[ "$failed" -eq 0 ] && echo "PASS: no display"
