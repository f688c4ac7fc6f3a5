#!/bin/bash
# --version and --help print and end with 0 with no display at all, and an
# option the game does not take is refused on standard error with 2; none
# of them opens a window or writes a file.
# Usage: command_line.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_copy_game "$binary" no-data
home="$E2E_TMP/home"
mkdir "$home"

# $1: the expected exit code; the rest: the arguments. Leaves out.txt and
# err.txt.
run() {
  local want=$1 code
  shift
  (cd "$E2E_GAME_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" \
     timeout 10 "./$E2E_GAME_BINARY" "$@") >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt"
  code=$?
  [ "$code" = "$want" ] || e2e_fail "gloamdeck $* ended with $code, not $want: $(cat "$E2E_TMP/err.txt")"
}

run 0 --version
[ "$(cat "$E2E_TMP/out.txt")" = "gloamdeck ${E2E_PLAY_TITLE#Gloamdeck }" ] || e2e_fail "--version printed: $(cat "$E2E_TMP/out.txt")"
[ ! -s "$E2E_TMP/err.txt" ] || e2e_fail "--version wrote to standard error: $(cat "$E2E_TMP/err.txt")"
run 0 --help
head -n 1 "$E2E_TMP/out.txt" | grep -qx 'Usage: gloamdeck \[OPTION\]' || e2e_fail "--help printed: $(cat "$E2E_TMP/out.txt")"
[ ! -s "$E2E_TMP/err.txt" ] || e2e_fail "--help wrote to standard error"
run 2 --fullscreen
[ ! -s "$E2E_TMP/out.txt" ] || e2e_fail "a refused option printed on standard output"
grep -qx "gloamdeck: unknown option '--fullscreen'" "$E2E_TMP/err.txt" || e2e_fail "the refusal says: $(cat "$E2E_TMP/err.txt")"
run 2 saved.dat
[ -z "$(ls -A "$home")" ] && [ ! -e "$E2E_GAME_DIR/Data" ] || e2e_fail "the command line wrote files"
e2e_log "--version, --help: 0; --fullscreen, saved.dat: 2; nothing written, no display"
echo "PASS"
