#!/bin/bash
# How often the real game wakes, and how much of a core it uses, while the
# player does nothing: on the title picture, the select-game screen, the play
# screen and each menu. Runs the game under its own Xvfb (no core fonts),
# drives it with xdotool and counts context switches of all its threads
# (/proc/PID/task/*/status) and their time on a CPU (/proc/PID/task/*/schedstat)
# over a quiet spell on each screen. A wakeup is a voluntary switch: the
# game went to sleep and something woke it (a timer, an event, the X
# server's reply); involuntary switches are the machine taking the CPU away.
# Usage: idle_wakeups.sh [-s SECONDS] LABEL=PATH_TO_GLOAMDECK...
# Prints one line per binary and screen: label, screen, wakeups/s,
# involuntary switches/s, CPU %.
set -euo pipefail
. "$(dirname "$0")/../tests/e2e/lib.sh"

seconds=10
if [ "${1:-}" = -s ]; then
  seconds=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: $0 [-s SECONDS] LABEL=PATH_TO_GLOAMDECK..." >&2; exit 2; }

# Xvfb as a new desktop has it: no core fonts.
e2e_start_xvfb

# Context switches ($2: voluntary or nonvoluntary) and nanoseconds on a CPU,
# summed over the game's threads.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk -v k="^$2_ctxt_switches" '$1 ~ k { n += $2 } END { print n + 0 }'
}
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'
}

# Lets the screen settle, then counts for $seconds.
measure() {
  local label=$1 screen=$2 v0 i0 c0 v1 i1 c1
  sleep 1.5
  v0=$(switches "$E2E_GAME_PID" voluntary)
  i0=$(switches "$E2E_GAME_PID" nonvoluntary)
  c0=$(cpu_ns "$E2E_GAME_PID")
  sleep "$seconds"
  v1=$(switches "$E2E_GAME_PID" voluntary)
  i1=$(switches "$E2E_GAME_PID" nonvoluntary)
  c1=$(cpu_ns "$E2E_GAME_PID")
  awk -v l="$label" -v s="$screen" -v v=$((v1 - v0)) -v i=$((i1 - i0)) -v c=$((c1 - c0)) -v t="$seconds" \
    'BEGIN { printf "%-8s %-14s %8.1f wakeups/s %7.1f involuntary/s %7.3f %% CPU\n", l, s, v / t, i / t,
             100 * c / (t * 1e9) }'
}

# Waits up to 10 s for the window's title to become $2.
titled() {
  e2e_wait_title "$1" 10 "$2" && return 0
  echo "FAIL: no window titled '$2'" >&2
  return 1
}

# Opens a menu with key $2, measures it under name $3, and closes it again.
menu() {
  local window=$1 key=$2 screen=$3 title=$4 label=$5
  e2e_keys "$window" "$key"
  titled "$window" "$title"
  xdotool mousemove --window "$window" 404 4
  measure "$label" "$screen"
  e2e_keys "$window" Escape
  titled "$window" "$E2E_PLAY_TITLE"
}

for spec in "$@"; do
  label=${spec%%=*}
  binary=$(realpath "${spec#*=}")
  E2E_GAME_PID=""
  rm -rf "$E2E_TMP/game"
  e2e_start_game "$binary" >/dev/null
  window=$(e2e_find_window "$E2E_PLAY_TITLE" 20)
  [ -n "$window" ] || { echo "FAIL: $label: no window" >&2; exit 1; }
  # The pointer rests inside the window, where no widget lies.
  xdotool mousemove --window "$window" 404 4
  measure "$label" "title picture"
  e2e_keys "$window" space
  titled "$window" "Select a game"
  opened=$(date +%s%N)
  measure "$label" "select game"
  # Counted again once the cursor has stopped blinking, 10 s after the last
  # key (measure lets the screen settle for another 1.5 s).
  sleep "$(awk -v o="$opened" -v n="$(date +%s%N)" 'BEGIN { s = 10 - (n - o) / 1e9; print (s > 0 ? s : 0) }')"
  measure "$label" "select game, blink stopped"
  # A single scenario (Right, Enter) has no story page before its board.
  e2e_keys "$window" Right Return
  titled "$window" "$E2E_PLAY_TITLE"
  xdotool mousemove --window "$window" 404 4
  measure "$label" "play screen"
  menu "$window" P "preferences" "Preferences" "$label"
  menu "$window" H "help" "Help" "$label"
  menu "$window" S "high scores" "High scores" "$label"
  menu "$window" T "trading" "Train or trade" "$label"
  # The journal (J), in a build that has one.
  e2e_keys "$window" J
  if e2e_wait_title "$window" 3 "Journal"; then
    xdotool mousemove --window "$window" 404 4
    measure "$label" "journal"
    e2e_keys "$window" Escape
    titled "$window" "$E2E_PLAY_TITLE"
  fi
  # The question panel in the window: Q asks, Escape answers No.
  e2e_keys "$window" Q
  measure "$label" "question"
  e2e_keys "$window" Escape
  e2e_close_request "$window"
  e2e_wait_game 10 || echo "FAIL: $label did not end on the close request" >&2
done
