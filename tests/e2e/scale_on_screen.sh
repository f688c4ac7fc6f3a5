#!/bin/bash
# Ctrl+Plus on a 1920x1080 screen: a window opened at the remembered 1x,
# centred, grows to 2x and stays wholly on the screen; a further Ctrl+Plus
# (3x would not fit) leaves it as it is and says so in the message log.
# Usage: scale_on_screen.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare

e2e_start_xvfb 1920x1080
e2e_copy_game "$binary"
printf '\001\000\000\000' >"$E2E_GAME_DIR/Data/scale.dat"  # 1x, remembered
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
e2e_expect_size "$window" 408x488 "the remembered 1x"

# Fails unless window $1 lies wholly on the 1920x1080 screen.
expect_on_screen() {
  local position x y size w h
  position=$(xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: *\([0-9-]*,[0-9-]*\).*/\1/p')
  size=$(e2e_window_size "$1")
  x=${position%,*} y=${position#*,} w=${size%x*} h=${size#*x}
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ] ||
    e2e_fail "the ${size} window at ($position) runs off the 1920x1080 screen ($2)"
  e2e_log "${size} at ($position): on the screen ($2)"
}
expect_on_screen "$window" "opened"

e2e_to_play_screen "$window"
e2e_keys "$window" ctrl+plus
e2e_expect_size "$window" 816x976 "after Ctrl+Plus"
sleep 0.5
expect_on_screen "$window" "after Ctrl+Plus"

# The log's two lowest lines at 2x, as masks of their letters: the newest
# at canvas y 375 (yellow), the one before it 10 pixels higher.
line_mask() {  # image, canvas y, output
  convert "$1" -crop 768x16+32+$((2 * $2)) +repage -fill white +opaque black "$3"
}
xdotool mousemove 0 0
sleep 0.3
e2e_screenshot "$window" "$E2E_TMP/before.png"
e2e_keys "$window" ctrl+plus
sleep 0.8
e2e_expect_size "$window" 816x976 "after a Ctrl+Plus beyond the screen"
expect_on_screen "$window" "after a Ctrl+Plus beyond the screen"
e2e_screenshot "$window" "$E2E_TMP/after.png"
line_mask "$E2E_TMP/before.png" 375 "$E2E_TMP/before_newest.png"
line_mask "$E2E_TMP/after.png" 365 "$E2E_TMP/after_older.png"
differ=$(compare -metric AE "$E2E_TMP/before_newest.png" "$E2E_TMP/after_older.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "no new line in the log after a Ctrl+Plus beyond the screen"
convert "$E2E_TMP/after.png" -crop 768x16+32+750 +repage -format %c histogram:info: | grep -qi FFFF00 ||
  e2e_fail "the log's newest line is not written in yellow"
# The newest line's letters are the text's, as the game's font draws it.
said="3x does not fit this screen."
e2e_text_picture "$said" 2 "$E2E_TMP/said.pgm"
convert "$E2E_TMP/after.png" -crop $((16 * ${#said}))x16+32+750 +repage -fill white +opaque black \
  -colorspace gray "$E2E_TMP/newest_letters.png"
differ=$(compare -metric AE "$E2E_TMP/said.pgm" "$E2E_TMP/newest_letters.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "the log's newest line does not say \"$said\" ($differ pixels differ)"
e2e_log "the log says that 3x does not fit"

e2e_close_and_wait "$window"
echo "PASS"
