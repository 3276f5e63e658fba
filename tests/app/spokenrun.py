#!/usr/bin/python3
"""A whole run by ear: Zerlix with Orca, as a pupil who cannot see the screen meets it.

The real program runs on an X server with a window manager and a German keyboard layout, on the AT-SPI
accessibility bus, with Orca speaking German through speech-dispatcher's dummy output, its key echo
off. The pupil plays ten tasks with the keys only, and learns each task, each number to factorize and
each next step only from what Orca speaks (read from Orca's debug log): both workspaces with wrong
rows, a factor that is no prime, word navigation in an entry, tiles sorted by keys, the check under
the table and the end. A step fails, printing what Orca said since it began, when its speech does not
come; when it comes twice, or anything twice in a row; when it is not the first thing said after the
key; or when it waits behind more than three seconds of other speech. Orca's presentation of the
window that the focus returns to after a box is Orca's own and not counted.

With --count it checks nothing: it plays the same run, waits at each step until Orca falls silent,
and prints as JSON how many characters Orca spoke in all and how many of them were the steps' results
(bench/speech-per-run uses it to compare programs).

Run it through tests/app/on-accessibility-bus, which provides the X server and the buses.
Usage: spokenrun.py PATH-TO-ZERLIX [--count]
"""

import json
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
# How much speech a result may wait behind: three seconds at about 15 characters a second.
WAITING_CHARACTERS = 45
WINDOW_TITLE = "Zerlix - ggT und kgV mit Primfaktoren"
GERMAN = "de_DE.UTF-8"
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
        # Orca speaks German, as a German pupil's does.
        self.environment.update(LANGUAGE="de", LANG=GERMAN, LC_ALL=GERMAN)
        self.process = subprocess.Popen([ORCA, self.log, os.path.join(directory, "orca")],
                                        env=self.environment, stderr=subprocess.DEVNULL)
        self.wait_for("Orca to start", 0, r"Bildschirmleser an\.")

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
    def __init__(self, orca, counting=False):
        self.orca = orca
        # Counting: nothing is checked, and what Orca says is summed up.
        self.counting = counting
        self.spoken_characters = 0
        self.result_characters = 0

    def quiet(self, since):
        """Waits until Orca has said nothing new for a while; gives what it said since `since`."""
        heard = []
        while True:
            time.sleep(3 * SETTLE)
            now = self.orca.spoken()[since:]
            if now == heard:
                return heard
            heard = now

    def step(self, what, keys, said, typed=None, once=None, first=None):
        """Types text and presses keys, then listens until Orca says `said` (a pattern); it must say it,
        or the part `once` of it, only once, and nothing twice in a row. The step's result (the
        pattern `first`, `said` unless given; nothing is checked for False) comes first, behind no more
        than three seconds of other speech. Gives the match."""
        print("-", what, flush=True)
        since = len(self.orca.spoken())
        if typed is not None:
            type_text(typed)
        if keys:
            press(*keys)
        if self.counting:
            # Another program may say something else: it is given the time, then heard out.
            try:
                self.orca.wait_for(what, since, said)
            except AssertionError:
                pass
            heard = self.quiet(since)
            result = re.compile(first or said if first is not False else said)
            self.spoken_characters += sum(map(len, heard))
            self.result_characters += sum(len(u) for u in heard if result.search(u))
            return next((m for m in map(re.compile(said).search, heard) if m), None)
        found = self.orca.wait_for(what, since, said)
        time.sleep(SETTLE)
        heard = self.orca.spoken()[since:]
        for utterance in heard:
            print("    heard:", utterance, flush=True)
        once = once or said
        times = sum(len(re.findall(once, utterance)) for utterance in heard)
        assert times == 1, f"{what}: Orca said {once!r} {times} times: {heard}"
        repeated = [a for a, b in zip(heard, heard[1:]) if a == b]
        assert not repeated, f"{what}: Orca said {repeated[0]!r} twice in a row: {heard}"
        if first is not False:
            own = [u for u in heard if not u.startswith(WINDOW_TITLE)]
            result = re.compile(first or said)
            at = next((i for i, u in enumerate(own) if result.search(u)), None)
            assert at is not None, f"{what}: Orca did not say {result.pattern!r} first: {heard}"
            assert sum(map(len, own[:at])) <= WAITING_CHARACTERS, \
                f"{what}: {result.pattern!r} waited behind {own[:at]}"
        return found


def task_of(match):
    kind, a, b = match.group(1), int(match.group(2)), int(match.group(3))
    return a, b, math.gcd(a, b) if kind == "ggT" else math.lcm(a, b)


def product(factors):
    return "*".join(map(str, factors))


def open_workspace(pupil, key, number):
    pupil.step(f"{key} opens the workspace", [key], rf"Primfaktordarstellung der Zahl {number}, Zeile 1",
               once=rf"\b{number}\b")


ROW_RIGHT = r"Zeile richtig\. Weiter zerlegen mit Alt\+W, fertig mit Alt\+F"


def factorize_by_ear(pupil, key, number, first_row):
    """Opens a number's workspace and writes it as a product until every factor is prime."""
    open_workspace(pupil, key, number)
    factors = prime_factors(number)
    if first_row:
        pupil.step("a wrong row", ["Return"], r"Zeile falsch", typed="1*2")
        press("ctrl+a")
        # The number itself is a right row, but not prime: "fertig" refuses it, and the next row opens
        # when the box is closed.
        pupil.step("a right row", ["Return"], ROW_RIGHT, typed=str(number))
        pupil.step("fertig on a number that is not prime", ["alt+f"],
                   r"Mindestens einer der Faktoren ist keine Primzahl!", first=r"Fehlerhafte Primfaktordarstellung")
        pupil.step("the box closed", ["Return"], r"Zeile 2", first=r"Zerlegung als Produkt eingeben")
        pupil.step("a right row of two factors", ["Return"], ROW_RIGHT, typed=f"{factors[0]}*{number // factors[0]}")
        pupil.step("the next row", ["alt+w"], r"Zeile 3")
    pupil.step("the row of primes", ["Return"], ROW_RIGHT, typed=product(factors))
    return factors


def play(pupil, orca, program):
    zerlix = subprocess.Popen([program], env=dict(orca.environment, QT_QPA_PLATFORM="xcb",
                                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        first, second, answer = task_of(pupil.step("start-up", [], TASK, first=False))

        pupil.step("a wrong answer", ["Return"], r"Das Ergebnis ist leider falsch!", typed=str(answer + 1),
                   first=r"Fehler")
        # The entry's text is read whole when the focus comes back.
        pupil.step("the box closed", ["Return"], rf"^{answer + 1}\.?$", first=r"Ergebnis von " + TASK)
        # Word navigation reads the word the cursor passes; it never hangs the program.
        pupil.step("Ctrl+Left to the word's start", ["ctrl+Left"], rf"^{answer + 1}")
        pupil.step("Ctrl+Right to the word's end", ["ctrl+Right"], rf"^{answer + 1}")
        factors = factorize_by_ear(pupil, "alt+1", first, first_row=True)
        pupil.step("fertig", ["alt+f"], rf"Primfaktoren von {first} in der Tabelle\. Weiter mit Alt\+2")
        others = factorize_by_ear(pupil, "alt+2", second, first_row=False)
        pupil.step("fertig opens the table", ["alt+f"], r"Primfaktordarstellung des Ergebnisses eingeben",
                   first=rf"Primfaktoren von {second} in der Tabelle")

        # The first number's first tile into its row, where no factor of the second stands under it yet.
        alone = r"allein, kein Primfaktor der zweiten Zahl darunter"
        pupil.step("Tab to the first tile", ["Tab"],
                   rf"Primfaktor {factors[0]} der ersten Zahl, obere Reihe, Stelle 1")
        pupil.step("the tile picked up", ["space"], rf"Primfaktor {factors[0]} aufgenommen")
        pupil.step("the tile lowered", ["Down"], r"auf Höhe der unteren Reihe, " + alone)
        pupil.step("the tile put down", ["space"],
                   rf"Primfaktor {factors[0]} in der unteren Reihe an Stelle 1 abgelegt, " + alone)
        # The second number's first tile names the factor over it.
        pupil.step("Tab to the second number's first tile", ["Tab"] * len(factors),
                   rf"Primfaktor {others[0]} der zweiten Zahl, obere Reihe, Stelle 1",
                   once=r"der zweiten Zahl", first=False)
        pupil.step("the red tile picked up", ["space"], rf"Primfaktor {others[0]} aufgenommen")
        pupil.step("the red tile lowered", ["Down"], r"auf Höhe der unteren Reihe, (unter Primfaktor "
                   rf"{factors[0]} der ersten Zahl|allein, kein Primfaktor der ersten Zahl darüber)")
        pupil.step("the red tile put back", ["Escape"], r"zurück in der oberen Reihe")
        pupil.step("back to the table's entry", ["shift+Tab"] * (len(factors) + 1),
                   r"Primfaktordarstellung des Ergebnisses eingeben", first=False)
        pupil.step("a factorization under the table", ["Return"], r"Primfaktordarstellung richtig\. "
                   r"Jetzt das Ergebnis oben eintragen: Tab bis zum Ergebnis", typed=f"1*{answer}")
        press("ctrl+a")
        pupil.step("the answer under the table", ["Return"],
                   r"Ergebnis richtig\. Weiter mit Alt\+N", typed=str(answer), first=r"Primfaktordarstellung richtig")

        for n in range(2, 11):
            first, second, answer = task_of(pupil.step(f"Alt+N to task {n}", ["alt+n"], rf"Aufgabe {n}: " + TASK,
                                                       once=TASK))
            if n == 3:
                # The workspace's entry, hidden since the first task, takes the focus again.
                open_workspace(pupil, "alt+1", first)
                pupil.step("Tab to the answer entry", ["Tab"], rf"Ergebnis von {TASK}")
            said = r"Ergebnis richtig\. " + (r"Weiter mit Alt\+N" if n < 10 else
                                             r"Pokal: alle zehn Aufgaben gelöst, in \d+ Sekunden\. "
                                             r"Programm beenden mit Strg\+Q")
            pupil.step(f"the answer to task {n}", ["Return"], said, typed=str(answer))

        pupil.step("the info window", ["F1"], r"Fenster schließen mit Esc", first=False)
        pupil.step("the info window closed", ["Escape"], WINDOW_TITLE, first=False)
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


def missing(what):
    print(what, "missing")
    sys.exit(1 if os.environ.get("ZERLIX_REQUIRE_ATSPI") else 77)


def german_locale():
    """Orca speaks German only in a German locale: it is made where the machine lacks it (as root,
    with Debian's locales package)."""
    made = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "de_DE.utf8" in made:
        return
    if not shutil.which("localedef") or subprocess.run(
            ["localedef", "-i", "de_DE", "-f", "UTF-8", GERMAN], capture_output=True).returncode != 0:
        missing(f"the locale {GERMAN} (locales)")


def main(program, counting):
    for tool in ("orca", "speech-dispatcher", "setxkbmap"):
        if not shutil.which(tool):
            missing(tool)
    german_locale()
    with tempfile.TemporaryDirectory() as directory:
        wm = start_window_manager(directory)
        orca = None
        try:
            use_keyboard_layout("de")
            orca = Orca(directory)
            pupil = Pupil(orca, counting)
            play(pupil, orca, program)
            if counting:
                print(json.dumps({"spoken": pupil.spoken_characters, "results": pupil.result_characters}))
                return
        finally:
            for process in (orca.process if orca else None, wm):
                if process:
                    end(process)
    print("a whole run by ear: passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1], "--count" in sys.argv[2:])
    except AssertionError as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
