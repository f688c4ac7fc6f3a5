#!/bin/bash
# The window on a 2560x1440 screen: it opens at 2x (816x976), clicks on the
# board at 2x positions make moves, Ctrl+Minus, Ctrl+Plus and Ctrl+0 change
# the size without reaching the game (Ctrl+Minus types "-", which would
# lower the game speed), a larger window shows the same picture centred in
# the background colour, and the next start opens at the scale last chosen.
# Usage: scaled_window.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare od

e2e_open_game "$binary" 2560x1440

e2e_expect_size "$window" 816x976 "2x on 2560x1440"
e2e_log "opened at 816x976"

# Ctrl+Minus and Ctrl+Plus while the title picture waits for any key: taken
# by the window, so the picture still waits.
e2e_keys "$window" ctrl+minus
e2e_expect_size "$window" 408x488 "after Ctrl+Minus"
e2e_keys "$window" ctrl+plus
e2e_expect_size "$window" 816x976 "after Ctrl+Plus"
e2e_keys "$window" ctrl+plus  # 3x would not fit: stays 2x
e2e_expect_size "$window" 816x976 "after a Ctrl+Plus beyond the screen"
sleep 0.3
[ "$(xdotool getwindowname "$window")" = "$E2E_PLAY_TITLE" ] || e2e_fail "a scale key ended the title picture's wait"
e2e_log "Ctrl+Minus, Ctrl+Plus: 408x488, 816x976"

e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen after the title picture"
e2e_keys "$window" Return
sleep 1
e2e_keys "$window" space  # past the Intro campaign's first story page
e2e_wait_title "$window" 10 "$E2E_PLAY_TITLE" || e2e_fail "no play screen"
sleep 0.5

# The bottom square of every column, at its 2x position: canvas (8 + 32c + 16,
# 40 + 32 * 6 + 16) doubled. A square the hero cannot pass yet refuses.
for col in 0 1 2 3 4 5 6; do
  e2e_player_click "$window" $((2 * (8 + 32 * col + 16))) $((2 * (40 + 32 * 6 + 16)))
  sleep 0.7
done

# The same picture in a larger window: centred, the margins in the
# background colour, nothing else changed.
xdotool mousemove --window "$window" 800 960  # off the board: no hover look
sleep 0.5
e2e_screenshot "$window" "$E2E_TMP/exact.png"
xdotool windowsize "$window" 1000 1100
e2e_expect_size "$window" 1000x1100 "resized"
sleep 0.5
e2e_screenshot "$window" "$E2E_TMP/larger.png"
convert "$E2E_TMP/larger.png" -crop 816x976+92+62 +repage "$E2E_TMP/centre.png"
differ=$(compare -metric AE "$E2E_TMP/exact.png" "$E2E_TMP/centre.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "the larger window does not show the same picture centred ($differ pixels differ)"
e2e_expect_margins "$E2E_TMP/larger.png" "0 0" "999 1099" "91 500" "908 500" "500 61" "500 1038"
e2e_log "a 1000x1100 window shows the 2x picture centred"

# Ctrl+0: back to 1x, which the next start remembers.
e2e_keys "$window" ctrl+0
e2e_expect_size "$window" 408x488 "after Ctrl+0"
e2e_close_and_wait "$window"

data="$E2E_GAME_DIR/Data"
moves=$(e2e_int_at "$data/DGDP.dat" 476)
[ "$moves" -ge 1 ] || e2e_fail "no click at a 2x position made a move (moveCount $moves)"
speed=$(e2e_int_at "$data/DGDG.dat" 0)
[ "$speed" = 2 ] || e2e_fail "the game speed is $speed, not the default 2: a scale key reached the game"
[ "$(stat -c %s "$data/DGDG.dat")" = 52 ] || e2e_fail "DGDG.dat is not 52 bytes"
[ "$(e2e_int_at "$data/scale.dat" 0)" = 1 ] || e2e_fail "scale.dat does not hold 1"
e2e_log "$moves moves, game speed 2, scale 1 saved"

e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window on the second start"
e2e_expect_size "$window" 408x488 "the remembered 1x"
e2e_close_request "$window"
e2e_wait_game 10 || e2e_fail "the second start still runs after the close request"
e2e_log "the second start opened at the remembered 1x"
echo "PASS"
