#!/bin/bash
# A hero's name typed on the real keyboard with a letter beyond ASCII: the
# window shows it, a letter beyond Latin-1 is refused where the player sees
# it, and the saved files keep the name as Latin-1 bytes.
# Usage: typed_name.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert compare od

e2e_open_game "$binary"
e2e_key_until_title "$window" space "Select a game" || e2e_fail "no select-game screen"

# Window $1's pixels of colour $4 in the 8-pixel-high strip of $2 characters
# at (104, 162), white on black, to compare with a text picture.
note_shot() {
  e2e_screenshot "$1" "$E2E_TMP/select.png" || e2e_fail "no screenshot"
  convert "$E2E_TMP/select.png" -crop "$((8 * $2))x8+104+162" +repage \
    -fill white -opaque "#$3" -fill black +opaque white -colorspace gray "$E2E_TMP/$4"
}

# Alistair, the default name, goes letter by letter; then "Zoe" with its
# diaeresis, typed as xdotool types it (a keysym, as a keyboard layout would).
e2e_keys "$window" BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 100 "Zoë"
sleep 0.5
e2e_text_picture "Letter not allowed" 1 "$E2E_TMP/note.pgm"
note_shot "$window" 18 FFFF00 before.png
[ "$(compare -metric AE "$E2E_TMP/before.png" -size 144x8 xc:black null: 2>&1)" = 0 ] ||
  e2e_fail "a note beside the label before anything was refused"
# A Cyrillic letter: the name box cannot keep it, and says so.
xdotool type --delay 100 "Ж"
sleep 0.5
note_shot "$window" 18 FFFF00 after.png
differ=$(compare -metric AE "$E2E_TMP/note.pgm" "$E2E_TMP/after.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "no \"Letter not allowed\" beside the label ($differ pixels differ)"
e2e_log "the refused letter is said"

# Enter starts the game with the name; the close request ends it, saving.
e2e_keys "$window" Return
sleep 1
e2e_close_and_wait "$window"
for file_at in "DGDG.dat 12" "DGDP.dat 0"; do
  set -- $file_at
  name=$(od -An -t x1 -j "$2" -N 4 "$E2E_GAME_DIR/Data/$1" | tr -d ' \n')
  [ "$name" = 5a6feb00 ] || e2e_fail "$1 holds the name as $name, not Z o e-diaeresis in Latin-1 (5a6feb00)"
done
e2e_log "both files keep \"Zo\\xeb\""
