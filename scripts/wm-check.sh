#!/usr/bin/env bash
# The program under a window manager (openbox), as a desktop user has one, where windows
# get frames and stacking rules: a calculus window places its frame at the graph window's
# top and right edge, and the dialogs asked from the print settings window, which stays
# on top, open above it.
set -euo pipefail
program=$1
demo="$(dirname "$program")/demo"
command -v openbox >/dev/null || { echo "openbox is needed (scripts/setup.sh installs it)" >&2; exit 1; }
. "$(dirname "$0")/virtual-display.sh"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Runs the check $1 until it holds, for up to 10 s: the window manager frames and places
# windows in its own time.
eventually() {
  local i
  for i in $(seq 20); do
    eval "$1" && return 0
    sleep 0.5
  done
  return 1
}

# The frame of the window with id $1: $left $top $right (exclusive), from its client area
# and the extents the window manager gives it.
frame() {
  local x y w l r t
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  read -r l r t _ <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  left=$((x - l)) top=$((y - t)) right=$((x + w + r))
}

# The client area's top-left corner of the window with id $1: $x $y.
client() {
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
}

# Position of window $1 in the stacking order, bottom first; -1 when not listed.
stacked() {
  local i=0 id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
    [ $((id)) -eq "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}

launch "$demo/integral.lpw"
graphWindow=$(window "integral.lpw")
calculusWindow=$(window "定積分・基本定理")
placed() {
  frame "$graphWindow"
  graphTop=$top graphRight=$right
  frame "$calculusWindow"
  [ "$top" -eq "$graphTop" ] && [ "$left" -eq "$graphRight" ]
}
eventually placed ||
  fail "the calculus window's frame is at ($left, $top), not at the graph window's top right ($graphRight, $graphTop)"
stop
echo "-- a calculus window is placed by its frame"

launch
client "$(window "Lumenplotter navi")"
sleep 2  # the start-up job done and the splash gone
xdotool mousemove $((x + 297)) $((y + 32)) click 1  # "印"
settings=$(window "印刷設定")
sleep 1
client "$settings"
for button in "177 316" "524 226"; do  # "フォント", "プリンタの設定"
  read -r dx dy <<<"$button"
  xdotool mousemove $((x + dx)) $((y + dy)) click 1
  opened() { dialog=$(xdotool getactivewindow 2>/dev/null || true); [ -n "$dialog" ] && [ "$dialog" != "$settings" ]; }
  eventually opened || fail "no dialog opened from the print settings window"
  sleep 0.5
  [ "$(stacked "$dialog")" -gt "$(stacked "$settings")" ] ||
    fail "the dialog \"$(xdotool getwindowname "$dialog")\" opened beneath the print settings window"
  xdotool key Escape
  sleep 1
done
stop
echo "-- the dialogs of the print settings window open above it"
