"""A pupil at an X server: keys and text as the keyboard sends them (through XTEST to the window that
has the focus), the desk it sits at (a window manager, a keyboard layout), and the prime factors the
pupil writes into a workspace row."""

import os
import subprocess
import time

# Between two keys, as a quick pupil types.
KEY_DELAY_MS = "50"


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", KEY_DELAY_MS, *keys], check=True, capture_output=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", KEY_DELAY_MS, text], check=True, capture_output=True)


def start_window_manager(directory, timeout=15):
    """Starts openbox and waits until it manages windows; the caller ends it."""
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
