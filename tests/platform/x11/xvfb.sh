# Sourced by the scripts that run a program on an X server of its own.
# start_xvfb SCREEN starts an Xvfb server on a display it picks itself and
# exports DISPLAY for it; stop_xvfb ends it (call it first in the EXIT trap:
# a failed run then shows the server's log, which may hold the cause). Exit
# code 77 (skipped), with the reason, when Xvfb is not installed or cannot
# start: neither is a fault of the code under test.
xvfb_pid=
xvfb_dir=

start_xvfb() {
  command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed" >&2; exit 77; }
  xvfb_dir=$(mktemp -d)
  mkfifo "$xvfb_dir/display"
  # -displayfd: the server takes a free display number, so servers started side
  # by side never race for one, and writes it once it accepts connections.
  # -noreset: a client's closed connection would make the server refuse the next one for a moment.
  Xvfb -displayfd 3 -screen 0 "$1" -noreset -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  xvfb_pid=$!
  local number=
  # Ends at once, empty, when the server dies before it is ready.
  read -r -t 60 number <"$xvfb_dir/display" || true
  if [ -z "$number" ]; then
    echo "skipped: Xvfb could not start" >&2
    cat "$xvfb_dir/log" >&2
    exit 77
  fi
  export DISPLAY=:$number
}

stop_xvfb() {
  local status=$?
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "$xvfb_dir" ] && [ -s "$xvfb_dir/log" ]; then
    echo "Xvfb's log:" >&2
    cat "$xvfb_dir/log" >&2
  fi
  [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
}
