#!/bin/bash
# Without its tile strips the game says which file is wrong and stops with
# exit code 1 once its title picture is up, before any screen is played or
# anything saved; without the title picture it shows the cleared window
# while the title's wait lasts.
# Usage: missing_pictures.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert

e2e_start_xvfb

# A missing strip, and a strip cut short (a 40-pixel-wide copy of the first).
e2e_copy_game "$binary"
rm "$E2E_GAME_DIR/gfx/dtiles2.bmp"
convert "$E2E_GAME_DIR/gfx/dtiles.bmp" -crop 40x32+0+0 +repage BMP3:"$E2E_GAME_DIR/gfx/dtiles3.bmp"
(cd "$E2E_GAME_DIR" && timeout 20 "./$E2E_GAME_BINARY") >"$E2E_TMP/out.log" 2>&1
code=$?
[ "$code" = 1 ] || e2e_fail "exit code $code with broken strips, not 1: $(cat "$E2E_TMP/out.log")"
grep -q 'gfx/dtiles2.bmp: the file is missing' "$E2E_TMP/out.log" ||
  e2e_fail "the missing strip is not named: $(cat "$E2E_TMP/out.log")"
grep -q 'gfx/dtiles3.bmp: 40 pixels wide' "$E2E_TMP/out.log" ||
  e2e_fail "the short strip is not named: $(cat "$E2E_TMP/out.log")"
[ -z "$(ls "$E2E_GAME_DIR/Data")" ] || e2e_fail "files were saved"
e2e_log "broken strips: $(tr '\n' ' ' <"$E2E_TMP/out.log")"

# No title picture: the window shows the background colour, all of it.
e2e_copy_game "$binary"
rm "$E2E_GAME_DIR/gfx/dtitle.bmp"
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window"
colours=""
for i in $(seq 20); do
  sleep 0.25
  e2e_screenshot "$window" "$E2E_TMP/title.png"
  colours=$(convert "$E2E_TMP/title.png" -format %c histogram:info: | awk '{ print $3 }')
  [ "$colours" = "#2E473B" ] && break
done
[ "$colours" = "#2E473B" ] || e2e_fail "without a title picture the window shows $(echo $colours | head -c 200)"
[ "$(xdotool getwindowname "$window")" = "$E2E_PLAY_TITLE" ] || e2e_fail "the title's wait did not take place"
e2e_log "no title picture: the cleared window, waiting"
echo "PASS: broken strips named with exit code 1 before any screen is played; no title picture shows the cleared window"
