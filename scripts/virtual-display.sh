# Sourced by the scripts that use the program on a virtual display, after they set
# `program`: starts Xvfb (on LP_CHECK_DISPLAY, or a random display; a screen of
# LP_SCREEN, 1280x1024 by default) and gives them
# `launch`, `stop`, `window` and `fail`. The program ($pid) and a window manager ($wm), if
# the caller starts one, go before the display when the script ends.
display=${LP_CHECK_DISPLAY:-":$((90 + RANDOM % 100))"}
export DISPLAY=$display
Xvfb "$display" -screen 0 "${LP_SCREEN:-1280x1024}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pid=""
wm=""
trap 'kill $pid $wm 2>/dev/null || true; sleep 0.5; kill $xvfb 2>/dev/null || true' EXIT
sleep 1
log=$(mktemp)

fail() {
  echo "$1" >&2
  cat "$log" >&2
  exit 1
}

# Starts the program with the arguments given; its id in $pid, its output in $log.
launch() {
  "$program" "$@" >"$log" 2>&1 &
  pid=$!
}

stop() {
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  pid=""
}

# The id of the visible window named $1, waited for up to 30 s (a slow machine starts late).
window() {
  local id="" i
  for i in $(seq 60); do
    kill -0 $pid 2>/dev/null || fail "the program ended early:"
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.5
  done
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}
