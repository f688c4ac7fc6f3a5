#!/bin/bash
# F11 under a window manager (full screen is the manager's to grant): the
# picture at the largest fitting scale, centred in the background colour;
# F11 again gives the window back at its own size.
# Usage: full_screen.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require openbox import convert compare

e2e_start_xvfb 2560x1440
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; e2e_cleanup' EXIT
sleep 1
e2e_start_game "$binary"
e2e_await_window "$E2E_PLAY_TITLE" "no game window"

e2e_expect_size "$window" 816x976 "2x on 2560x1440"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen after the title picture"
sleep 0.5
xdotool mousemove --window "$window" 815 975  # the corner: no button lit
sleep 0.3
e2e_screenshot "$window" "$E2E_TMP/window.png"

e2e_keys "$window" F11
e2e_expect_size "$window" 2560x1440 "full screen"
sleep 0.5
xdotool mousemove 0 0
sleep 0.3
e2e_screenshot "$window" "$E2E_TMP/full.png"
# 2x is still the largest that fits 2560x1440: the same picture, centred.
convert "$E2E_TMP/full.png" -crop 816x976+872+232 +repage "$E2E_TMP/centre.png"
# The name cursor blinks between the two shots: its cell (after "Alistair")
# is left out of the comparison.
for shot in window centre; do
  convert "$E2E_TMP/$shot.png" -fill black -draw "rectangle 160,352 179,375" "$E2E_TMP/$shot.png"
done
differ=$(compare -metric AE "$E2E_TMP/window.png" "$E2E_TMP/centre.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "full screen does not show the 2x picture centred ($differ pixels differ)"
e2e_expect_margins "$E2E_TMP/full.png" "0 0" "2559 1439" "871 700" "1688 700" "1200 231" "1200 1208"
e2e_log "full screen: the 2x picture centred in 2560x1440"

# A scale step in full screen is no step: the window comes back as it was,
# and no other scale is remembered.
e2e_keys "$window" ctrl+minus
sleep 0.3
e2e_keys "$window" F11
e2e_expect_size "$window" 816x976 "back from full screen"
e2e_log "F11 again: 816x976"
e2e_close_and_wait "$window"
[ ! -e "$E2E_GAME_DIR/Data/scale.dat" ] || e2e_fail "a scale was remembered that the window never showed"
echo "PASS"
