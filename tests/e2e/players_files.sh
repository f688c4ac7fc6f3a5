#!/bin/bash
# The start clears only what a save of the game leaves: the player's own
# files in Data/, named like the saved files (DGDP.dat.backup, say), survive
# the start and the save, and an empty folder standing at a temporary's name
# is removed, so the save goes through.
# Usage: players_files.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")

e2e_start_xvfb
e2e_copy_game "$binary"
data="$E2E_GAME_DIR/Data"
players="DGDP.dat.backup DGDS.dat.before DGDG.dat.2026v1 scale.dat.backup DGDP.dat.new.old notes.txt"
for name in $players; do
  printf "the player's own %s\n" "$name" >"$data/$name"
done
mkdir "$data/DGDG.dat.new"

e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
# Past the title picture the saved files have been read, and the start has
# cleared what it clears.
e2e_key_until_title "$window" space "Select a game" || e2e_fail "no select-game screen"
[ ! -e "$data/DGDG.dat.new" ] || e2e_fail "the empty folder at DGDG.dat.new is still there"
e2e_close_and_wait "$window"
for name in $players; do
  [ "$(cat "$data/$name" 2>/dev/null)" = "the player's own $name" ] || e2e_fail "Data/$name is gone or changed"
done
e2e_expect_saved_whole "$data"
echo "PASS: the player's files survived the start and the save; the empty folder in the way was removed"
