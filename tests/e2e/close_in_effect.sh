#!/bin/bash
# A close request made while a Sun plays at the slowest speed ends the game
# at once, with exit code 0, and the saved game holds the whole move: the
# Sun spent and the move counted.
# Usage: close_in_effect.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
title="$E2E_PLAY_TITLE"
e2e_require import convert od

e2e_start_xvfb
e2e_start_game "$binary"
game_file="$E2E_GAME_DIR/Data/DGDP.dat"
settings_file="$E2E_GAME_DIR/Data/DGDG.dat"

# The colour of one pixel of window $1, as RRGGBB.
window_pixel() {
  e2e_screenshot "$1" "$E2E_TMP/shot.png" 2>/dev/null && e2e_pixel "$E2E_TMP/shot.png" "$2" "$3"
}

# Waits up to $2 seconds for the play screen in window $1: the stats
# column's slate backing beside the skill levels.
wait_play_screen() {
  local i
  for i in $(seq $(($2 * 4))); do
    [ "$(window_pixel "$1" 390 300)" = 708090 ] && return 0
    e2e_game_running || return 1
    sleep 0.25
  done
  return 1
}

# Writes a little-endian 32-bit number into a saved file.
write_int() { printf "$(printf '\\%03o' $(($3 & 255)) $((($3 >> 8) & 255)) $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
  dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# First run: title picture, then a single scenario (Right, Enter: no story
# page), then a close request on the play screen, which saves the game.
e2e_await_window "$title" "no window titled '$title'"
sleep 1
e2e_keys "$window" space
e2e_find_window "Select a game" 10 >/dev/null || e2e_fail "no select-game screen"
e2e_keys "$window" Right Return
wait_play_screen "$window" 10 || e2e_fail "no play screen after Enter"
e2e_close_and_wait "$window"

# One Sun for the hero (stat 5), and the slowest speed: the Sun's glow alone
# then lasts 3 s, its flashes 1.8 s each.
suns_at=$((376 + 4 * 5))
moves_at=476
write_int "$game_file" $suns_at 1
write_int "$settings_file" 0 0
moves=$(e2e_int_at "$game_file" $moves_at)
e2e_log "saved game: 1 Sun, speed 0, $moves moves"

# Second run: back on the play screen; click the Sun, close while it glows.
e2e_run_game
e2e_await_window "$title" "no window on the second run"
sleep 1
e2e_keys "$window" space
wait_play_screen "$window" 10 || e2e_fail "no play screen on the second run"
e2e_player_click "$window" 260 216
sleep 0.5
e2e_game_running || e2e_fail "the game ended before the close request"
e2e_close_request "$window"
e2e_wait_game 1 || e2e_fail "the game still runs 1 s after a close request made during the Sun"
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with code $E2E_GAME_CODE"

suns=$(e2e_int_at "$game_file" $suns_at)
after=$(e2e_int_at "$game_file" $moves_at)
[ "$suns" = 0 ] || e2e_fail "the saved hero still has $suns Suns: the Sun was cut off half-way"
[ "$after" = $((moves + 1)) ] || e2e_fail "the saved game has $after moves, not $((moves + 1))"
echo "PASS: a close request during a Sun ended the game at once; the saved game holds the whole move"
