#!/usr/bin/env bash
# The layers point one way (ARCHITECTURE.md): the rules, scenarios,
# autoplayer and saved files include nothing of play/, screens/, view/ or
# platform/; view/ nothing of play/ or screens/; screens/ of play/ only
# the mouse dispatcher, the message log and the main loop; and only platform/sdl (and
# the canvas, for its surfaces and BMP loading) includes an SDL header. The
# start-up benchmark's yardstick, a bare SDL2 program that is no part of the
# game, is the one exception.
# Prints every include that breaks a rule.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/src"
status=0

forbid() {  # folder, pattern of included paths it must not use
  local folder="$1" pattern="$2" found
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$src/$folder" || true)
  if [ -n "$found" ]; then
    echo "$folder/ includes what it must not:"
    echo "$found" | sed "s|$src/||"
    status=1
  fi
}

for folder in rules scenarios autoplayer save; do
  forbid "$folder" "play/|screens/|view/|platform/"
done
forbid view "play/|screens/"
# The menus draw with view/; of play/ they use only the mouse dispatcher,
# the message log and the main loop's start of a game and exit.
menus=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"play/' "$src/screens" |
        grep -vE '"play/(mouse|messages|main_loop)\.h"' || true)
if [ -n "$menus" ]; then
  echo "screens/ includes what it must not:"
  echo "$menus" | sed "s|$src/||"
  status=1
fi

sdl=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$src" "$root/tools" "$root/tests" "$root/bench" |
      grep -v -e "^$src/platform/sdl/" -e "^$src/platform/canvas.cpp:" -e "^$root/bench/bare_window.cpp:" || true)
if [ -n "$sdl" ]; then
  echo "SDL headers outside platform/sdl and the canvas:"
  echo "$sdl"
  status=1
fi
[ "$status" -eq 0 ] && echo "layers hold"
exit "$status"
