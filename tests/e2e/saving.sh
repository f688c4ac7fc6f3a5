#!/bin/bash
# The saved files' folder, as a player meets it. A second copy started on
# the same folder says that the game is already running, in a window of its
# own with OK and on standard error, exits with 1 and changes nothing. A
# save that cannot be written is said in the window, as a notice with OK,
# and on standard error, and the game exits with 1; after the window's close
# request too, where the notice waits (a desktop player never sees standard
# error) until OK or a second close request.
# Usage: saving.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require import convert

e2e_open_game "$binary"
e2e_to_play_screen "$window"

# A second copy, from the same folder, while the first runs.
before=$(ls -la "$E2E_GAME_DIR/Data")
e2e_refused_copy "$E2E_GAME_DIR" "$E2E_TMP/second.log"
[ "$refused_code" = 1 ] || e2e_fail "the second copy ended with $refused_code, not 1"
grep -q "already running" "$E2E_TMP/second.log" || e2e_fail "the second copy did not say why: $(cat "$E2E_TMP/second.log")"
[ "$(ls -la "$E2E_GAME_DIR/Data")" = "$before" ] || e2e_fail "the second copy changed the Data folder"
e2e_game_running || e2e_fail "the first copy ended"
e2e_log "a second copy: refused, exit 1, nothing changed"

# The Data folder becomes a file: the save at exit cannot be written.
block_data() {
  rm -rf "$E2E_GAME_DIR/Data"
  echo blocked >"$E2E_GAME_DIR/Data"
}
block_data
e2e_keys "$window" Q
e2e_wait_question "$window" || e2e_fail "no question after Q"
e2e_keys "$window" Return
sleep 0.5
e2e_wait_question "$window" || e2e_fail "no notice after the failed save"
cp "$E2E_TMP/panel.png" "$E2E_TMP/notice.png"
e2e_game_running || e2e_fail "the game ended without waiting on its notice"
e2e_keys "$window" Return
e2e_wait_game 10 || e2e_fail "the game still runs after OK"
[ "$E2E_GAME_CODE" = 1 ] || e2e_fail "a failed save ended with exit code $E2E_GAME_CODE, not 1"
grep -q "could not be saved" "$E2E_TMP/game.log" || e2e_fail "nothing said on standard error"
e2e_log "a failed save after Q: the notice, exit 1"

# Again, ended by the window's close request.
rm -f "$E2E_GAME_DIR/Data"
: >"$E2E_TMP/game.log"
e2e_run_game
e2e_await_window "$E2E_PLAY_TITLE" "no game window on the second start"
e2e_to_play_screen "$window"
block_data
e2e_close_request "$window"
if ! e2e_wait_question "$window"; then
  e2e_wait_game 1 && e2e_fail "the game ended with $E2E_GAME_CODE without waiting on its notice"
  e2e_fail "no notice after the failed save on the close request"
fi
cp "$E2E_TMP/panel.png" "$E2E_TMP/notice_on_close.png"
sleep 1
e2e_game_running || e2e_fail "the game ended without waiting on its notice"
e2e_close_request "$window"
e2e_wait_game 10 || e2e_fail "the game still runs after the second close request"
[ "$E2E_GAME_CODE" = 1 ] || e2e_fail "a failed save ended with exit code $E2E_GAME_CODE, not 1"
grep -q "could not be saved" "$E2E_TMP/game.log" || e2e_fail "nothing said on standard error"
echo "PASS: a second copy refused; a failed save said in the window and on stderr, exit 1, after Q and after a close request"
