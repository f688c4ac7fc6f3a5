#!/bin/bash
# The title picture is the first and only picture the window is given while
# the player does nothing: no cleared window before it, and no second copy
# of it for the window's first exposure. The X server's DAMAGE extension
# reports every drawing into the window; at 1x and at 2x there must be
# exactly one, the window must then show the title picture, and the game
# must end with code 0 on the close request.
# Usage: title_frame.sh PATH_TO_GLOAMDECK
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
e2e_require convert
python=$(e2e_python) || exit 1

# Starts the game in its copied folder at scale $1, with the expected
# picture in $2 (raw RGB bytes), and prints: the number of drawings until two
# seconds passed without one, whether the window then showed the picture,
# and the game's exit code after the close request.
watch_title() {
  "$python" - "$1" "$2" "$E2E_GAME_DIR" "./$E2E_GAME_BINARY" <<'PY'
import select, subprocess, sys, time
from Xlib import X, display, protocol
from Xlib.ext import damage
scale, picture, folder, command = int(sys.argv[1]), open(sys.argv[2], "rb").read(), sys.argv[3], sys.argv[4]
width, height = 408 * scale, 488 * scale
d = display.Display()
d.damage_query_version()
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
d.sync()
game = subprocess.Popen([command], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    window, drawings, last = None, 0, time.monotonic()
    deadline = last + 20
    while time.monotonic() < deadline and (window is None or time.monotonic() - last < 2):
        if not d.pending_events():
            select.select([d.fileno()], [], [], 0.1)
        while d.pending_events():
            event = d.next_event()
            if event.type == X.CreateNotify and (event.width, event.height) == (width, height):
                window, drawings, last = event.window, 0, time.monotonic()
                window.damage_create(damage.DamageReportRawRectangles)
            elif event.type == d.extension_event.DamageNotify and window is not None \
                    and event.drawable.id == window.id:
                drawings, last = drawings + 1, time.monotonic()
    if window is None:
        print("no-window no-picture none")
        sys.exit(0)
    data = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    shown = bytearray(width * height * 3)
    shown[0::3], shown[1::3], shown[2::3] = data[2::4], data[1::4], data[0::4]
    delete = d.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocol.event.ClientMessage(window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
                                                   data=(32, [delete, X.CurrentTime, 0, 0, 0])),
                      event_mask=X.NoEventMask)
    d.sync()
    code = game.wait(timeout=10)
    print(drawings, "picture" if bytes(shown) == picture else "other-picture", code)
finally:
    if game.poll() is None:
        game.kill()
PY
}

for spec in 1024x768:1 1000x1000:2; do
  screen=${spec%:*}
  scale=${spec#*:}
  e2e_start_xvfb "$screen"
  e2e_copy_game "$binary"
  convert "$E2E_GAME_DIR/gfx/dtitle.bmp" -scale "$((100 * scale))%" -depth 8 "rgb:$E2E_TMP/title.rgb"
  read -r drawings shown code < <(watch_title "$scale" "$E2E_TMP/title.rgb")
  [ "$drawings" = 1 ] || e2e_fail "at ${scale}x the window was drawn $drawings times before the player did anything, not once"
  [ "$shown" = picture ] || e2e_fail "at ${scale}x the window does not show the title picture"
  [ "$code" = 0 ] || e2e_fail "at ${scale}x the game ended with $code on the close request"
  e2e_log "${scale}x: one drawing, the title picture"
  kill "$E2E_XVFB_PID"
  wait "$E2E_XVFB_PID" 2>/dev/null
  E2E_XVFB_PID=""
done
echo "PASS: the title picture is the window's one drawing, at 1x and at 2x"
