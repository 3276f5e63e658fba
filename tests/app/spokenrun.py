#!/usr/bin/python3
"""A whole run by ear: Zerlix with Orca, as a pupil who cannot see the screen meets it.

The real program runs on an X server with a window manager and a German keyboard layout, on the AT-SPI
accessibility bus, with Orca speaking through speech-dispatcher's dummy output. The pupil plays ten
tasks with the keys only, and learns each task, each number to factorize and each next step only
from what Orca speaks (read from Orca's debug log). The run fails at the first step whose speech does
not come, or comes twice, and prints what Orca said since that step began.

Run it through tests/app/on-accessibility-bus, which provides the X server and the buses.
Usage: spokenrun.py PATH-TO-ZERLIX
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xpupil import press, prime_factors, start_window_manager, type_text, use_keyboard_layout  # noqa: E402

TIMEOUT = 15
# After a step's speech has come, how long the step is still heard for a repetition.
SETTLE = 0.4
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-logged")
TASK = r"(ggT|kgV)\((\d+);(\d+)\)"
# A line of Orca's log that tells what it spoke, with the voice it spoke with.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:\{[^{}]*\})?$")


class Orca:
    """Orca on the accessibility bus, speaking into the dummy output; what it spoke, in order."""

    def __init__(self, directory):
        config = os.path.join(directory, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        runtime = os.path.join(directory, "run")
        os.makedirs(runtime, mode=0o700)
        self.environment = dict(os.environ, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)
        self.log = os.path.join(directory, "orca.log")
        # Orca's own words in English, whatever the machine's language, so that its start is recognised.
        self.process = subprocess.Popen([ORCA, self.log, os.path.join(directory, "orca")],
                                        env=dict(self.environment, LANGUAGE="en", LC_ALL="C.UTF-8"),
                                        stderr=subprocess.DEVNULL)
        self.wait_for("Orca to start", 0, r"Screen reader on\.")

    def spoken(self):
        """Everything Orca has spoken so far, one entry per utterance."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [m.group(1) for m in map(SPEECH.search, log) if m]
        except FileNotFoundError:
            return []

    def wait_for(self, what, since, pattern):
        """Waits until Orca speaks `pattern` in an utterance after number `since`; gives its match."""
        regex = re.compile(pattern)
        end = time.monotonic() + TIMEOUT
        while True:
            heard = self.spoken()[since:]
            found = next((m for m in map(regex.search, heard) if m), None)
            if found:
                return found
            if time.monotonic() > end or self.process.poll() is not None:
                raise AssertionError(f"{what}: Orca did not say {pattern!r}; it said {heard}")
            time.sleep(0.05)


class Pupil:
    def __init__(self, orca):
        self.orca = orca

    def step(self, what, keys, said, typed=None, once=None):
        """Types text and presses keys, then listens until Orca says `said` (a pattern); it must say it,
        or the part `once` of it, only once. Gives the match."""
        print("-", what, flush=True)
        since = len(self.orca.spoken())
        if typed is not None:
            type_text(typed)
        if keys:
            press(*keys)
        found = self.orca.wait_for(what, since, said)
        time.sleep(SETTLE)
        heard = self.orca.spoken()[since:]
        once = once or said
        times = sum(len(re.findall(once, utterance)) for utterance in heard)
        assert times == 1, f"{what}: Orca said {once!r} {times} times: {heard}"
        for utterance in heard:
            print("    heard:", utterance, flush=True)
        return found


def task_of(match):
    kind, a, b = match.group(1), int(match.group(2)), int(match.group(3))
    return a, b, math.gcd(a, b) if kind == "ggT" else math.lcm(a, b)


def product(factors):
    return "*".join(map(str, factors))


def open_workspace(pupil, key, number):
    pupil.step(f"{key} opens the workspace", [key], rf"Primfaktordarstellung der Zahl {number}, Zeile 1",
               once=rf"\b{number}\b")


def factorize_by_ear(pupil, key, number, first_row):
    """Opens a number's workspace and writes it as a product until every factor is prime."""
    open_workspace(pupil, key, number)
    factors = prime_factors(number)
    if first_row:
        # The number itself is a right row, but not prime: "fertig" refuses it, and the next row opens
        # when the box is closed.
        pupil.step("a right row", ["Return"], r"Zeile richtig", typed=str(number))
        pupil.step("fertig on a number that is not prime", ["alt+f"],
                   r"Mindestens einer der Faktoren ist keine Primzahl!")
        pupil.step("the box closed", ["Return"], r"Zeile 2")
        pupil.step("a right row of two factors", ["Return"], r"Zeile richtig",
                   typed=f"{factors[0]}*{number // factors[0]}")
        pupil.step("the next row", ["alt+w"], r"Zeile 3")
    pupil.step("the row of primes", ["Return"], r"Zeile richtig", typed=product(factors))
    return factors


def play(pupil, orca, program):
    zerlix = subprocess.Popen([program], env=dict(orca.environment, QT_QPA_PLATFORM="xcb",
                                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        first, second, answer = task_of(pupil.step("start-up", [], TASK))

        pupil.step("a wrong answer", ["Return"], r"Das Ergebnis ist leider falsch!", typed=str(answer + 1))
        pupil.step("the box closed", ["Return"], r"Ergebnis von " + TASK)
        factors = factorize_by_ear(pupil, "alt+1", first, first_row=True)
        pupil.step("fertig", ["alt+f"], rf"Primfaktoren von {first} in der Tabelle")
        factorize_by_ear(pupil, "alt+2", second, first_row=False)
        pupil.step("fertig opens the table", ["alt+f"], r"Primfaktordarstellung des Ergebnisses eingeben")
        pupil.step("Tab to the first tile", ["Tab"],
                   rf"Primfaktor {factors[0]} der ersten Zahl, obere Reihe, Stelle 1")
        pupil.step("the tile picked up", ["space"], rf"Primfaktor {factors[0]} aufgenommen")
        pupil.step("the tile lowered", ["Down"], r"auf Höhe der unteren Reihe")
        pupil.step("the tile put down", ["space"], rf"Primfaktor {factors[0]} in der unteren Reihe an Stelle 1")
        pupil.step("back to the table's entry", ["shift+Tab"], r"Primfaktordarstellung des Ergebnisses eingeben")
        pupil.step("the answer under the table", ["Return"],
                   r"Ergebnis richtig\. Weiter mit Alt\+N", typed=str(answer))

        for n in range(2, 11):
            first, second, answer = task_of(pupil.step(f"Alt+N to task {n}", ["alt+n"], rf"Aufgabe {n}: " + TASK,
                                                       once=TASK))
            if n == 3:
                # The workspace's entry, hidden since the first task, takes the focus again.
                open_workspace(pupil, "alt+1", first)
                pupil.step("Tab to the answer entry", ["Tab"], rf"Ergebnis von {TASK}")
            said = r"Ergebnis richtig\. " + (r"Weiter mit Alt\+N" if n < 10 else
                                             r"Pokal: alle zehn Aufgaben gelöst, in \d+ Sekunden")
            pupil.step(f"the answer to task {n}", ["Return"], said, typed=str(answer))

        press("ctrl+q")
        assert zerlix.wait(TIMEOUT) == 0, "the program did not end after the run"
    finally:
        end(zerlix)


def end(process):
    """Ends a process started here; Orca may hang on its way out, and is killed then."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main(program):
    for tool in ("orca", "speech-dispatcher", "setxkbmap"):
        if not shutil.which(tool):
            print(tool, "missing")
            sys.exit(1 if os.environ.get("ZERLIX_REQUIRE_ATSPI") else 77)
    with tempfile.TemporaryDirectory() as directory:
        wm = start_window_manager(directory)
        orca = None
        try:
            use_keyboard_layout("de")
            orca = Orca(directory)
            play(Pupil(orca), orca, program)
        finally:
            for process in (orca.process if orca else None, wm):
                if process:
                    end(process)
    print("a whole run by ear: passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except AssertionError as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
