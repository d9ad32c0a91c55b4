#!/usr/bin/env bash
# Starts the program on a virtual display and checks that it is still running after a
# few seconds; with a second argument, saves a screenshot there. Then, with the parameter
# panel of a demo open: a name under /proc typed into the open dialog leaves the program
# answering, and quitting through the menu ends it; SIGTERM ends it promptly and cleanly.
set -euo pipefail
program=$1
shot=${2:-}
demo="$(dirname "$program")/demo/parameter.lpw"
. "$(dirname "$0")/virtual-display.sh"

# Starts the program with the arguments given and checks it is still running a moment later.
start() {
  launch "$@"
  sleep 3
  kill -0 $pid 2>/dev/null || fail "the program ended early:"
}

# Waits up to $1 seconds for the program to end; its exit status in $status (137 when it
# had to be killed). It polls rather than arming a killer in the background: a background
# subshell signalled right after it was forked can run this script's EXIT trap, which
# takes the display down with it.
await_end() {
  local tenths=$(($1 * 10))
  while [ $tenths -gt 0 ] && kill -0 $pid 2>/dev/null; do
    sleep 0.1
    tenths=$((tenths - 1))
  done
  kill -9 $pid 2>/dev/null || true
  status=0
  wait $pid || status=$?
}

# Top-left corner of the window titled $1 into $x, $y.
corner() {
  eval "$(xdotool getwindowgeometry --shell "$(window "$1")")"
  x=$X y=$Y
}

start
[ -n "$shot" ] && import -window root "$shot"
stop
echo "-- the program ran on a virtual display"

start "$demo"
corner "ﾊﾟﾗﾒ|パラメ"
corner "Lumenplotter navi"
xdotool mousemove $((x + 39)) $((y + 31)) click 1  # "開"
sleep 1
corner "読み込む数式ファイル名の設定"
xdotool mousemove $((x + 100)) $((y + 100))
xdotool type --delay 50 "/proc/nope.png"
sleep 1
xdotool key Escape
sleep 1
corner "Lumenplotter navi"
xdotool mousemove $((x + 20)) $((y + 10)) click 1  # "ファイル"
sleep 0.5
xdotool key Up Return  # " Lumenplotterの終了"
sleep 0.5
xdotool key Return  # "了解"
await_end 5
[ $status -eq 0 ] || fail "quitting with the panel open left the program running (status $status)"
echo "-- a file dialog over /proc and quitting with the parameter panel open"

start "$demo"
kill -TERM $pid
await_end 3
[ $status -eq 0 ] || fail "SIGTERM did not end the program cleanly (status $status)"
echo "-- SIGTERM ends the program"
