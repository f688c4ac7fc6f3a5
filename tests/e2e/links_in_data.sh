#!/bin/bash
# Links planted in Data/ while the game runs, at every name its save writes
# (each file's temporary NAME.new and the commit marker DGDP.dat.commit) and
# pointing out of it: the save at exit removes them and makes its files
# anew, so what they point to stays as it was (a link to nothing stays
# pointing at nothing), and the game is saved as plain files of its own.
# Symbolic links, dangling ones, then hard links.
# Usage: links_in_data.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require stat diff

e2e_start_xvfb
outside="$E2E_TMP/outside"
names="DGDP.dat.new DGDG.dat.new DGDS.dat.new scale.dat.new DGDP.dat.commit"

for kind in symbolic dangling hard; do
  e2e_copy_game "$binary"
  e2e_run_game
  e2e_await_window "$E2E_PLAY_TITLE" "no game window"
  # A scale chosen by the player: the scale file is saved too.
  e2e_keys "$window" ctrl+0
  e2e_to_play_screen "$window"

  # Planted after the start, which clears those names.
  rm -rf "$outside" "$E2E_TMP/outside_before"
  mkdir "$outside"
  for name in $names; do
    printf "the player's own %s\n" "$name" >"$outside/$name"
    case $kind in
      symbolic) ln -s "$outside/$name" "$E2E_GAME_DIR/Data/$name" ;;
      dangling) ln -s "$outside/$name.missing" "$E2E_GAME_DIR/Data/$name" ;;
      hard) ln "$outside/$name" "$E2E_GAME_DIR/Data/$name" ;;
    esac
  done
  cp -a "$outside" "$E2E_TMP/outside_before"

  e2e_close_and_wait "$window"
  diff -r "$E2E_TMP/outside_before" "$outside" >"$E2E_TMP/outside.diff" ||
    e2e_fail "the save wrote through a $kind link: $(cat "$E2E_TMP/outside.diff")"
  [ -f "$E2E_GAME_DIR/Data/scale.dat" ] || e2e_fail "no scale file saved"
  e2e_expect_saved_whole "$E2E_GAME_DIR/Data"
  [ "$(e2e_int_at "$E2E_GAME_DIR/Data/DGDG.dat" 4)" = 2 ] || e2e_fail "the settings saved are not those of the play screen"
  e2e_log "$kind links: nothing outside Data/ changed, the files saved plain"
done
echo "PASS: symbolic, dangling and hard links at the save's names were removed, never written through"
