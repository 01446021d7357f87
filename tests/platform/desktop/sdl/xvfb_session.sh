# Sourced by the window tests: a virtual display of WIDTHxHEIGHT (Xvfb) with the game's DISPLAY
# set, a scratch folder ($work), fail and wait_for, and a cleanup that ends what was started.
# Xvfb and xdotool come from scripts/bootstrap; without them (or any of "$@") the test is skipped.
#   xvfb_session WIDTH HEIGHT [TOOL...]
work=""
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed -e 's/^/  game: /' "$work/game.log" | tail -20
  exit 1
}

xvfb_session() {
  local width="$1" height="$2"
  shift 2
  for tool in Xvfb xdotool "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is missing (scripts/bootstrap installs it)"
      exit 77
    fi
  done
  work="$(mktemp -d)"
  trap cleanup EXIT
  # A display number nobody uses.
  local display="" n
  for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=":$n"
      break
    fi
  done
  [ -n "$display" ] || fail "no free X display number"
  Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
}

# Polls CONDITION (a command) every tenth of a second for at most SECONDS; fails as it returns.
# While a game runs ($game_pid), its end fails the test at once.
wait_for() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
    sleep 0.1
  done
}

# A window manager on the display (evilwm: fullscreen is the manager's to do), running before the
# game starts: SDL, seeing none, takes the focus itself, which fails (and ends the game) while a
# manager starting just then takes the window over. Needs evilwm and xprop in xvfb_session's tools.
start_window_manager() {
  # evilwm's default font is not in Xvfb's own set.
  evilwm -fn fixed >"$work/wm.log" 2>&1 &
  wm_pid=$!
  trap 'kill -TERM "$wm_pid" 2>/dev/null; cleanup' EXIT
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_for 10 wm_up || fail "evilwm did not start: $(cat "$work/wm.log")"
}

# Starts the game ($empire) on DATA_DIR ($work/data when none) and finds its window ($window),
# which it gives the keyboard; the game's log goes to $work/game.log. The GL and D-Bus libraries
# that SDL loads keep some memory to the end: our own code's leaks are the unit tests' business.
#   start_game [DATA_DIR]
window=""
start_game() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$empire" --data-dir "${1:-$work/data}" >>"$work/game.log" 2>&1 &
  game_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Empire$' 2>/dev/null | head -n 1)"
  [ -n "$window" ] || fail "the game window did not appear"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# A normal quit (SIGTERM): the game must end within 30 seconds, with status 0.
quit_game() {
  kill -TERM "$game_pid"
  local status=0
  game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
  wait_for 30 game_gone || fail "the game did not quit on SIGTERM"
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with $status after SIGTERM"
}

# The value of KEY in the save of DATA_DIR ($work/data when none) as the running game has
# committed it ("-" when absent; `dump` reads beside the game's writer).
#   saved_value KEY [DATA_DIR]
saved_value() {
  "$empire" dump --data-dir "${2:-$work/data}" 2>/dev/null | python3 -c '
import json, sys
v = {e["key"]: e["value"] for e in json.load(sys.stdin)["entries"]}
print(v.get(sys.argv[1], "-"))' "$1"
}
