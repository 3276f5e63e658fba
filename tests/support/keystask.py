"""A whole task solved by keys only, as a pupil at an X server does it (keys through xpupil to the
window with the focus): each number's workspace opened with Alt+1 and Alt+2, its number read from the
window, written as its product of primes and handed to the table with Alt+F, then Alt+P and the answer
in the entry under the table, which takes a single right number as the answer.

The caller hands over how to look at the main window (a picture in window coordinates, see
screennumbers.py) and how to let the program work for a while; keep(picture, name) may keep the
pictures read: digits, workspace-1, workspace-2 and answered.
"""

from math import gcd

from screennumbers import ENTRY_TEXT, digit_templates, read_number
from xpupil import press, prime_factors, type_text

# The result panel, where a tick appears when the answer is right.
TICK = (636, 46, 30, 30)


def ticked(picture):
    x0, y0, w, h = TICK
    return any(g > 140 and r < 80 and b < 80 for r, g, b in
               (picture.rgb(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)))


def _ink(picture):
    x0, y0, w, h = ENTRY_TEXT
    return sum(765 - sum(picture.rgb(x, y)) for y in range(y0, y0 + h) for x in range(x0, x0 + w))


def learn_digits(look, wait):
    """The digits as the open workspace's entry shows them. The text cursor blinks beside the "9":
    of the pictures taken over more than one blink, the one with the least ink shows it off."""
    type_text("0123456789")
    wait(0.5)
    pictures = []
    for _ in range(8):
        pictures.append(look())
        wait(0.15)
    digits = min(pictures, key=_ink)
    press("ctrl+a", "BackSpace")
    return digits


def solve_by_keys(look, wait, keep=lambda picture, name: None):
    """Solves the posed task; gives its two numbers and the answer that was taken."""
    templates = None
    numbers = []
    for k in (1, 2):
        press(f"alt+{k}")
        wait(1)
        if templates is None:
            digits = learn_digits(look, wait)
            keep(digits, "digits")
            templates = digit_templates(digits)
            wait(0.5)
        workspace = look()
        keep(workspace, f"workspace-{k}")
        numbers.append(read_number(workspace, templates))
        type_text("*".join(map(str, prime_factors(numbers[-1]))))
        press("Return")
        wait(1)
        press("alt+f")
        wait(1)

    # The table reveals the tiles before "Prüfen" (with its entry empty) gives that entry the focus.
    a, b = numbers
    wait(3)
    press("alt+p")
    for answer in (gcd(a, b), a * b // gcd(a, b)):
        type_text(str(answer))
        press("Return")
        wait(1.5)
        if ticked(look()):
            break
        press("ctrl+a", "BackSpace")
    answered = look()
    keep(answered, "answered")
    assert ticked(answered), f"no tick after the answers for {a} and {b}: were the numbers read right?"
    return numbers, answer
