# Helpers for driving the real game under Xvfb. Source this file, then call
# e2e_start_xvfb (or e2e_open_game); everything started here is stopped
# again on exit.

# The play screen's window title: the game's name and the version, read
# from project() in CMakeLists.txt, the one place it is written.
E2E_PLAY_TITLE="Gloamdeck $(sed -n 's/^project(gloamdeck VERSION \([0-9.]*\) .*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")"
E2E_TMP=""
E2E_XVFB_PID=""
E2E_GAME_PID=""
E2E_GAME_DIR=""

e2e_log() { echo "[e2e] $*"; }

e2e_cleanup() {
  if [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    kill "$E2E_GAME_PID" 2>/dev/null
    sleep 0.2
    kill -9 "$E2E_GAME_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  if [ -n "$E2E_TMP" ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_TMP"
  fi
}
trap e2e_cleanup EXIT

# The work folder for this run: the copied game, Xvfb's display number.
e2e_make_tmp() {
  [ -n "$E2E_TMP" ] || E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/gloamdeck_e2e.XXXXXX")
}

e2e_require() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed"
      exit 1
    fi
  done
}

# Starts Xvfb on a display nobody uses (the server picks it and tells us
# through -displayfd) and exports DISPLAY. $1: the screen's size (default
# 1024x768, where the game opens at 1x). The server has no core fonts
# (-fp built-ins), as on a new desktop: the game must need none.
e2e_start_xvfb() {
  e2e_require Xvfb xdotool
  e2e_make_tmp
  local numberFile="$E2E_TMP/display" i
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -fp built-ins 3>"$numberFile" 2>"$E2E_TMP/xvfb.log" &
  E2E_XVFB_PID=$!
  for i in $(seq 100); do
    if grep -q '^[0-9][0-9]*$' "$numberFile" 2>/dev/null; then
      export DISPLAY=":$(cat "$numberFile")"
      if xdotool getmouselocation >/dev/null 2>&1; then
        e2e_log "Xvfb ready on $DISPLAY"
        return 0
      fi
    fi
    if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "FAIL: Xvfb did not start"
  cat "$E2E_TMP/xvfb.log"
  exit 1
}

# Copies the binary and its gfx/ into a fresh folder, with an empty Data/
# (so no saved files exist) unless $2 is "no-data". Sets E2E_GAME_DIR.
e2e_copy_game() {
  local binary=$1
  e2e_make_tmp
  if [ ! -x "$binary" ]; then
    echo "FAIL: no game binary at '$binary'"
    exit 1
  fi
  E2E_GAME_DIR="$E2E_TMP/game"
  E2E_GAME_BINARY=$(basename "$binary")
  rm -rf "$E2E_GAME_DIR"
  mkdir -p "$E2E_GAME_DIR"
  [ "${2:-}" = no-data ] || mkdir "$E2E_GAME_DIR/Data"
  cp "$binary" "$E2E_GAME_DIR/"
  if [ -d "$(dirname "$binary")/gfx" ]; then
    cp -r "$(dirname "$binary")/gfx" "$E2E_GAME_DIR/"
  fi
  # In a sanitizer build, D-Bus (which SDL opens for input methods) keeps a
  # buffer to the end by design; that is not the game's leak.
  printf 'leak:libdbus-1.so\n' >"$E2E_TMP/lsan.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_TMP/lsan.supp:print_suppressions=0"
}

# Starts the copied game (again) in its folder, on whatever files it holds,
# its output added to game.log. Sets E2E_GAME_PID.
e2e_run_game() {
  (cd "$E2E_GAME_DIR" && exec "./$E2E_GAME_BINARY") >>"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
  e2e_log "game started, pid $E2E_GAME_PID, in $E2E_GAME_DIR"
}

# A fresh copy with no saved files, started.
e2e_start_game() {
  e2e_copy_game "$1"
  e2e_run_game
}

# The opening of most runs: Xvfb with a screen of $2 (as e2e_start_xvfb),
# a fresh copy of game $1 started on it, and window set to its window.
e2e_open_game() {
  e2e_start_xvfb "${2:-}"
  e2e_start_game "$1"
  e2e_await_window "$E2E_PLAY_TITLE" "no game window"
}

# Prints the id of the first window whose title is exactly $1, waiting up
# to $2 seconds (default 20). Prints nothing when none shows.
e2e_find_window() {
  local title=$1 seconds=${2:-20} pattern
  pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
  timeout "$seconds" xdotool search --sync --name "$pattern" 2>/dev/null | head -n 1
}

# Waits for window $1 to show the BMP picture $2 from its top left, looking
# $3 times half a second apart; differ holds the pixels that differed last.
e2e_wait_picture() {
  local size i
  size=$(identify -format '%wx%h' "$2")
  for i in $(seq "$3"); do
    e2e_screenshot "$1" "$E2E_TMP/shown.png"
    convert "$E2E_TMP/shown.png" -crop "$size+0+0" +repage "$E2E_TMP/shown_area.png"
    differ=$(compare -metric AE "$2" "$E2E_TMP/shown_area.png" null: 2>&1)
    [ "$differ" = 0 ] && return 0
    sleep 0.5
  done
  return 1
}

# Sets window to the first window titled $1, waiting up to $3 seconds
# (default 20); fails with the message $2 when none shows.
e2e_await_window() {
  window=$(e2e_find_window "$1" "${3:-20}")
  [ -n "$window" ] || e2e_fail "$2"
}

# Waits up to $2 seconds for window $1 to be titled $3; fails at once when
# the game has ended.
e2e_wait_title() {
  local i
  for i in $(seq $(($2 * 10))); do
    [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$3" ] && return 0
    e2e_game_running || return 1
    sleep 0.1
  done
  return 1
}

# Sends key $2 once a second until window $1 is titled $3 (a key sent while
# a screen is still being drawn may go to the one before).
e2e_key_until_title() {
  local i
  for i in $(seq 20); do
    e2e_keys "$1" "$2"
    e2e_wait_title "$1" 1 "$3" && return 0
  done
  return 1
}

# From the title picture of a game with no saved files to the play screen
# of window $1: the select-game screen, where Return starts the Intro
# campaign, whose story page a space ends.
e2e_to_play_screen() {
  e2e_key_until_title "$1" space "Select a game" || e2e_fail "no select-game screen"
  e2e_keys "$1" Return
  e2e_key_until_title "$1" space "$E2E_PLAY_TITLE" || e2e_fail "no play screen"
  e2e_log "play screen"
}

# Waits up to 5 s for window $1 to be $2 (WIDTHxHEIGHT); fails naming $3.
e2e_expect_size() {
  local size i
  for i in $(seq 50); do
    size=$(e2e_window_size "$1")
    [ "$size" = "$2" ] && return 0
    sleep 0.1
  done
  e2e_fail "the window is $size, not $2 ($3)"
}

# A click as a player makes it: the pointer comes to rest before the button
# goes down, so the game sees it hover there first.
e2e_player_click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# A little-endian 32-bit signed number at byte $2 of file $1.
e2e_int_at() {
  od -An -t d4 -j "$2" -N 4 --endian=little "$1" | tr -d ' '
}

# Fails unless folder $1 holds the saved files of a first start left at the
# select-game screen.
e2e_expect_first_save() {
  [ "$(stat -c %s "$1/DGDP.dat" 2>/dev/null)" = 484 ] || e2e_fail "no 484-byte DGDP.dat in $1"
  [ "$(stat -c %s "$1/DGDG.dat" 2>/dev/null)" = 52 ] || e2e_fail "no 52-byte DGDG.dat in $1"
  [ "$(e2e_int_at "$1/DGDG.dat" 4)" = 1 ] || e2e_fail "the saved settings in $1 do not say the select-game screen"
}

# "WIDTHxHEIGHT" of a window.
e2e_window_size() {
  xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: *//p'
}

e2e_python() {
  local python
  for python in /usr/bin/python3 python3; do
    if "$python" -c 'import Xlib' 2>/dev/null; then
      echo "$python"
      return 0
    fi
  done
  echo "FAIL: python3-xlib is not installed" >&2
  return 1
}

# What a window manager sends when the player closes the window: a
# WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. (xdotool
# windowclose would destroy the window instead.)
e2e_close_request() {
  local python
  python=$(e2e_python) || exit 1
  "$python" - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object('window', int(sys.argv[1]))
protocols = d.intern_atom('WM_PROTOCOLS')
delete = d.intern_atom('WM_DELETE_WINDOW')
message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
# A round trip, so the server has taken the message before we hang up: a
# request still unread when the connection closes can be dropped with it.
d.sync()
d.close()
PY
}

# Ends the game by the close request and checks it ended with code 0. A
# close request is a key to the waits too; ask again should one be taken for
# something else.
e2e_close_and_wait() {
  local attempt
  for attempt in 1 2 3; do
    e2e_log "close request $attempt"
    e2e_close_request "$1"
    e2e_wait_game 10 && break
  done
  [ -z "$E2E_GAME_PID" ] || e2e_fail "the game did not end on the close request"
  [ "$E2E_GAME_CODE" = 0 ] || e2e_fail "the game ended with exit code $E2E_GAME_CODE"
}

# A left click at window coordinates.
e2e_click() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mouseup 1
}

# Gives the window the keyboard, then presses keys (xdotool key names:
# Return, Escape, plus, q, Up, ...).
e2e_keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 "$@"
}

e2e_screenshot() {
  e2e_require import
  import -window "$1" "$2"
}

# The colour of one pixel of an image, as RRGGBB.
e2e_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# Fails unless every point "X Y" given after image $1 shows the background
# colour, as the margins around a scaled picture do.
e2e_expect_margins() {
  local shot=$1 point colour
  shift
  for point in "$@"; do
    colour=$(e2e_pixel "$shot" "${point% *}" "${point#* }")
    [ "$colour" = 2E473B ] || e2e_fail "the margin at ($point) is $colour, not the background 2E473B"
  done
}

# Waits up to 10 seconds for the game's question panel in window $1: its
# slate frame at (56, 176), black inside, and its title written in yellow.
# The last screenshot is left in $E2E_TMP/panel.png. Fails at once when the
# game (or the process $2) has ended (a screenshot of a window gone can hang).
e2e_wait_question() {
  local shot="$E2E_TMP/panel.png" pid=${2:-$E2E_GAME_PID} i
  for i in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || return 1
    e2e_screenshot "$1" "$shot"
    if [ "$(e2e_pixel "$shot" 56 176)" = 708090 ] && [ "$(e2e_pixel "$shot" 57 177)" = 000000 ] &&
       convert "$shot" -crop 56x8+68+184 +repage -format %c histogram:info: | grep -qi 'FFFF00'; then
      return 0
    fi
    sleep 0.25
  done
  return 1
}

# True while the game runs.
e2e_game_running() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null
}

# Waits up to $1 seconds (fractions allowed) for the game to end. Returns 0
# when it ended, and sets E2E_GAME_CODE to its exit code.
e2e_wait_game() {
  local tenths
  [ -n "$E2E_GAME_PID" ] || return 0  # already ended and collected
  tenths=$(awk -v s="$1" 'BEGIN { printf "%d", s * 10 }')
  while [ "$tenths" -gt 0 ]; do
    if ! e2e_game_running; then
      wait "$E2E_GAME_PID"
      E2E_GAME_CODE=$?
      E2E_GAME_PID=""
      return 0
    fi
    sleep 0.1
    tenths=$((tenths - 1))
  done
  return 1
}

e2e_fail() {
  echo "FAIL: $*"
  if [ -n "$E2E_TMP" ] && [ -s "$E2E_TMP/game.log" ]; then
    echo "--- game output ---"
    tail -n 40 "$E2E_TMP/game.log"
  fi
  exit 1
}

# Fails unless the Data folder $1 holds the saved files whole, each a plain
# file of its own (no link, no second name), and nothing a save leaves on its
# way: no temporary, no commit marker. The scale file is looked at when
# there is one.
e2e_expect_saved_whole() {
  local data=$1 entry name size got leftovers
  for entry in DGDP.dat:484 DGDG.dat:52 DGDS.dat:288 scale.dat:4; do
    name=${entry%%:*}
    size=${entry##*:}
    [ "$name" = scale.dat ] && [ ! -e "$data/$name" ] && [ ! -L "$data/$name" ] && continue
    [ -f "$data/$name" ] && [ ! -L "$data/$name" ] || e2e_fail "Data/$name is not a plain file: $(ls -l "$data/$name" 2>&1)"
    [ "$(stat -c %h "$data/$name")" = 1 ] || e2e_fail "Data/$name has another name besides"
    got=$(stat -c %s "$data/$name")
    [ "$got" = "$size" ] || e2e_fail "Data/$name is $got bytes, not $size"
  done
  leftovers=$(ls -A "$data" | grep -E '\.(new|commit)$')
  [ -z "$leftovers" ] || e2e_fail "the save left behind: $leftovers"
}

# Starts another copy of the game in folder $1 while the first runs, its
# output in file $2, and answers its refusal: the notice in a window of its
# own (left in $E2E_TMP/refusal.png), closed with Return. Sets refused_code
# to the copy's exit code.
e2e_refused_copy() {
  local folder=$1 log=$2 pid copy i
  (cd "$folder" && exec "./$E2E_GAME_BINARY") >"$log" 2>&1 &
  pid=$!
  copy=""
  for i in $(seq 100); do
    copy=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$copy" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$copy" ]; then
    kill "$pid" 2>/dev/null
    refused_code=0
    wait "$pid" || refused_code=$?
    e2e_fail "the second copy showed no window (it ended with $refused_code: $(cat "$log"))"
  fi
  if ! e2e_wait_question "$copy" "$pid"; then
    kill "$pid" 2>/dev/null
    e2e_fail "the second copy's window shows no notice"
  fi
  cp "$E2E_TMP/panel.png" "$E2E_TMP/refusal.png"
  for i in 1 2 3; do
    kill -0 "$pid" 2>/dev/null || break
    e2e_keys "$copy" Return 2>/dev/null
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    e2e_fail "the second copy did not end on Return"
  fi
  refused_code=0
  wait "$pid" || refused_code=$?
}

# Writes to $3 (a PGM) the letters of text $1 as the game's own 8x8 font
# draws them at scale $2: white on black, 8 pixels a character.
e2e_text_picture() {
  python3 - "$1" "$2" "$3" "$(dirname "${BASH_SOURCE[0]}")/../../src/platform/font8x8.cpp" <<'PY'
import re, sys
text, scale, out, font = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
rows = [[int(v, 16) for v in re.findall(r'0x([0-9A-Fa-f]{2})', line)]
        for line in open(font) if re.match(r'\s*\{0x', line)]
width, height = 8 * len(text) * scale, 8 * scale
pixels = bytearray(width * height)
for i, ch in enumerate(text):
    glyph = rows[ord(ch) - 32]
    for y in range(8 * scale):
        for x in range(8 * scale):
            if glyph[y // scale] & (0x80 >> (x // scale)):
                pixels[y * width + i * 8 * scale + x] = 255
with open(out, 'wb') as f:
    f.write(b'P5 %d %d 255\n' % (width, height))
    f.write(pixels)
PY
}
