#!/bin/bash
# The window's close request ends the real game with exit code 0.
# Usage: close_request.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
title="Gloamdeck 1.2"

e2e_start_xvfb
e2e_start_game "$binary"

window=$(e2e_find_window "$title" 20)
[ -n "$window" ] || e2e_fail "no window titled '$title' within 20 s"
size=$(e2e_window_size "$window")
[ "$size" = "408x488" ] || e2e_fail "window is $size, not 408x488"
e2e_log "window $window, $size"

# A first start shows the title picture and then the select-game screen; a
# close request may first end a wait or close a screen, so ask again, a few
# times at most. The window keeps its id while the screens change its title.
for attempt in 1 2 3 4; do
  e2e_game_running || break
  e2e_log "close request $attempt"
  e2e_close_request "$window"
  if e2e_wait_game 2; then break; fi
done

if [ -n "$E2E_GAME_PID" ] && ! e2e_wait_game 1; then
  e2e_fail "the game still runs after 4 close requests"
fi
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with exit code $E2E_GAME_CODE"
echo "PASS: the close request ended the game with exit code 0"
