#!/usr/bin/env bash
# The real window under Xvfb, as a player would start the game: a fresh save, a click on the main
# menu's Skip button, SIGTERM (a normal quit), then the default name and the first-run flag must
# be in the save. Every wait is on a condition with a time limit. Xvfb and xdotool come from
# scripts/bootstrap; without them the test is skipped.
#   window_under_xvfb.sh EMPIRE SCENE_POINT
set -uo pipefail
empire="$1"
scene_point="$2"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 1600 900

read -r skip_x skip_y < <("$scene_point" Canvas/NamePanel/SkipButton) || fail "no Skip button in the main menu"

start_game

# The first-run flag as the running game has committed it.
flag_saved() { [ "$(saved_value RemoveCreateUsername)" = 1 ]; }

# A click that comes before the main menu's first frame finds nothing to press, and the menu
# shows no sign of being ready: click, wait for the flag, and click again only when it is not
# there after a while.
clicked=0
until flag_saved; do
  [ "$clicked" -lt 5 ] || fail "five clicks on Skip did not save the first-run flag"
  xdotool mousemove --window "$window" "$skip_x" "$skip_y" click 1
  clicked=$((clicked + 1))
  wait_for 10 flag_saved || true
done

quit_game

# stderr holds the game's own log lines only, not the libraries' (ALSA's when there is no sound
# card, libwayland's without a Wayland session).
foreign="$(grep -v '^\[' "$work/game.log" | head -n 3)"
[ -z "$foreign" ] || fail "the game's stderr holds lines that are not its own: $foreign"

"$empire" dump --data-dir "$work/data" >"$work/dump.json" 2>"$work/dump.log" || fail "empire dump failed"
flat="$(tr -d '\n' <"$work/dump.json" | tr -s ' ')"
grep -qF '"key": "Username", "kind": "text", "value": "Unknown Kaido"' <<<"$flat" ||
  fail "no \"Unknown Kaido\" under Username: $(grep -A3 '"Username"' "$work/dump.json" | tr -d '\n')"
grep -qF '"key": "RemoveCreateUsername", "kind": "integer", "value": 1' <<<"$flat" ||
  fail "RemoveCreateUsername is not 1: $(grep -A3 '"RemoveCreateUsername"' "$work/dump.json" | tr -d '\n')"
echo "window test passed: Skip at $skip_x,$skip_y saved the default name ($clicked click(s))"
