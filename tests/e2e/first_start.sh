#!/bin/bash
# A first start with no saved files: the title picture, the select-game
# screen, the Intro campaign's first story page, a few moves, "Q" answered
# Yes; then both files are on disk, and a second start opens on the same
# board.
# Usage: first_start.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare identify od

e2e_start_xvfb

# Unlike e2e_start_game, no Data folder: the game has to make its own. The
# second start runs in the same folder, on the files the first one left.
e2e_copy_game "$binary" no-data

# The board, (8, 40) to (231, 263), with the counters above its columns
# (from y 24), of a screenshot of window $1.
board_shot() {
  # The pointer off the board, so no square shows the hover look.
  xdotool mousemove --window "$1" 400 480
  sleep 0.5
  e2e_screenshot "$1" "$E2E_TMP/window.png" || e2e_fail "no screenshot"
  convert "$E2E_TMP/window.png" -crop 224x240+8+24 +repage "$2"
}

# "Q" and Yes, by Return, in the question the game asks in its own window.
quit_with_yes() {
  e2e_keys "$1" Q
  e2e_wait_question "$1" || e2e_fail "no question after Q"
  e2e_log "question shown"
  e2e_keys "$1" Return
  e2e_wait_game 10 || e2e_fail "the game still runs after Q and Yes"
  [ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with exit code $E2E_GAME_CODE"
}

# Waits up to 30 seconds for the window to show the title picture, whose
# wait takes any key: a key sent before it shows could go astray.
title_picture() {
  # Without the picture there is nothing to compare the window with.
  [ -f "$E2E_GAME_DIR/gfx/dtitle.bmp" ] || e2e_fail "no gfx/dtitle.bmp beside the binary"
  e2e_wait_picture "$window" "$E2E_GAME_DIR/gfx/dtitle.bmp" 60
}

# --- First start ------------------------------------------------------------
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
# The start makes the Data folder, to hold it for this copy; nothing is
# saved in it before the exit.
[ -d "$E2E_GAME_DIR/Data" ] || e2e_fail "no Data folder made at the start"
[ -z "$(ls -A "$E2E_GAME_DIR/Data")" ] || e2e_fail "something saved before the exit: $(ls -A "$E2E_GAME_DIR/Data")"

# The title picture fills the window from its top left, and waits.
title_picture || e2e_fail "the window does not show the title picture ($differ pixels differ)"
sleep 1
[ "$(xdotool getwindowname "$window")" = "$E2E_PLAY_TITLE" ] || e2e_fail "the title picture did not wait"
title_picture || e2e_fail "the title picture did not stay"
e2e_log "title picture shown, and waiting"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen after the title picture"
e2e_log "select-game screen"

# Enter starts the chosen game, the Intro campaign, with its first story
# page over the board: a black page in a brown frame.
e2e_keys "$window" Return
for i in $(seq 40); do
  sleep 0.25
  e2e_screenshot "$window" "$E2E_TMP/story.png"
  frame=$(e2e_pixel "$E2E_TMP/story.png" 7 39)
  page=$(e2e_pixel "$E2E_TMP/story.png" 9 41)
  [ "$frame" = 964514 ] && [ "$page" = 000000 ] && break
done
[ "$frame" = 964514 ] && [ "$page" = 000000 ] ||
  e2e_fail "no story page after Enter (frame $frame, page $page)"
e2e_log "story page"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "$E2E_PLAY_TITLE" || e2e_fail "no play screen after the story page"
e2e_log "play screen"
sleep 0.5

# A few moves: the bottom square (row 6, y 232 to 263) of every column; a
# square the hero cannot pass yet refuses, the others are met.
for col in 0 1 2 3 4 5 6; do
  e2e_player_click "$window" $((8 + 32 * col + 16)) $((40 + 32 * 6 + 16))
  sleep 0.7
done
# The high-scores screen and back: a full redraw of the play screen, once
# every move and its animations are done, as the second start will draw it.
e2e_keys "$window" S
e2e_wait_title "$window" 20 "High scores" || e2e_fail "no high-scores screen on S"
e2e_keys "$window" Escape
e2e_wait_title "$window" 10 "$E2E_PLAY_TITLE" || e2e_fail "no play screen after the high scores"
board_shot "$window" "$E2E_TMP/board1.png"
quit_with_yes "$window"
e2e_log "first run ended with code 0"

game_file="$E2E_GAME_DIR/Data/DGDP.dat"
settings_file="$E2E_GAME_DIR/Data/DGDG.dat"
[ -f "$game_file" ] || e2e_fail "no Data/DGDP.dat"
[ -f "$settings_file" ] || e2e_fail "no Data/DGDG.dat"
[ "$(stat -c %s "$game_file")" = 484 ] || e2e_fail "DGDP.dat is $(stat -c %s "$game_file") bytes"
[ "$(stat -c %s "$settings_file")" = 52 ] || e2e_fail "DGDG.dat is $(stat -c %s "$settings_file") bytes"
screen=$(od -An -t d4 -j 4 -N 4 --endian=little "$settings_file" | tr -d ' ')
[ "$screen" = 2 ] || e2e_fail "currentScreen is $screen, not 2"
moves=$(od -An -t d4 -j 476 -N 4 --endian=little "$game_file" | tr -d ' ')
[ "$moves" -ge 1 ] || e2e_fail "no move was saved (moveCount $moves)"
e2e_log "DGDP.dat 484 bytes, DGDG.dat 52 bytes, currentScreen 2, $moves moves"

# --- Second start -----------------------------------------------------------
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window on the second start"
title_picture || e2e_fail "no title picture on the second start ($differ pixels differ)"
e2e_keys "$window" space

# A Hypno Eye's beam is drawn at random each time, so the columns that hold
# an eye in rows 0 to 5 (kind 22, read from the saved game) are masked in
# both shots; everything else must match to the pixel.
mask=""
masked_columns=0
for col in 0 1 2 3 4 5 6; do
  squares=$(od -An -t d4 -j $((24 + 44 * col + 8)) -N 24 --endian=little "$game_file")
  for kind in $squares; do
    if [ "$kind" = 22 ]; then
      mask="$mask rectangle $((32 * col)),16 $((32 * col + 31)),239"
      masked_columns=$((masked_columns + 1))
      break
    fi
  done
done
[ "$masked_columns" -lt 7 ] || e2e_fail "every column holds an eye: no square is left to compare"
[ -z "$mask" ] || e2e_log "masking the columns with an eye:$mask"
masked() { [ -z "$mask" ] || convert "$1" -fill black -draw "$mask" "$1"; }
masked "$E2E_TMP/board1.png"

# The play screen comes once the title picture's wait has ended.
for i in $(seq 40); do
  sleep 0.5
  board_shot "$window" "$E2E_TMP/board2.png"
  masked "$E2E_TMP/board2.png"
  differ=$(compare -metric AE "$E2E_TMP/board1.png" "$E2E_TMP/board2.png" null: 2>&1)
  [ "$differ" = 0 ] && break
done
[ "$(xdotool getwindowname "$window")" = "$E2E_PLAY_TITLE" ] || e2e_fail "the second start did not open on the play screen"
[ "$differ" = 0 ] || e2e_fail "the second start shows another board ($differ pixels differ)"
e2e_log "the second start shows the same board"

e2e_close_and_wait "$window"
echo "PASS: first start, moves, saved files and the same board on the second start"
