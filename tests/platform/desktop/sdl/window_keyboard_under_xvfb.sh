#!/usr/bin/env bash
# The real window played by keyboard alone (XTest key presses, no pointer at all), in the order of
# the scenario playthrough (tests/scenarios/keyboard_only.scn): a first start with a typed name,
# the rules read to the end with Page Down, OK pressed, the gift taken with Space, both fields
# harvested with H, the granary upgraded through the world's focus order, troops trained at a
# barracks (its Troops button, the slider by an arrow, Train), the map with 2, the leaderboard
# with 3, the inventory with 4, the settings by Tab and the sound muted there, Escape closing each
# panel. Each step is seen in the save or the game's log; every wait is on a condition with a
# time limit.
#   window_keyboard_under_xvfb.sh EMPIRE
set -uo pipefail
empire="$1"

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 1280 720 evilwm xprop
start_window_manager

start_game
saved() { saved_value "$1"; }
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

# How many times the game's log holds LINE.
logged() { grep -cxF "[info] $1" "$work/game.log"; }
switched_to_map() { [ "$(logged SwitchedToMap)" -ge "$1" ]; }
# The gift's button takes a moment before it can be pressed, and nothing outside the window tells
# when: Space, then 2 (the map), which only a screen the gift no longer covers lets through. A
# Space that came too early did nothing; the wait after each try outlasts the button's lock, so
# no Space lands on what holds the focus once the gift is gone.
taken=""
for _ in 1 2 3 4; do
  key space
  key 2
  if wait_for 5 switched_to_map 1; then taken=1; break; fi
done
[ -n "$taken" ] || fail "Space never closed the gift (2 could not reach the map behind it)"
key 1
wait_for 10 grep -qxF "[info] SwitchedToEpire" "$work/game.log" || fail "1 did not bring the empire back"

# The fields grow their first crop in 15 s (wheat) and 20 s (wood) from the first start; H
# harvests every ready one, each as its own tap (+400 wheat, +300 wood). It is pressed until the
# wood is in, which is before the wheat is ripe a second time.
wood_in() {
  holds TotalWood 3800.0 && return 0
  key h
  return 1
}
wait_for 40 wood_in || fail "H did not harvest the wood: TotalWood $(saved TotalWood)"
holds TotalWeat 2400.0 || fail "H did not harvest the wheat once: TotalWeat $(saved TotalWeat)"

# The world in the empire's order, between the top bar and the bottom bar: from the settings
# (which the focus went to as the gift closed) past the inventory, the four barracks, to the
# granary. Enter opens its menu with the focus on Upgrade; Tab goes round the menu and back.
key Tab Tab Tab Tab Tab Tab
key Return
key Tab Tab
key Return
wait_for 10 holds upgradeWeatbuilding 1 || fail "the granary's upgrade did not start: upgradeWeatbuilding $(saved upgradeWeatbuilding)"

# Escape closes the menu and gives the focus back to the granary; Left reaches the barracks
# beside it, Enter selects it, Tab twice reaches its Troops button, Enter opens the training menu
# with the focus on the slider (5 troops proposed), Left makes it 4, Tab reaches Train.
key Escape
key Left
key Return
key Tab Tab
key Return
key Left
key Tab
key Return
wait_for 10 holds TrainingShirotsoNow 4.0 || fail "4 troops were not trained: TrainingShirotsoNow $(saved TrainingShirotsoNow)"

# Escape closes the training menu: 2 reaches the map behind it, 1 brings the empire back.
key Escape
key 2
wait_for 10 switched_to_map 2 || fail "Escape did not close the training menu (2 could not reach the map)"
switched_to_empire() { [ "$(logged SwitchedToEpire)" -ge "$1" ]; }
key 1
wait_for 10 switched_to_empire 2 || fail "1 did not bring the empire back"

# 3 opens the leaderboard, which holds back a 2 pressed over it; Escape closes it, and 4 opens the
# inventory; Escape closes that, and 1 switches to the empire again. A 2 that got through would
# have been logged before that switch (each is logged the same moment after its key).
inventory_opened() { [ "$(logged "Inventory Opened!")" -ge "$1" ]; }
key 3
key 2
key Escape
key 4
wait_for 10 inventory_opened 1 ||
  fail "Escape did not close the leaderboard (4 could not open the inventory)"
key Escape
key 1
wait_for 10 switched_to_empire 3 || fail "Escape did not close the inventory (1 could not reach the empire)"
[ "$(logged SwitchedToMap)" -eq 2 ] || fail "3 did not open the leaderboard (a 2 pressed over it reached the map)"

# The settings: Escape lets the focus go, Tab takes it to the gear, Enter opens the panel with the
# focus on the statistics; the sound is two on, Enter mutes it. Escape closes the panel, and 2
# reaches the map again.
key Escape
key Tab
key Return
key Tab Tab
key Return
wait_for 10 holds Settings.Muted 1 || fail "the sound was not muted: Settings.Muted $(saved Settings.Muted)"
key Escape
key 2
wait_for 10 switched_to_map 3 || fail "Escape did not close the settings (2 could not reach the map)"

quit_game
echo "ok: the first session by keyboard alone"
