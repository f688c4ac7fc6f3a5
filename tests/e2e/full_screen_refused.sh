#!/bin/bash
# F11 with no window manager to carry it out: the window keeps its size,
# and the game goes on drawing for that size, the same picture in the same
# place; a grant that comes late centres it in the larger window, where the
# mouse still reaches it.
# Usage: full_screen_refused.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare

e2e_open_game "$binary"
e2e_expect_size "$window" 408x488 "1x on 1024x768"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen after the title picture"
sleep 0.5
xdotool mousemove 0 0  # outside: no button lit

# The window as shown, the blinking name cursor (after "Alistair") blacked out.
shot() {
  e2e_screenshot "$window" "$E2E_TMP/$1.png"
  convert "$E2E_TMP/$1.png" -fill black -draw "rectangle 80,176 89,187" "$E2E_TMP/$1.png"
}
shot windowed
e2e_keys "$window" F11
sleep 1
e2e_expect_size "$window" 408x488 "F11 with nobody to grant it"
shot refused
differ=$(compare -metric AE "$E2E_TMP/windowed.png" "$E2E_TMP/refused.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "after a refused F11 the window shows another picture ($differ pixels differ)"
e2e_log "F11 refused: the same picture at 408x488"

# A grant that comes late, after SDL stopped waiting for it: the window
# takes the screen's size, which SDL believed it had all along, and the
# picture moves to its centre.
xdotool windowmove "$window" 0 0 windowsize "$window" 1024 768
e2e_expect_size "$window" 1024x768 "granted late"
sleep 1
e2e_screenshot "$window" "$E2E_TMP/granted.png"
convert "$E2E_TMP/granted.png" -crop 408x488+308+140 +repage -fill black -draw "rectangle 80,176 89,187" \
  "$E2E_TMP/centre.png"
differ=$(compare -metric AE "$E2E_TMP/windowed.png" "$E2E_TMP/centre.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "a full screen granted late does not show the picture centred ($differ pixels differ)"
e2e_expect_margins "$E2E_TMP/granted.png" "0 0" "1023 767" "307 400" "716 400"
e2e_log "granted late: the picture centred in 1024x768"

# The mouse still meets what it is over: Exit ends the game, saved.
e2e_player_click "$window" $((308 + 164)) $((140 + 208))
e2e_wait_game 10 || e2e_fail "a click on Exit after a refused F11 did not reach it"
[ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with $E2E_GAME_CODE"
e2e_log "a click on Exit reached it"
echo "PASS"
