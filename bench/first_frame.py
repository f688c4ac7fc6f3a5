#!/usr/bin/env python3
"""Time from starting a program to its finished first picture on the X display.

Usage: first_frame.py RUNS SCALE LABEL DIR COMMAND... [-- LABEL DIR COMMAND...]

Each program is started RUNS times, the programs taking turns, in DIR, and
is expected to open a window of 408 by 488 pixels times SCALE. The clock
runs from the start of the process until its window's pixels are those it
shows once it has settled (no change for a second): a cleared window or a
half-drawn one shown first does not count, and neither does the same
picture sent again. Then the window is asked to close (as a window manager
does) and the program is awaited. Prints the median, the lowest and the
highest time of each program, each median against the first program's, and
how many times the window's pixels were drawn to until it settled.

How: the X server's DAMAGE extension reports, with the server's time, every
drawing into the window; after each burst of drawing the window is read
back whole. A read-back is a request on the same connection, so the reports
that came before it (by sequence number) are the drawing it shows. The
finished picture's time is that of the last drawing the first read-back
equal to the settled picture shows: never earlier than the truth.
"""
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, Xatom, display, protocol
from Xlib.ext import damage

SETTLED_S = 1.0    # no drawing for this long: the picture is the settled one
QUIET_S = 0.002    # a burst of drawing has ended: read the window back
DEADLINE_S = 20.0


def parse(argv):
    runs, scale = int(argv[0]), int(argv[1])
    programs, current = [], []
    for arg in argv[2:] + ["--"]:
        if arg == "--":
            if current:
                label, folder, *command = current
                programs.append((label, folder, command))
            current = []
        else:
            current.append(arg)
    return runs, scale, programs


def before(serial, request):
    """Whether an event stamped with `serial` came before the request
    numbered `request` was carried out (both 16-bit, wrapping)."""
    return 0 < (request - serial) % 65536 < 32768


class Watcher:
    def __init__(self, scale):
        self.d = display.Display()
        self.d.set_error_handler(lambda *args: None)  # a helper window gone before it was asked about
        if not self.d.has_extension("DAMAGE"):
            sys.exit("first_frame: the X server has no DAMAGE extension")
        self.d.damage_query_version()
        self.size = (408 * scale, 488 * scale)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # A window of our own, never shown, whose property changes tell the
        # server's time.
        self.clock = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.clock_atom = self.d.intern_atom("FIRST_FRAME_CLOCK")
        self.d.sync()

    def next_events(self, timeout):
        """The events that come within `timeout` seconds (none on time-out)."""
        if not self.d.pending_events():
            readable, _, _ = select.select([self.d.fileno()], [], [], max(0.0, timeout))
            if not readable:
                return []
        events = []
        while self.d.pending_events():
            events.append(self.d.next_event())
        return events

    def server_offset_ms(self):
        """The server's millisecond clock minus ours, halfway through a round trip."""
        self.d.sync()
        self.next_events(0)  # whatever was left over
        sent = time.monotonic()
        self.clock.change_property(self.clock_atom, Xatom.STRING, 8, b"t")
        self.d.flush()
        while True:
            for event in self.next_events(1.0):
                if event.type == X.PropertyNotify and event.window.id == self.clock.id:
                    got = time.monotonic()
                    return event.time - (sent + got) / 2 * 1000
            if time.monotonic() - sent > 5:
                sys.exit("first_frame: the X server does not tell its time")

    def read_back(self, window):
        serial = self.d.display.request_serial  # the number the next request gets
        try:
            image = window.get_image(0, 0, self.size[0], self.size[1], X.ZPixmap, 0xFFFFFFFF)
        except Exception:
            return serial, None
        return serial, image.data

    def one_run(self, program):
        label, folder, command = program
        offset = self.server_offset_ms()
        start_ms = time.monotonic() * 1000
        process = subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + DEADLINE_S
        window = None
        drawings = []    # (server ms, sequence number), one per drawing into the window
        read_backs = []  # (request number, pixels)
        last_drawing = None  # when the last drawing was heard of, our clock
        unread = False       # drawing since the last read-back
        while time.monotonic() < deadline:
            now = time.monotonic()
            if unread and now - last_drawing >= QUIET_S:
                serial, pixels = self.read_back(window)
                if pixels is not None:
                    read_backs.append((serial, pixels))
                unread = False
                continue
            if last_drawing is not None and not unread and now - last_drawing >= SETTLED_S:
                break
            wait = QUIET_S if unread else (SETTLED_S if last_drawing is not None else 0.05)
            for event in self.next_events(wait):
                if event.type == X.CreateNotify and (event.width, event.height) == self.size:
                    # SDL may drop a window and make another: follow the newest.
                    window = event.window
                    window.damage_create(damage.DamageReportRawRectangles)
                    drawings, read_backs, last_drawing, unread = [], [], None, False
                elif event.type == self.d.extension_event.DamageNotify and window is not None \
                        and event.drawable.id == window.id:
                    drawings.append((event.timestamp, event.sequence_number))
                    last_drawing = time.monotonic()
                    unread = True
        if window is not None:
            close(self.d, window)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        if not read_backs or unread:
            sys.exit(f"first_frame: {label}: no settled picture in a {self.size[0]}x{self.size[1]} window")
        settled = read_backs[-1][1]
        first = len(read_backs) - 1
        while first > 0 and read_backs[first - 1][1] == settled:
            first -= 1
        shown = [ms for ms, serial in drawings if before(serial, read_backs[first][0])]
        return shown[-1] - offset - start_ms, len(drawings)


def close(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    d.sync()


def main():
    runs, scale, programs = parse(sys.argv[1:])
    watcher = Watcher(scale)
    times = {p[0]: [] for p in programs}
    drawings = {p[0]: [] for p in programs}
    for _ in range(runs):
        for program in programs:
            elapsed, drawn = watcher.one_run(program)
            times[program[0]].append(elapsed)
            drawings[program[0]].append(drawn)
            time.sleep(0.2)
    base = statistics.median(times[programs[0][0]])
    for program in programs:
        t = times[program[0]]
        median = statistics.median(t)
        print(f"{program[0]:<12} {scale}x finished picture median {median:7.1f} ms  (min {min(t):6.1f}, "
              f"max {max(t):6.1f}; {median / base:.2f}x {programs[0][0]}; "
              f"drawn {statistics.median(drawings[program[0]]):.0f} times)")


if __name__ == "__main__":
    main()
