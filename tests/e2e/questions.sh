#!/bin/bash
# The questions are asked inside the game's own window, on an X server with
# no core fonts: each shows its panel over the play screen; No (by N, by a
# click on No, by Escape) puts the screen back to the pixel; Yes by a click
# replays the game; a close request while a question is open ends the game
# at once, with exit code 0 and both files saved.
# Usage: questions.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare od

e2e_open_game "$binary"
e2e_to_play_screen "$window"

# A few moves, so that a replay shows in the saved move count.
for col in 0 1 2 3 4 5 6; do
  e2e_player_click "$window" $((8 + 32 * col + 16)) $((40 + 32 * 6 + 16))
  sleep 0.7
done

# The pointer at rest right of the stats column, where nothing reacts to it.
rest() { xdotool mousemove --window "$window" 404 300; sleep 0.3; }
rest
e2e_screenshot "$window" "$E2E_TMP/base.png"

# Waits up to 5 seconds for the window to show the base screenshot again.
screen_put_back() {
  local i
  for i in $(seq 20); do
    rest
    e2e_screenshot "$window" "$E2E_TMP/after.png"
    differ=$(compare -metric AE "$E2E_TMP/base.png" "$E2E_TMP/after.png" null: 2>&1)
    [ "$differ" = 0 ] && return 0
    sleep 0.25
  done
  return 1
}

e2e_keys "$window" Q
e2e_wait_question "$window" || e2e_fail "no question after Q"
e2e_keys "$window" N
screen_put_back || e2e_fail "N did not put the screen back ($differ pixels differ)"
e2e_game_running || e2e_fail "the game ended on No"
e2e_log "Q, then N: the screen is back"

e2e_click "$window" $((337 + 30)) $((464 + 8))  # Exit
e2e_wait_question "$window" || e2e_fail "no question after the Exit button"
e2e_click "$window" 240 224  # No
screen_put_back || e2e_fail "a click on No did not put the screen back ($differ pixels differ)"
e2e_log "Exit, then a click on No: the screen is back"

e2e_keys "$window" N
e2e_wait_question "$window" || e2e_fail "no question after N"
e2e_keys "$window" Escape
screen_put_back || e2e_fail "Escape did not put the screen back ($differ pixels differ)"
e2e_log "N, then Escape: the screen is back"

e2e_keys "$window" R
e2e_wait_question "$window" || e2e_fail "no question after R"
e2e_click "$window" 168 224  # Yes
# The campaign starts over at its first story page: a black page in a brown frame.
for i in $(seq 40); do
  sleep 0.25
  e2e_screenshot "$window" "$E2E_TMP/replayed.png"
  [ "$(e2e_pixel "$E2E_TMP/replayed.png" 7 39)" = 964514 ] && [ "$(e2e_pixel "$E2E_TMP/replayed.png" 9 41)" = 000000 ] &&
    break
done
e2e_keys "$window" space
sleep 1
rest
e2e_screenshot "$window" "$E2E_TMP/replayed.png"
differ=$(compare -metric AE "$E2E_TMP/base.png" "$E2E_TMP/replayed.png" null: 2>&1)
[ "$differ" != 0 ] || e2e_fail "a click on Yes to the replay left the screen as it was"
e2e_log "R, then a click on Yes: a new board"

e2e_keys "$window" Q
e2e_wait_question "$window" || e2e_fail "no question after the replay's Q"
e2e_close_request "$window"
e2e_wait_game 5 || e2e_fail "the game still runs 5 s after a close request during the question"
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with exit code $E2E_GAME_CODE"
game_file="$E2E_GAME_DIR/Data/DGDP.dat"
[ "$(stat -c %s "$game_file" 2>/dev/null)" = 484 ] || e2e_fail "Data/DGDP.dat was not saved"
[ "$(stat -c %s "$E2E_GAME_DIR/Data/DGDG.dat" 2>/dev/null)" = 52 ] || e2e_fail "Data/DGDG.dat was not saved"
moves=$(e2e_int_at "$game_file" 476)
[ "$moves" = 0 ] || e2e_fail "the replay did not start over: $moves moves saved"
echo "PASS: questions in the window, answered by keys and clicks, the screen put back, closed saved"
