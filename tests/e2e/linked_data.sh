#!/bin/bash
# Two program folders sharing one Data/ through a symbolic link: while the
# first copy runs, the second says that the game is already running and
# exits with 1, and the first then saves its game whole.
# Usage: linked_data.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")

e2e_open_game "$binary"
e2e_to_play_screen "$window"
e2e_keys "$window" 1 2 3 4 5 6 7
sleep 3

second="$E2E_TMP/second"
mkdir "$second"
cp "$E2E_GAME_DIR/$E2E_GAME_BINARY" "$second/"
cp -r "$E2E_GAME_DIR/gfx" "$second/"
ln -s "$E2E_GAME_DIR/Data" "$second/Data"
e2e_refused_copy "$second" "$E2E_TMP/second.log"
[ "$refused_code" = 1 ] || e2e_fail "the second copy ended with $refused_code, not 1"
grep -q "already running" "$E2E_TMP/second.log" || e2e_fail "the second copy did not say why: $(cat "$E2E_TMP/second.log")"
e2e_game_running || e2e_fail "the first copy ended"
e2e_log "the second copy, through the link: refused with 1"

e2e_close_and_wait "$window"
e2e_expect_saved_whole "$E2E_GAME_DIR/Data"
moves=$(e2e_int_at "$E2E_GAME_DIR/Data/DGDP.dat" 476)
[ "$moves" -ge 1 ] || e2e_fail "the game saved holds $moves moves, not the first copy's"
echo "PASS: a second copy through a linked Data/ refused with 1; the first saved whole ($moves moves)"
