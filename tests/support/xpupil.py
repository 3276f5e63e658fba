"""A pupil at an X server: keys and text as the keyboard sends them (through XTEST to the window that
has the focus), clicks and drags as the mouse makes them, the desk it sits at (a window manager, a
keyboard layout), and the prime factors the pupil writes into a workspace row. Also what the server
knows of a program's windows: which are shown, and whether the program still answers."""

import os
import subprocess
import time

# Between two keys, as a quick pupil types.
KEY_DELAY_MS = "50"


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", KEY_DELAY_MS, *keys], check=True, capture_output=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", KEY_DELAY_MS, text], check=True, capture_output=True)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, capture_output=True)


def drag(start, end, steps=5):
    """Holds the left button from start to end, the mouse moving in a few steps."""
    moves = []
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        moves += ["mousemove", str(x), str(y), "sleep", "0.02"]
    subprocess.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1", *moves,
                    "mouseup", "1"], check=True, capture_output=True)


def start_window_manager(directory, timeout=15):
    """Starts openbox and waits until it manages the screen; directory holds its sign of readiness."""
    ready = os.path.join(directory, "ready")
    wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready])
    end = time.monotonic() + timeout
    while not os.path.exists(ready):
        assert time.monotonic() < end, "openbox did not start"
        time.sleep(0.05)
    return wm


def use_keyboard_layout(layout):
    subprocess.run(["setxkbmap", layout], check=True, capture_output=True)


def prime_factors(n):
    factors, p = [], 2
    while n > 1:
        while n % p == 0:
            factors.append(p)
            n //= p
        p += 1
    return factors


class Windows:
    """The top-level windows of one process on the X server named by DISPLAY."""

    def __init__(self, pid):
        from Xlib import X, display  # python3-xlib
        self._X = X
        self._display = display.Display()
        self._pid = pid
        self._atom = self._display.intern_atom

    def shown(self):
        """The mapped windows the program manages itself: no menus or tool tips."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self._pid)],
                               capture_output=True, text=True).stdout.split()
        shown = []
        for wid in found:
            window = self._display.create_resource_object("window", int(wid))
            try:
                attributes = window.get_attributes()
            except Exception:  # gone in between
                continue
            if attributes.map_state == self._X.IsViewable and not attributes.override_redirect:
                shown.append(window)
        return shown

    def geometry(self, window):
        """Left, top, width and height of a window on the screen."""
        g = window.get_geometry()
        origin = window.translate_coords(self._display.screen().root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def answers(self, window, timeout=10):
        """Whether the program answers a ping to the window within the timeout (_NET_WM_PING: its event
        loop runs)."""
        from Xlib import protocol
        X = self._X
        root = self._display.screen().root
        # Qt answers to the root window, to those that listen to its structure.
        root.change_attributes(event_mask=X.StructureNotifyMask)
        ping, protocols = self._atom("_NET_WM_PING"), self._atom("WM_PROTOCOLS")
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [ping, stamp, window.id, 0, 0]))
        window.send_event(event)
        self._display.flush()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            while self._display.pending_events():
                e = self._display.next_event()
                if (e.type == X.ClientMessage and e.client_type == protocols and e.data[1][0] == ping
                        and e.data[1][1] == stamp):
                    return True
            time.sleep(0.02)
        return False
