#!/usr/bin/env bash
# The program under a window manager (openbox), as a desktop user has one, where windows
# get frames and stacking rules:
#  - at 1024x768, 1366x768 and 1920x1080 the graph window and the navigator stand side by
#    side by their frames, title bars on the screen, inside it and touching;
#  - every window opened over them (each calculus window from the menu with its bounds
#    typed, the tangent window, the parameter panel, both view settings windows) stands
#    above both when it opens, after a click into the navigator or the graph window, and
#    after 保;
#  - a calculus window places its frame at the graph window's top and right edge;
#  - the dialogs asked from the print settings window, which stays on top, open above it.
# Usage: wm-check.sh PROGRAM [pair]; "pair" checks only the pair, on the screen LP_SCREEN.
set -euo pipefail
program=$1
mode=${2:-}
demo="$(dirname "$program")/demo"
command -v openbox >/dev/null || { echo "openbox is needed (scripts/setup.sh installs it)" >&2; exit 1; }
if [ "$mode" != pair ]; then
  for size in 1024x768 1366x768 1920x1080; do LP_SCREEN=$size "$0" "$program" pair; done
  export LP_SCREEN=1366x768
fi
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

# The frame of the window with id $1: $left $top $right $bottom (both exclusive), from its
# client area and the extents the window manager gives it.
frame() {
  local x y w h l r t b
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  left=$((x - l)) top=$((y - t)) right=$((x + w + r)) bottom=$((y + h + b))
}

# The client area of the window with id $1: $x $y $width $height.
client() {
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
}

# Position of window $1 in the stacking order, bottom first; -1 when not listed.
stacked() {
  local i=0 id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
    [ $((id)) -eq $(($1)) ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}

# Clicks at ($2, $3) of the client area of window $1.
click_in() {
  client "$1"
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# The visible window named $1 if one shows within $2 seconds, else nothing.
maybe_window() {
  local i id
  for i in $(seq $(($2 * 2))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
}

if [ "$mode" = pair ]; then
  screenWidth=${LP_SCREEN%x*} screenHeight=${LP_SCREEN#*x}
  launch
  graphWindow=$(window "新規")
  navigator=$(window "Lumenplotter navi")
  side_by_side() {
    frame "$graphWindow"
    graphLeft=$left graphTop=$top graphRight=$right graphBottom=$bottom
    frame "$navigator"
    [ "$graphTop" -ge 0 ] && [ "$graphLeft" -ge 0 ] && [ "$graphBottom" -le "$screenHeight" ] &&
      [ "$top" -eq "$graphTop" ] && [ "$left" -eq "$graphRight" ] && [ "$right" -le "$screenWidth" ] &&
      [ "$bottom" -le "$screenHeight" ]
  }
  eventually side_by_side ||
    fail "at $LP_SCREEN the frames are graph ($graphLeft, $graphTop)-($graphRight, $graphBottom), navigator ($left, $top)-($right, $bottom): not side by side inside the screen"
  stop
  echo "-- at $LP_SCREEN the graph window and the navigator stand side by side by their frames"
  exit 0
fi

# Window $1 stands above the graph window and the navigator.
above_both() {
  local w g n
  w=$(stacked "$1") g=$(stacked "$graphWindow") n=$(stacked "$navigator")
  [ "$w" -gt "$g" ] && [ "$w" -gt "$n" ]
}

# Window $1 (named $2) stands above both now, after a click into the navigator's status
# bar and one into the graph window's, and after 保 (its file dialog cancelled; a
# navigator disabled by the window asks nothing).
stays_above() {
  eventually "above_both $1" || fail "\"$2\" opened beneath the graph window or the navigator"
  client "$navigator"
  click_in "$navigator" 200 $((height - 8))
  sleep 0.5
  eventually "above_both $1" || fail "\"$2\" went beneath after a click into the navigator"
  client "$graphWindow"
  click_in "$graphWindow" $((width - 20)) $((height - 8))
  sleep 0.5
  eventually "above_both $1" || fail "\"$2\" went beneath after a click into the graph window"
  click_in "$navigator" 65 33  # "保"
  local dialog
  dialog=$(maybe_window "保存する数式ファイル名の設定" 3)
  if [ -n "$dialog" ]; then
    xdotool key Escape
    sleep 0.5
  fi
  eventually "above_both $1" || fail "\"$2\" went beneath after 保"
}

# Opens the demo $1, clicks the navigator at each "x,y" of $3 (a menu, then its item),
# answers each "question=answer" of $4 (separated by ";") on the formula keyboard, and
# checks the window named $2.
check_window() {
  local file=$1 name=$2 clicks=$3 answers=$4 point question opened
  launch "$demo/$file"
  graphWindow=$(window "$file")
  navigator=$(window "Lumenplotter navi")
  sleep 1  # the start-up job done
  for point in $clicks; do
    click_in "$navigator" "${point%,*}" "${point#*,}"
    sleep 0.5
  done
  IFS=';' read -ra questions <<<"$answers"
  for question in "${questions[@]}"; do
    window "${question%%=*}" >/dev/null
    sleep 0.3
    xdotool type -- "${question#*=}"
    xdotool key Return
  done
  opened=$(window "$name")
  stays_above "$opened" "$name"
  stop
  echo "-- \"$name\" stays above the graph window and the navigator"
}

calculus=90,8 settings=150,8  # the menus "微積ｱﾆﾒ" and "画面設定" (in space where the first is)
check_window explicit.lpw "平均変化率の意味" "$calculus 138,28" "点Ａのｘ座標の入力=-1;点Ｂのｘ座標の入力=2"
check_window explicit.lpw "接線の傾きの変化" "$calculus 138,51" ""
check_window explicit.lpw "区分求積" "$calculus 138,73" "区間の下限=0;区間の上限=2"
check_window explicit.lpw "定積分・基本定理" "$calculus 138,95" "区間の下限=0;区間の上限=2"
check_window parameter.lpw "パラメ－タ変更" "" ""
check_window triangle_centers.lpw "画面設定２D" "$settings" ""
check_window surfaces.lpw "画面設定３Ｄ" "$calculus" ""  # no calculus menu in space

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
