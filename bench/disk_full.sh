#!/usr/bin/env bash
# Plays 301 wheat harvests on a save that lives on a small tmpfs and prints the wheat in the game
# (just before the quit) and on disk (after it). Needs root, to mount the tmpfs.
#   bench/disk_full.sh EMPIRE whole-session   # 1 MiB free for the whole session
#   bench/disk_full.sh EMPIRE one-second      # the disk filled by another program for one second
#   bench/disk_full.sh EMPIRE roomy           # 16 MiB free, nothing else writing
set -euo pipefail
empire=$(realpath "$1")
mode=$2
work=$(mktemp -d)
mnt=$work/disk
mkdir "$mnt"
mount -t tmpfs -o size=16m tmpfs "$mnt"
trap 'umount "$mnt"; rm -rf "$work"' EXIT

{
  echo start
  echo 'tap Canvas/NamePanel/SkipButton'
  echo 'frames 1'
  echo 'drag Canvas/WelcomeMessage/Rules 0 600'
  echo 'tap Canvas/WelcomeMessage/OkButton'
  echo 'wait 2.1'
  echo 'tap Canvas/WelcomeGift/CloseButton'
  echo 'wait 13'
  for _ in $(seq 301); do
    echo 'tap Empire/WheatField/Crop'
    echo 'wait 16'
  done
  echo dump
  echo quit
} > "$work/harvests.scn"

free_kib() { df --output=avail -k "$mnt" | tail -1 | tr -d ' '; }
fill_to() {  # leaves $1 KiB free
  local n=$(( $(free_kib) - $1 ))
  if [ "$n" -gt 0 ]; then dd if=/dev/zero of="$mnt/filler" bs=1K count="$n" status=none 2>/dev/null || true; fi
}

case "$mode" in
  whole-session) fill_to 1024 ;;
  roomy) ;;
  one-second) ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

"$empire" script "$work/harvests.scn" --data-dir "$mnt/save" > "$work/game.json" 2> "$work/game.log" &
game=$!
if [ "$mode" = one-second ]; then
  sleep "${FILL_AFTER:-2}"
  dd if=/dev/zero of="$mnt/filler" bs=64K status=none 2>/dev/null || true
  sleep 1
  rm -f "$mnt/filler"
fi
set +e
wait "$game"
code=$?
set -e
rm -f "$mnt/filler"

wheat() { python3 -c 'import json,sys
d=json.load(sys.stdin)
print(next((e["value"] for e in d["entries"] if e.get("key")=="TotalWeat"), "absent"))'; }
in_game=$(wheat < "$work/game.json")
on_disk=$("$empire" dump --data-dir "$mnt/save" 2>>"$work/game.log" | wheat)
echo "mode=$mode exit=$code in_game=$in_game on_disk=$on_disk"
grep -v "^\[info\]" "$work/game.log" | sort | uniq -c | sort -rn | head -8 || true
