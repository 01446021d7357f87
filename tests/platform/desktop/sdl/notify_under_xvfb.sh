#!/usr/bin/env bash
# Finish notifications from the real window under Xvfb, on a private session bus with a recording
# notification service (tools/notification_recorder.py):
#   1. hidden with the granary's upgrade about to end: exactly one notification, "Granary reached
#      level 4", with the game's icon; the service's click brings the window back;
#   2. the same game started again (a restart): no second one;
#   3. a game in front while its upgrade ends: none.
# Every wait is on a condition with a time limit. Without Xvfb, xdotool, dbus-daemon or Debian's
# python3-dbus the test is skipped.
#   notify_under_xvfb.sh EMPIRE RECORDER
set -uo pipefail
empire="$1"
recorder="$2"
python=/usr/bin/python3

for tool in Xvfb xdotool dbus-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing (scripts/bootstrap installs it)"
    exit 77
  fi
done
if ! "$python" -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null; then
  echo "skipped: python3-dbus is missing (scripts/bootstrap installs it)"
  exit 77
fi

work="$(mktemp -d)"
pids=()
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed -e 's/^/  game: /' "$work/game.log" | tail -20
  [ -f "$work/notices.jsonl" ] && sed -e 's/^/  told: /' "$work/notices.jsonl"
  exit 1
}
# Polls CONDITION (a command) every tenth of a second for at most SECONDS.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

display=""
for n in $(seq 161 230); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
wait_for 10 test -S "$work/bus" || fail "the session bus did not start"
"$python" "$recorder" "$work/notices.jsonl" --click >"$work/recorder.log" 2>&1 &
pids+=($!)
wait_for 10 test -f "$work/notices.jsonl.ready" || fail "the recorder did not take the service's name: $(cat "$work/recorder.log")"

told() { [ -f "$work/notices.jsonl" ] && wc -l <"$work/notices.jsonl" || echo 0; }
has_told() { [ "$(told)" -ge "$1" ]; }

# A save whose granary (level 3 shown) finishes its upgrade SECONDS from now, notifications on.
save_ending_in() {
  local dir="$1" seconds="$2"
  end_unix=$(( $(date +%s) + seconds ))
  local end=$(( end_unix * 10000000 + 621355968000000000 ))
  cat >"$work/save.json" <<JSON
{"format": "empire-save", "version": 1, "entries": [
  {"key": "RemoveCreateUsername", "kind": "integer", "value": 1},
  {"key": "HasSeenMessage", "kind": "integer", "value": 1},
  {"key": "TellWhenFinished", "kind": "integer", "value": 1},
  {"key": "Weat_building", "kind": "integer", "value": 2},
  {"key": "upgradeWeatbuilding", "kind": "integer", "value": 1},
  {"key": "CountdownEndTimeWeatBuilding", "kind": "text", "value": "$end"}]}
JSON
  "$empire" import-save "$work/save.json" --data-dir "$dir" >/dev/null 2>&1 || fail "the save did not import"
}
start_game() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$empire" --data-dir "$1" >>"$work/game.log" 2>&1 &
  game_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Empire$' 2>/dev/null | head -n 1)"
  [ -n "$window" ] || fail "the game window did not appear"
}
upgrade_done() {
  "$empire" dump --data-dir "$1" 2>/dev/null | tr -d '\n' | tr -s ' ' |
    grep -qF '"key": "upgradeWeatbuilding", "kind": "integer", "value": 0'
}
visible() { xdotool search --onlyvisible --name '^Empire$' >/dev/null 2>&1; }
hidden() { ! visible; }
stop_game() {
  kill -"$1" "$game_pid" 2>/dev/null
  wait_for 30 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
  game_pid=""
}

# 1. Hidden (unmapped, as a minimised window is) before the end: one notification.
save_ending_in "$work/a" 20
start_game "$work/a"
xdotool windowunmap "$window"
wait_for 10 hidden || fail "the window did not hide"
[ "$(told)" -eq 0 ] || fail "a notification came before the upgrade ended"
wait_for 40 has_told 1 || fail "no notification came"
"$python" - "$work/notices.jsonl" "$end_unix" <<'PY' || fail "the notification is not the one expected"
import json, sys
n = json.loads(open(sys.argv[1]).readline())
# The game reads its own UTC clock (kept steady from a reading at start): a hair apart from this one.
assert n["time"] >= float(sys.argv[2]) - 0.25, ("told before the end", n["time"], sys.argv[2])
assert n["summary"] == "Granary reached level 4", n
assert n["app_name"] == "Empire" and n["app_icon"] == "empire", n
assert n["hints"].get("desktop-entry") == "empire", n
assert "default" in n["actions"], n
PY
wait_for 20 visible || fail "the click on the notification did not bring the window back"
wait_for 20 upgrade_done "$work/a" || fail "the upgrade did not finish once the window was back"
[ "$(told)" -eq 1 ] || fail "$(told) notifications for one upgrade"

# 2. A restart, hidden at once: nothing told again.
stop_game KILL
start_game "$work/a"
xdotool windowunmap "$window"
wait_for 10 hidden || fail "the window did not hide"
# The game has had a turn of its loop with the window hidden when its log has the notices line
# or a few seconds passed; either way nothing may come.
for _ in $(seq 1 30); do sleep 0.1; done
[ "$(told)" -eq 1 ] || fail "a restart told the finished upgrade again"
stop_game TERM

# 3. In front while the upgrade ends: none.
save_ending_in "$work/b" 6
start_game "$work/b"
xdotool windowfocus "$window" 2>/dev/null || true
wait_for 40 upgrade_done "$work/b" || fail "the upgrade in front did not finish"
[ "$(told)" -eq 1 ] || fail "a game in front told its upgrade"
stop_game TERM
echo "notification test passed: one notification, brought back by its click, none repeated, none in front"
