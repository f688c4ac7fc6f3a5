#!/bin/bash
# The window's close request ends the real game with exit code 0.
# Usage: close_request.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
title="$E2E_PLAY_TITLE"

e2e_start_xvfb
e2e_start_game "$binary"

e2e_await_window "$title" "no window titled '$title' within 20 s"
size=$(e2e_window_size "$window")
[ "$size" = "408x488" ] || e2e_fail "window is $size, not 408x488"
e2e_log "window $window, $size"

# One close request, sent while the title picture waits: it ends the wait,
# and because the request stays made, the select-game screen that follows
# ends the program too, saving both files on the way out.
e2e_close_request "$window"
e2e_wait_game 10 || e2e_fail "the game still runs 10 s after the close request"
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with exit code $E2E_GAME_CODE"
for file in DGDP.dat:484 DGDG.dat:52; do
  name=${file%%:*}
  want=${file##*:}
  got=$(stat -c %s "$E2E_GAME_DIR/Data/$name" 2>/dev/null)
  [ "$got" = "$want" ] || e2e_fail "Data/$name is '${got:-missing}' bytes, not $want"
done
echo "PASS: one close request ended the game with exit code 0 and both files saved"
