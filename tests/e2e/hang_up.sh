#!/bin/bash
# A hang-up (SIGHUP: a closed terminal, a logout) ends the game as the
# window's close request does: the move made is saved and it exits with 0.
# Usage: hang_up.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")

e2e_start_xvfb
e2e_copy_game "$binary"
# With the hang-up's default handling, whatever the shell running the tests
# ignores.
(cd "$E2E_GAME_DIR" && exec env --default-signal=HUP "./$E2E_GAME_BINARY") >>"$E2E_TMP/game.log" 2>&1 &
E2E_GAME_PID=$!
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
e2e_to_play_screen "$window"
e2e_keys "$window" 1 2 3 4 5 6 7
sleep 3

kill -HUP "$E2E_GAME_PID"
e2e_wait_game 10 || e2e_fail "the game still runs 10 s after SIGHUP"
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "SIGHUP ended the game with $E2E_GAME_CODE, not 0"
e2e_expect_saved_whole "$E2E_GAME_DIR/Data"
moves=$(e2e_int_at "$E2E_GAME_DIR/Data/DGDP.dat" 476)
[ "$moves" -ge 1 ] || e2e_fail "the game saved holds $moves moves"
echo "PASS: SIGHUP saved the game ($moves moves) and ended it with 0"
