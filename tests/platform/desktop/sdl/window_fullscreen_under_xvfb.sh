#!/usr/bin/env bash
# The real window under Xvfb with a window manager (evilwm; fullscreen is the manager's to do):
# F11 and Alt+Enter switch fullscreen and back to the window's own box; size, position and
# fullscreen are in the save and come back at the next start; a saved window larger than the
# display and off it opens shrunk onto it. Every wait is on a condition with a time limit.
#   window_fullscreen_under_xvfb.sh EMPIRE
set -uo pipefail
empire="$1"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 1600 900 evilwm xprop
start_window_manager

# "X Y W H" of the window as the X server has it.
geometry() {
  xdotool getwindowgeometry --shell "$window" 2>/dev/null |
    awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
is_at() { [ "$(geometry)" = "$*" ]; }
# The saved window keys as "X Y W H FULLSCREEN" (what the running game has committed).
saved() {
  "$empire" dump --data-dir "$work/data" 2>/dev/null | python3 -c '
import json, sys
v = {e["key"]: e["value"] for e in json.load(sys.stdin)["entries"]}
print(*(v.get("Window." + k, "-") for k in ("X", "Y", "Width", "Height", "Fullscreen")))'
}
has_saved() { [ "$(saved)" = "$*" ]; }
expect_at() {
  wait_for 10 is_at "$@" || fail "the window is at $(geometry), not $*"
}
expect_saved() {
  wait_for 10 has_saved "$@" || fail "the save holds the window as $(saved), not $*"
}

start_game
xdotool windowsize "$window" 1000 600
xdotool windowmove "$window" 100 80
expect_at 100 80 1000 600
expect_saved 100 80 1000 600 0

xdotool key F11
expect_at 0 0 1600 900
expect_saved 100 80 1000 600 1
xdotool key alt+Return
expect_at 100 80 1000 600
expect_saved 100 80 1000 600 0

# Fullscreen at the quit: fullscreen at the next start, and leaving it goes back to the box.
xdotool key F11
expect_saved 100 80 1000 600 1
quit_game
start_game
expect_at 0 0 1600 900
xdotool key alt+Return
expect_at 100 80 1000 600

# Larger than the display and off it (a monitor since unplugged): opens shrunk, on the display.
xdotool windowsize "$window" 3000 2000
xdotool windowmove "$window" 2500 1200
expect_saved 2500 1200 3000 2000 0
quit_game
start_game
expect_at 0 0 1600 900
quit_game
echo "window fullscreen test passed"
