#!/usr/bin/env bash
# The layers point one way: each folder includes only the folders its row
# of ARCHITECTURE.md's table allows, and no folders include each other in a
# circle; only platform/sdl includes an SDL header, and only platform/web an
# Emscripten one. The start-up benchmark's yardstick, a bare SDL2 program
# that is no part of the game, and the SDL backend's own tests (tests/sdl/)
# are the exceptions.
# Prints every include that breaks a rule.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/src"
status=0

# Prints the includes found in a folder that break its rule, if any.
report() {  # folder, the offending grep lines
  [ -n "$2" ] || return 0
  echo "$1/ includes what it must not:"
  echo "$2" | sed "s|$src/||"
  status=1
}

# Every include of one of the game's folders must name a folder that the
# including folder's row of the table allows (its own folder always).
allow() {  # folder, the other folders it may include
  local allowed
  allowed=$(echo "$1 $2" | tr ' ' '|')
  report "$1" "$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"[a-z_]+/" "$src/$1" |
                 grep -vE "include[[:space:]]*\"($allowed)/")"
}

# The scenarios are built on the rules, never the other way: the rules reach
# no scenario, campaign or statistic.
allow rules ""
allow scenarios "rules"
allow autoplayer "rules scenarios"
allow save "rules scenarios"
allow view "platform rules"
allow ui "view platform rules"
allow play "rules scenarios autoplayer save view ui screens platform"
allow screens "view ui rules scenarios save platform"
allow platform ""

# No circle between folders, however long: each include of another folder
# is an edge, and no folder may reach itself along them.
edges=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$src" |
        sed -nE "s|^$src/([a-z_]+)/[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/.*|\1 \2|p" |
        awk '$1 != $2' | sort -u)
circles=$(echo "$edges" | awk '
  NF == 2 { reach[$1, $2] = 1; next_hop[$1, $2] = $2; node[$1]; node[$2] }
  END {
    for (k in node) for (i in node) if ((i, k) in reach) for (j in node)
      if ((k, j) in reach && !((i, j) in reach)) { reach[i, j] = 1; next_hop[i, j] = next_hop[i, k] }
    for (i in node) if ((i, i) in reach) {
      path = i; at = next_hop[i, i]
      for (steps = 0; at != i && steps < 100; ++steps) { path = path " -> " at; at = next_hop[at, i] }
      print path " -> " i
    }
  }' | sort)
if [ -n "$circles" ]; then
  echo "folders that include each other in a circle:"
  echo "$circles"
  status=1
fi

sdl=$(grep -rnE --exclude-dir=node_modules '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$src" "$root/tools" "$root/tests" "$root/bench" |
      grep -v -e "^$src/platform/sdl/" -e "^$root/bench/bare_window.cpp:" -e "^$root/tests/sdl/" || true)
if [ -n "$sdl" ]; then
  echo "SDL headers outside platform/sdl:"
  echo "$sdl"
  status=1
fi
web=$(grep -rnE --exclude-dir=node_modules '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]emscripten' "$src" "$root/tools" "$root/tests" "$root/bench" |
      grep -v -e "^$src/platform/web/" || true)
if [ -n "$web" ]; then
  echo "Emscripten headers outside platform/web:"
  echo "$web"
  status=1
fi
[ "$status" -eq 0 ] && echo "layers hold"
exit "$status"
