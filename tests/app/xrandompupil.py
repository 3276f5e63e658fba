#!/usr/bin/python3
"""A random pupil at the X server: the real program under a window manager (openbox) and with none,
with an empty clipboard and with text in it, worked by random keys (the clipboard and undo keys, Escape,
Enter, the Alt shortcuts and F1 among them), clicks and drags, as the X server delivers them. Fails when
the program crashes, stops answering, or shows more than one box at a time, and names the seed that
replays the run.

Run it through tests/support/on-x-server, on an X server without a window manager of its own.
Usage: xrandompupil.py PATH-TO-ZERLIX [SECONDS-PER-SESSION [SEED]]
"""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xpupil import Windows, click, drag, press, start_window_manager  # noqa: E402

KEYS = (["Return", "BackSpace", "Delete", "Tab", "Escape", "space", "Home", "End", "Left", "Right", "Up",
         "Down", "plus", "asterisk", "minus", "a", "x", "adiaeresis", "F1", "ctrl+v", "shift+Insert",
         "ctrl+z", "ctrl+y", "ctrl+c", "ctrl+x", "ctrl+a", "alt+1", "alt+2", "alt+o", "alt+n", "alt+p",
         "alt+w", "alt+f"] + [str(d) for d in range(10)] * 3)
# The main window, the info window and one box.
MOST_WINDOWS = 3


class Failure(Exception):
    pass


def session(program, seconds, rng, clipboard_text):
    """Works one program for the given seconds; raises Failure on a crash, a hang or stacked boxes."""
    clip = None
    if clipboard_text is not None:
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        clip.stdin.write(clipboard_text.encode())
        clip.stdin.close()
    app = subprocess.Popen([program])
    try:
        windows = Windows(app.pid)
        end = time.monotonic() + 15
        while not windows.shown():
            if time.monotonic() > end or app.poll() is not None:
                raise Failure("the program did not show its window")
            time.sleep(0.1)
        main = windows.shown()[0]
        left, top, width, height = windows.geometry(main)
        end = time.monotonic() + seconds
        steps = 0
        while time.monotonic() < end:
            point = (left + rng.randrange(width), top + rng.randrange(height))
            action = rng.random()
            if action < 0.6:
                press(rng.choice(KEYS))
            elif action < 0.85:
                click(*point)
            else:
                drag(point, (left + rng.randrange(width), top + rng.randrange(height)))
            steps += 1
            if steps % 10:
                continue
            code = app.poll()
            if code is not None:
                if code == 0:
                    # "Programm beenden" and Enter on "Ja": a pupil may end the program.
                    app = subprocess.Popen([program])
                    windows = Windows(app.pid)
                    time.sleep(2)
                    continue
                raise Failure("the program ended with %s after %d steps" % (code, steps))
            shown = windows.shown()
            if len(shown) > MOST_WINDOWS:
                raise Failure("%d windows shown at once after %d steps" % (len(shown), steps))
            for window in shown:
                if not windows.answers(window):
                    raise Failure("the program stopped answering after %d steps" % steps)
        return steps
    finally:
        if app.poll() is None:
            app.kill()
        app.wait()
        if clip:
            clip.kill()
            clip.wait()


def main():
    try:
        import Xlib  # noqa: F401
    except ImportError:
        print("python3-xlib missing: skipped")
        return 77
    for tool in ("xdotool", "xclip", "openbox"):
        if not shutil.which(tool):
            print(tool + " missing: skipped")
            return 77
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 25
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(2**32)
    print("seed %d" % seed, flush=True)
    rng = random.Random(seed)
    for manager in ("openbox", None):
        with tempfile.TemporaryDirectory() as directory:
            wm = start_window_manager(directory) if manager else None
        try:
            for clipboard in (None, "12*3 a+ b\n" * 50):
                name = "%s, clipboard %s" % (manager or "no window manager", "filled" if clipboard else "empty")
                try:
                    steps = session(program, seconds, rng, clipboard)
                except Failure as failure:
                    print("FAIL (%s): %s; replay with seed %d" % (name, failure, seed), flush=True)
                    return 1
                print("%s: %d steps" % (name, steps), flush=True)
        finally:
            if wm:
                wm.send_signal(signal.SIGTERM)
                wm.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
