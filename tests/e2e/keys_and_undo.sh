#!/bin/bash
# Keyboard play on the real binary, with no mouse: keys 1 to 7 meet the
# columns' bottom squares, and as many "U" presses (the last one Ctrl+Z)
# take every move back, so the game saved afterwards is byte for byte the
# game saved before them.
# Usage: keys_and_undo.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare cmp

e2e_start_xvfb

# The board and the stats column, (8, 40) to (398, 328), of window $1.
board_shot() {
  e2e_screenshot "$1" "$E2E_TMP/window.png" || e2e_fail "no screenshot"
  convert "$E2E_TMP/window.png" -crop 391x289+8+40 +repage "$2"
}

# --- A new game, saved before any move --------------------------------------
e2e_start_game "$binary"
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
e2e_to_play_screen "$window"
sleep 0.5
e2e_close_and_wait "$window"
game_file="$E2E_GAME_DIR/Data/DGDP.dat"
cp "$game_file" "$E2E_TMP/before.dat" || e2e_fail "no saved game"
e2e_log "a new game saved"

# --- The same game resumed: moves by key, then as many U ---------------------
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window on the second start"
sleep 1
e2e_keys "$window" space
sleep 1.5
board_shot "$window" "$E2E_TMP/board_before.png"
e2e_keys "$window" 1 2 3 4 5 6 7
sleep 3
board_shot "$window" "$E2E_TMP/board_moved.png"
differ=$(compare -metric AE "$E2E_TMP/board_before.png" "$E2E_TMP/board_moved.png" null: 2>&1)
[ "$differ" != 0 ] || e2e_fail "keys 1 to 7 made no move"
e2e_log "keys 1 to 7 changed $differ pixels of the board and the stats"
# The last by Ctrl+Z, the other way to take a move back.
e2e_keys "$window" U U U U U U ctrl+z
sleep 1.5
e2e_close_and_wait "$window"
cmp -s "$E2E_TMP/before.dat" "$game_file" ||
  e2e_fail "the game saved after the U presses differs from the one saved before the moves"
echo "PASS: keys 1 to 7 made moves, six U and a Ctrl+Z took them back, the saved game is the same bytes"
