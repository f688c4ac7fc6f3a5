#!/usr/bin/env python3
"""Time from starting a program to its first painted frame on the X display.

Usage: first_frame.py RUNS LABEL X Y COLOURS DIR COMMAND... [-- LABEL X Y COLOURS DIR COMMAND...]

Each program is started RUNS times, the programs taking turns, in DIR. The
clock runs from the start of the process until its window shows one of the
COLOURS (RRGGBB[,RRGGBB...]: whatever its first frame may be) at window
pixel (X, Y); then the window is asked to close (as a window manager does)
and the program is awaited. Prints the median, the
lowest and the highest time of each program, and each median against the
first program's.
"""
import statistics
import subprocess
import sys
import time

from Xlib import X, display, protocol


def parse(argv):
    runs = int(argv[0])
    programs, current = [], []
    for arg in argv[1:] + ["--"]:
        if arg == "--":
            if current:
                label, x, y, colour, folder, *command = current
                colours = {int(c, 16) for c in colour.split(",")}
                programs.append((label, int(x), int(y), colours, folder, command))
            current = []
        else:
            current.append(arg)
    return runs, programs


def new_window(d, root, known, deadline):
    """The first new top-level window of 408 by 488 pixels that is shown.
    (SDL makes and drops small helper windows of its own on the way.)"""
    while time.monotonic() < deadline:
        for child in root.query_tree().children:
            if child.id in known:
                continue
            try:
                viewable = child.get_attributes().map_state == X.IsViewable
                geometry = child.get_geometry()
            except Exception:
                continue  # gone again
            if viewable and (geometry.width, geometry.height) == (408, 488):
                return child
        time.sleep(0.0002)
    return None


def pixel(window, x, y):
    try:
        image = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    except Exception:
        return None
    b, g, r = image.data[0], image.data[1], image.data[2]
    return (r << 16) | (g << 8) | b


def close(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    d.sync()


def one_run(d, program):
    label, x, y, colour, folder, command = program
    root = d.screen().root
    known = {w.id for w in root.query_tree().children}
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = start + 20
    elapsed = None
    window = new_window(d, root, known, deadline)
    while window is not None and time.monotonic() < deadline:
        shown = pixel(window, x, y)
        if shown in colour:
            elapsed = time.monotonic() - start
            break
        if shown is None:
            # Gone: SDL may drop its first window and make another.
            known.add(window.id)
            window = new_window(d, root, known, deadline)
    if window is not None:
        close(d, window)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if elapsed is None:
        wanted = ", ".join(f"{c:06X}" for c in sorted(colour))
        sys.exit(f"first_frame: {label}: no frame showing {wanted} at ({x}, {y})")
    return elapsed * 1000


def main():
    runs, programs = parse(sys.argv[1:])
    d = display.Display()
    d.set_error_handler(lambda *args: None)  # a helper window gone before it was asked about
    times = {p[0]: [] for p in programs}
    for _ in range(runs):
        for program in programs:
            times[program[0]].append(one_run(d, program))
            time.sleep(0.2)
    base = statistics.median(times[programs[0][0]])
    for program in programs:
        t = times[program[0]]
        median = statistics.median(t)
        print(f"{program[0]:<12} first frame median {median:7.1f} ms  (min {min(t):6.1f}, max {max(t):6.1f}; "
              f"{median / base:.2f}x {programs[0][0]})")


if __name__ == "__main__":
    main()
