#!/bin/bash
# The key cursor with the mouse pointer outside the window: the arrow keys
# move it from where it shows, square by square, as the mouse's highlight
# would show it, and Return meets the square under it.
# Usage: keys_pointer_outside.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare

e2e_open_game "$binary"
e2e_to_play_screen "$window"
sleep 0.5

# The board, the stats column and the description area, (8, 40) to
# (400, 456), of window $1.
play_shot() {
  e2e_screenshot "$1" "$E2E_TMP/window.png" || e2e_fail "no screenshot"
  convert "$E2E_TMP/window.png" -crop 393x417+8+40 +repage "$2"
}

# What the mouse shows over the bottom square of column 6: its highlight and
# its description.
xdotool mousemove --window "$window" $((8 + 32 * 5 + 16)) $((40 + 32 * 6 + 16))
sleep 0.5
play_shot "$window" "$E2E_TMP/by_mouse.png"
# At rest over the description area (no highlight), then out of the window.
xdotool mousemove --window "$window" 300 420
sleep 0.3
xdotool mousemove 0 0
sleep 0.3

# The cursor shows on the middle bottom square, then goes two to the right.
e2e_keys "$window" Up
sleep 0.3
e2e_keys "$window" Right
sleep 0.3
e2e_keys "$window" Right
sleep 0.5
play_shot "$window" "$E2E_TMP/by_keys.png"
differ=$(compare -metric AE "$E2E_TMP/by_mouse.png" "$E2E_TMP/by_keys.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "Up, Right, Right with the pointer outside do not show column 6's bottom square ($differ pixels differ)"
e2e_log "the arrow keys moved the cursor to column 6"

# Return meets it, or is refused with a word: either way the window changes.
e2e_screenshot "$window" "$E2E_TMP/before_return.png"
e2e_keys "$window" Return
sleep 1.5
e2e_screenshot "$window" "$E2E_TMP/after_return.png"
differ=$(compare -metric AE "$E2E_TMP/before_return.png" "$E2E_TMP/after_return.png" null: 2>&1)
[ "$differ" != 0 ] || e2e_fail "Return with the pointer outside met nothing"
e2e_log "Return acted on the cursor's square ($differ pixels changed)"
e2e_close_and_wait "$window"
echo "PASS"
