#!/usr/bin/env bash
# The real window played by keyboard alone (XTest key presses, no pointer at all): a first start
# with a typed name, the rules read to the end with Page Down, OK pressed (the gift opens). Each
# step is seen in the save; every wait is on a condition with a time limit.
#   window_keyboard_under_xvfb.sh EMPIRE
set -uo pipefail
empire="$1"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 1280 720 evilwm xprop
start_window_manager

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$empire" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Empire$' 2>/dev/null | head -n 1)"
[ -n "$window" ] || fail "the game window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null || true

# The saved value of KEY as the running game has committed it ("-" when absent).
saved() {
  "$empire" dump --data-dir "$work/data" 2>/dev/null | python3 -c '
import json, sys
v = {e["key"]: e["value"] for e in json.load(sys.stdin)["entries"]}
print(v.get(sys.argv[1], "-"))' "$1"
}
holds() { [ "$(saved "$1")" = "$2" ]; }
key() { xdotool key "$@"; }
# The name field takes typing as soon as it shows; Enter starts, as Start does. The game has
# opened its save and the window holds the keyboard before the first key goes.
opened() { grep -q "Starting a new game" "$work/game.log"; }
wait_for 20 opened || fail "the game did not open its save"
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
wait_for 10 focused || fail "the window never took the keyboard"
xdotool type --delay 50 "Kim"
key Return
wait_for 10 holds Username "Kim" || fail "the name typed was not kept: $(saved Username)"

# The rules: Tab reaches them, Page Down reads them to the end, Tab reaches OK, Enter presses it.
key Tab
key Next Next Next Next Next Next
key Tab
key Return
wait_for 10 holds HasSeenMessage 1 || fail "OK was not pressed by the keyboard: HasSeenMessage $(saved HasSeenMessage)"

# OK opens the welcome gift, which is given as it opens.
wait_for 10 holds TotalWeat 2000.0 || fail "the gift was not given: TotalWeat $(saved TotalWeat)"

kill -TERM "$game_pid"
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for 30 game_gone || fail "the game did not quit on SIGTERM"
game_pid=""
echo "ok: name, rules and OK by keyboard alone"
