"""A pupil at an X server: keys and text as the keyboard sends them (through XTEST to the window that
has the focus), and the prime factors the pupil writes into a workspace row."""

import subprocess

# Between two keys, as a quick pupil types.
KEY_DELAY_MS = "50"


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", KEY_DELAY_MS, *keys], check=True, capture_output=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", KEY_DELAY_MS, text], check=True, capture_output=True)


def prime_factors(n):
    factors, p = [], 2
    while n > 1:
        while n % p == 0:
            factors.append(p)
            n //= p
        p += 1
    return factors


def click(x, y):
    """A left click at a point of the screen."""
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, capture_output=True)
