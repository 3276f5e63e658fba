#!/usr/bin/python3
"""Zerlix as a screen reader meets it: the real program on an X server with a window manager, talking
to the AT-SPI accessibility bus, driven by keys from the X server, read and listened to as a client
of that bus.

Checks that every showing, focusable object has a German name; that a button hidden or covered by a
panel is not showing and its press through the bus changes nothing; that the panels, the task line, the
clock and the slalom board can be read; that the oval buttons name their shortcuts; that after each
check (a wrong answer, a wrong and a right workspace row, "fertig", the table check, a right answer,
the close question) the verdict reaches the bus in German: a notification that becomes showing, or an
alert named by its caption that holds the message, while the focus stays in the entry that was
checked; that the focus moves after each step straight to the place of the pupil's next step, or
nowhere, without passing other controls; and that a tile sorted by keyboard says when it is picked
up, where it is put down and when it goes back.

Run it through tests/app/on-accessibility-bus, which provides the X server and the buses.
Usage: screenreader.py PATH-TO-ZERLIX
"""

import math
import os
import re
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

import gi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xpupil import press, prime_factors, start_window_manager, type_text  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 15

# Names that a control gets from a toolkit's English defaults, never from the program.
ENGLISH_DEFAULTS = {"close", "cancel", "yes", "no", "apply", "help", "open", "save", "minimize",
                    "maximize", "restore", "edit", "text", "button", "panel", "window", "clock",
                    "unnamed", "untitled", "image", "label", "alert", "notification"}


# An event as a screen reader gets it, with what its source said at that moment.
Heard = namedtuple("Heard", "type role name detail1 source showing")


class Bus:
    """The client side of the accessibility bus: the events heard and the objects read."""

    def __init__(self):
        Atspi.init()
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for event_type in ("object:state-changed:showing", "object:state-changed:focused", "window:activate"):
            self._listener.register(event_type)

    def _heard(self, event):
        # Read at once, as a screen reader does, before the object can change again.
        source = event.source
        try:
            source.clear_cache()
            heard = Heard(event.type, source.get_role(), source.get_name(), event.detail1, source,
                          is_showing(source))
        except GLib.Error:
            heard = Heard(event.type, None, "", event.detail1, source, False)
        self.events.append(heard)

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, what, condition, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump(0.05)
            found = condition()
            if found:
                return found
        raise AssertionError("timed out waiting for " + what)

    def wait_for_event(self, what, since, matches):
        return self.wait_for(what, lambda: next((e for e in self.events[since:] if matches(e)), None))


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def is_showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def showing(root):
    """Every showing object below root, root included; hidden branches are skipped."""
    if root.get_role() != Atspi.Role.APPLICATION and not is_showing(root):
        return
    yield root
    for child in children(root):
        yield from showing(child)


def named(root, pattern, role=None):
    regex = re.compile(pattern)
    for obj in showing(root):
        obj.clear_cache()
        if regex.fullmatch(obj.get_name()) and role in (None, obj.get_role()):
            return obj
    return None


def buttons(root, pattern):
    """Every push button below root whose name matches, showing or not."""
    regex = re.compile(pattern)
    for child in children(root):
        if child.get_role() == Atspi.Role.PUSH_BUTTON and regex.fullmatch(child.get_name()):
            yield child
        yield from buttons(child, pattern)


def press_through_bus(button):
    """The press that switch access and voice control send: the button's own action."""
    action = button.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    assert names == ["Press"], f"{button.get_name()!r} offers {names}"
    action.do_action(0)


def focused(root):
    for obj in showing(root):
        if obj.get_state_set().contains(Atspi.StateType.FOCUSED):
            return obj
    return None


def focused_name(root):
    obj = focused(root)
    return obj.get_name() if obj else None


# What a screen reader asks of a text at each offset, as Orca does while a pupil moves through it.
BOUNDARIES = (Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END,
              Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END,
              Atspi.TextBoundaryType.LINE_START, Atspi.TextBoundaryType.LINE_END)


def answered(what, question):
    """Asks; the answer must come within a second (a program that hangs never answers)."""
    start = time.monotonic()
    answer = question()
    assert time.monotonic() - start < 1, f"{what}: answered after {time.monotonic() - start:.1f} s"
    return answer


def ask_every_piece(obj, where):
    """Asks a text for its character, word, sentence, line and paragraph at every offset, the end
    included, and for its run of attributes there; gives the whole text."""
    text = obj.get_text_iface()
    count = text.get_character_count()
    whole = text.get_text(0, count)
    for offset in range(count + 1):
        at = f"{where}, offset {offset} of {whole!r}"
        for boundary in BOUNDARIES:
            piece = answered(at, lambda: text.get_text_at_offset(offset, boundary))
            assert 0 <= piece.start_offset <= piece.end_offset <= count and \
                piece.content == whole[piece.start_offset:piece.end_offset], f"{at}: {boundary} {piece}"
            for question in (text.get_text_before_offset, text.get_text_after_offset):
                answered(at, lambda: question(offset, boundary))
        run = answered(at, lambda: text.get_attribute_run(offset, False))
        assert (run.start_offset, run.end_offset) == (0, count), \
            f"{at}: the attributes run over {run.start_offset}..{run.end_offset}, not the whole text"
    return whole


def check_german_names(root, where):
    """Every showing, focusable object has a name, and no toolkit's English default."""
    for obj in showing(root):
        state = obj.get_state_set()
        if not state.contains(Atspi.StateType.FOCUSABLE):
            continue
        name = obj.get_name().strip()
        role = obj.get_role_name()
        assert name, f"{where}: a focusable {role} without a name"
        assert name.lower() not in ENGLISH_DEFAULTS, f"{where}: a focusable {role} named {name!r}"


class Run:
    def __init__(self, bus, program):
        self.bus = bus
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=environment)
        self.app = bus.wait_for("Zerlix on the accessibility bus", self._find_app)
        self.window = bus.wait_for("the main window", lambda: next(
            (w for w in children(self.app) if is_showing(w) and w.get_role() == Atspi.Role.FRAME), None))
        self.last_spoken = None

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        return next((a for a in children(desktop) if a.get_name() == "Zerlix"), None)

    def wait_focus(self, name):
        try:
            self.bus.wait_for(f"the focus on {name!r}", lambda: focused_name(self.app) == name)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; it is on {focused_name(self.app)!r}") from None

    def focus_moves(self, since):
        """The names of the controls that got the focus since event number `since`, as a screen reader
        follows them. The window itself holds the focus while no control has it; and a control that
        is hidden while it has the focus reports the focus once more as it goes, which a screen reader
        ignores, as nothing hidden can have the focus."""
        return [e.name for e in self.bus.events[since:] if e.type.endswith(":focused") and e.detail1
                and e.showing and e.role != Atspi.Role.FRAME]

    def nothing_focused(self, what, since):
        moves = self.focus_moves(since)
        assert not moves, f"{what}: the focus went to {moves}"
        left = focused(self.window)
        assert left is None or left.get_role() == Atspi.Role.FRAME, \
            f"{what}: the focus is on {left.get_role_name()} {left.get_name()!r}"

    def focus_after(self, what, keys, name, typed=None):
        """Types text and presses keys; the focus must go straight to `name`, through nothing else."""
        since = len(self.bus.events)
        if typed is not None:
            type_text(typed)
        press(*keys)
        self.wait_focus(name)
        moves = self.focus_moves(since)
        assert moves == [name], f"{what}: the focus went through {moves}"

    def task(self):
        line = named(self.window, r"(ggT|kgV)\(\d+;\d+\) =")
        assert line, "the task line cannot be read"
        kind, a, b = re.fullmatch(r"(ggT|kgV)\((\d+);(\d+)\) =", line.get_name()).groups()
        a, b = int(a), int(b)
        return a, b, math.gcd(a, b) if kind == "ggT" else math.lcm(a, b)

    def answer_entry(self):
        """The name of the answer entry, which says its task: "Ergebnis von ggT(12;18)"."""
        return "Ergebnis von " + named(self.window, r"(ggT|kgV)\(\d+;\d+\) =").get_name().removesuffix(" =")

    def spoken(self, what, keys, said, entry=None, typed=None):
        """Types text and presses keys, then waits for the notification that says `said`; the
        focus must not move meanwhile when it was in `entry`."""
        since = len(self.bus.events)
        if typed is not None:
            type_text(typed)
        press(*keys)
        heard = self.bus.wait_for_event(f"{what} spoken as {said!r}", since, lambda e: e.type.endswith(":showing")
                                        and e.role == Atspi.Role.NOTIFICATION and e.name == said and e.detail1)
        # A screen reader that lags behind reads the earlier message only now: it must still be there.
        if self.last_spoken:
            earlier, words = self.last_spoken
            earlier.clear_cache()
            assert earlier.get_name() == words, f"{what}: the earlier {words!r} now reads {earlier.get_name()!r}"
        self.last_spoken = (heard.source, said)
        if entry is not None:
            moved = self.focus_moves(since)
            assert not moved, f"{what}: the focus moved to {moved[0]!r}"
            assert focused_name(self.app) == entry, f"{what}: the focus left {entry!r}"
        return since

    def alert(self, what, keys, caption, message):
        since = len(self.bus.events)
        press(*keys)
        self.bus.wait_for_event(f"{what}: the alert {caption!r} saying {message!r}", since, lambda e: (
            e.type == "window:activate" and e.role == Atspi.Role.ALERT and e.name == caption))
        alert = next(w for w in children(self.app) if w.get_role() == Atspi.Role.ALERT)
        check_german_names(alert, caption)
        assert named(alert, re.escape(message)), f"{what}: the message is not in the alert"


def main(program):
    bus = Bus()
    with tempfile.TemporaryDirectory() as directory:
        wm = start_window_manager(directory)
        run = None
        try:
            run = Run(bus, program)
            journey(run)
            assert run.process.wait(TIMEOUT) == 0, "the program did not end normally"
        finally:
            for process in (run.process if run else None, wm):
                if process and process.poll() is None:
                    process.terminate()
                    process.wait(TIMEOUT)
    print("screen reader journey: passed")


def step(text):
    print("-", text, flush=True)


def journey(run):
    app, window, bus = run.app, run.window, run.bus
    first, second, answer = run.task()
    answer_entry = run.answer_entry()
    run.wait_focus(answer_entry)
    check_german_names(window, "start")

    step("What a pupil reads before doing anything.")
    assert named(window, r"Aufgabe 1:"), "the task heading cannot be read"
    assert named(window, r"Aufgabe", Atspi.Role.PANEL), "the task panel is not named"
    assert named(window, r"Slalom: Aufgabe 0 von 10 geschafft"), "the slalom board cannot be read"
    clock = named(window, r"Uhr: \d+ Sekunden")
    assert clock, "the clock cannot be read"
    assert clock.get_role() == Atspi.Role.LABEL, f"the clock reads as a {clock.get_role_name()!r}"
    seconds = int(clock.get_name().split()[1])
    bus.wait_for("the clock to tick", lambda: clock.clear_cache() or int(clock.get_name().split()[1]) > seconds)
    for button, key in (("Info", "F1"), ("Programm beenden", "Strg+Q"), ("OK", "Alt+O"),
                        (f"Primfaktordarstellung der Zahl {first}", "Alt+1")):
        obj = named(window, re.escape(button))
        assert obj and obj.get_description() == f"Tastenkürzel {key}", f"{button!r} does not name {key}"

    step("A button that is hidden is not showing, and pressing it through the bus changes nothing.")
    hidden = list(buttons(window, "Nächste Aufgabe"))
    assert len(hidden) == 1 and not is_showing(hidden[0]), "the hidden next-task button is showing"
    for _ in range(3):
        press_through_bus(hidden[0])
    bus.pump(0.3)
    assert named(window, r"Aufgabe 1:"), "a press of the hidden next-task button posed another task"

    step("A wrong answer: the message box is an alert with its message; the focus comes back.")
    type_text(str(answer + 1))
    run.alert("a wrong answer", ["Return"], "Fehler", "Das Ergebnis ist leider falsch!")
    run.focus_after("the wrong answer's box closed", ["Return"], answer_entry)
    text = ask_every_piece(focused(window), "the answer entry after the box")
    assert text == str(answer + 1), f"the answer entry reads {text!r} after the box"

    step("The first number in the workspace, row by row.")
    workspace_entry = "Zerlegung als Produkt eingeben"
    run.focus_after("the workspace opened", ["alt+1"], workspace_entry)
    assert named(window, "Primfaktordarstellung", Atspi.Role.PANEL), \
        "the workspace is not named"
    check_german_names(window, "workspace")
    covered = list(buttons(window, r"Primfaktordarstellung der Zahl \d+"))
    assert len(covered) == 2 and not any(map(is_showing, covered)), "buttons under the workspace are showing"
    for button in covered:
        press_through_bus(button)
    bus.pump(0.3)
    assert named(window, f"{first} ="), "a covered button changed the workspace"
    run.spoken("a wrong row", ["Return"], "Zeile falsch", entry=workspace_entry, typed="1*2")
    assert ask_every_piece(focused(window), "the workspace entry") == "1*2"
    press("ctrl+a")
    row_right = "Zeile richtig. Weiter zerlegen mit Alt+W, fertig mit Alt+F"
    run.spoken("a row that is not prime", ["Return"], row_right, typed=str(first))
    run.alert("fertig with a factor that is not prime", ["alt+f"], "Fehlerhafte Primfaktordarstellung",
              "Mindestens einer der Faktoren ist keine Primzahl!")
    run.focus_after("the box of fertig closed", ["Return"], workspace_entry)
    run.spoken("a right row", ["Return"], row_right, typed="*".join(map(str, prime_factors(first))))
    since = run.spoken("fertig", ["alt+f"], f"Primfaktoren von {first} in der Tabelle. Weiter mit Alt+2")
    run.nothing_focused("fertig", since)
    tiles = [o.get_name() for o in showing(window) if re.fullmatch(r"Primfaktor \d+ der ersten Zahl, obere Reihe, Stelle \d+", o.get_name())]
    assert sorted(int(t.split()[1]) for t in tiles) == prime_factors(first), f"tiles read {tiles}"
    assert named(window, r"Primfaktorentabelle", Atspi.Role.PANEL), "the table is not named"

    step("The second number; the table opens with the focus in its entry.")
    run.focus_after("the workspace opened", ["alt+2"], workspace_entry)
    run.spoken("a right row", ["Return"], row_right, typed="*".join(map(str, prime_factors(second))))
    table_entry = "Primfaktordarstellung des Ergebnisses eingeben"
    run.focus_after("the table opened", ["alt+f"], table_entry)
    hint = named(window, r"Die einzelnen Primfaktoren können mit der linken Maustaste angeklickt "
                         r"und nach Unten geschoben werden\. Mit der Tastatur: .*")
    assert hint, "the hint beside the arrow is not named with its sentence"
    assert not hint.get_state_set().contains(Atspi.StateType.FOCUSABLE), "the hint takes the focus"
    check_german_names(window, "table")

    step("Tiles sorted by keyboard say what happens to them.")
    low, high = prime_factors(first)[0], prime_factors(first)[1]
    run.focus_after("Tab from the table's entry", ["Tab"], f"Primfaktor {low} der ersten Zahl, obere Reihe, Stelle 1")
    run.spoken("a tile picked up", ["space"], f"Primfaktor {low} aufgenommen")
    alone = ", allein, kein Primfaktor der zweiten Zahl darunter"
    run.spoken("a tile at the target row's height", ["Down"], "auf Höhe der unteren Reihe" + alone)
    run.spoken("a tile put down", ["space"], f"Primfaktor {low} in der unteren Reihe an Stelle 1 abgelegt" + alone,
               entry=f"Primfaktor {low} der ersten Zahl, untere Reihe, Stelle 1")
    run.focus_after("Tab to the next tile", ["Tab"], f"Primfaktor {high} der ersten Zahl, obere Reihe, Stelle 2")
    run.spoken("a tile picked up", ["space"], f"Primfaktor {high} aufgenommen")
    # Far to the right of the row's end, where no tile can lie.
    run.spoken("a tile dropped where it cannot lie", ["Down"] + ["Right"] * 40 + ["space"],
               "Ablegen nicht möglich, zurück in der oberen Reihe",
               entry=f"Primfaktor {high} der ersten Zahl, obere Reihe, Stelle 2")
    run.focus_after("Shift+Tab to the tile before", ["shift+Tab"], f"Primfaktor {low} der ersten Zahl, untere Reihe, Stelle 1")
    run.focus_after("Shift+Tab to the table's entry", ["shift+Tab"], table_entry)

    step("The table check; the right answer under the table closes it, and nothing has the focus.")
    run.spoken("a wrong table check", ["Return"], "Primfaktordarstellung falsch", entry=table_entry, typed="3*56")
    assert ask_every_piece(focused(window), "the table's entry") == "3*56"
    press("ctrl+a")
    since = run.spoken("a right answer under the table", ["Return"],
                       "Primfaktordarstellung richtig. Ergebnis richtig. Weiter mit Alt+N", typed=str(answer))
    bus.wait_for("the board to show one solved task",
                 lambda: named(window, r"Slalom: Aufgabe 1 von 10 geschafft"))
    run.nothing_focused("a right answer", since)

    step("The next task takes its answer at once: Alt+N, type, Enter.")
    since = len(bus.events)
    press("alt+n")
    bus.wait_for("task 2", lambda: named(window, r"Aufgabe 2:"))
    answer_entry = run.answer_entry()
    run.wait_focus(answer_entry)
    assert run.focus_moves(since) == [answer_entry], f"Alt+N: the focus went through {run.focus_moves(since)}"
    run.spoken("a right answer", ["Return"], "Ergebnis richtig. Weiter mit Alt+N", typed=str(run.task()[2]))

    step("Info and back.")
    since = len(bus.events)
    press("F1")
    info = bus.wait_for_event("the info window", since, lambda e: e.type == "window:activate"
                              and e.name.strip() == "Info zum Programm Zerlix")
    info_window = next(w for w in children(app) if w.get_name() == info.name)
    check_german_names(info_window, "info window")
    texts = [o for o in showing(info_window) if o.get_role() == Atspi.Role.TEXT]
    read = [ask_every_piece(o, f"the info text {o.get_name()!r}") for o in texts]
    assert any("in der sogenannten Primfaktorentabelle sortiert" in t for t in read), \
        f"the table's word is not read in its sentence: {read}"
    assert not any(re.search(r"\w-\s", t) or "\n" in t.strip("\n").replace(".\n", "") for t in read), \
        f"an info text reads as the layout breaks it: {read}"
    since = len(bus.events)
    press("Escape")
    bus.wait_for_event("the main window again", since, lambda e: e.type == "window:activate"
                       and e.name == window.get_name())

    step("Quitting asks first; Enter says yes.")
    run.alert("quitting", ["ctrl+q"], "Warnung", "Programm beenden?")
    press("Return")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except AssertionError as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
