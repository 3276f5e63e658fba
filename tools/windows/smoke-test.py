#!/usr/bin/python3
"""The packaged zerlix.exe as a pupil meets it on Windows: started under wine with Qt's real "windows"
platform on the X server named by DISPLAY (no window manager), compared with the Linux program on
the same server, a task solved by keys from the X server (tests/support/keystask.py), and closed
with Ctrl+Q and "Ja".

Usage: smoke-test.py WINE ZERLIX_EXE LINUX_ZERLIX OUT_DIR
Leaves the screenshots windows.png, linux.png (both at the start), digits.png, workspace-1.png,
workspace-2.png and answered.png in OUT_DIR to be looked at, and wine's errors in wine.log.
"""

import os
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from keystask import solve_by_keys  # noqa: E402
from xpupil import press  # noqa: E402

TIMEOUT = 60
TITLE = "Zerlix - ggT und kgV mit Primfaktoren"
SIZE = (736, 573)

# Places of the designed layout (window coordinates) whose colour both programs must show alike.
PROBES = {
    "slalom course": (20, 400),
    "blue gate": (20, 100),
    "red gate": (128, 147),
    "clock display": (212, 20),
    "task panel": (290, 70),
    "answer entry": (420, 50),
    "window background": (500, 200),
    "button Info": (290, 530),
}
# Share of all pixels that must look alike: the two tasks, the clock and the rendering of text differ.
ALIKE_SHARE = 0.95


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def wait_for(what, condition, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def find_window(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


class Shot:
    """A window's picture, or the whole screen's, as xwd takes it (ZPixmap, 24 or 32 bits per pixel)."""

    def __init__(self, window=None):
        which = ["-id", window] if window else ["-root"]
        data = subprocess.run(["xwd", "-silent", *which], check=True, capture_output=True).stdout
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
        bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
        assert bits_per_pixel in (24, 32), bits_per_pixel
        self.width, self.height = width, height
        self._data = data[header_size + 12 * ncolors:]
        self._line, self._step, self._lsb = bytes_per_line, bits_per_pixel // 8, byte_order == 0

    def rgb(self, x, y):
        i = y * self._line + x * self._step
        b, g, r = self._data[i], self._data[i + 1], self._data[i + 2]
        return (r, g, b) if self._lsb else (b, g, r)

    def save_png(self, path):
        rows = b"".join(b"\0" + bytes(c for x in range(self.width) for c in self.rgb(x, y))
                        for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def alike(a, b, tolerance=40):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def compare_with_linux(windows, linux):
    assert (windows.width, windows.height) == SIZE == (linux.width, linux.height), \
        f"window sizes {windows.width}x{windows.height} and {linux.width}x{linux.height}, designed {SIZE}"
    for place, (x, y) in PROBES.items():
        assert alike(windows.rgb(x, y), linux.rgb(x, y)), \
            f"{place} at {x},{y}: {windows.rgb(x, y)} on Windows, {linux.rgb(x, y)} on Linux"
    same = sum(alike(windows.rgb(x, y), linux.rgb(x, y)) for y in range(SIZE[1]) for x in range(SIZE[0]))
    share = same / (SIZE[0] * SIZE[1])
    print(f"pixels alike with the Linux window: {share:.1%}")
    assert share >= ALIKE_SHARE


def start_windows_program(wine, exe, out, attempts=2):
    """Starts zerlix.exe under wine and returns it with its window. Wine's errors go to wine.log in
    OUT; when no window comes, what the X server shows and what wine said are reported, and wine is
    started once more, so that a stalled start of wine itself is told apart from a fault of ours."""
    log_path = os.path.join(out, "wine.log")
    for attempt in range(1, attempts + 1):
        with open(log_path, "w") as log:
            program = subprocess.Popen([wine, exe], stdout=log, stderr=subprocess.STDOUT,
                                       env=dict(os.environ, WINEDEBUG="fixme-all,err+all"))
        try:
            return program, wait_for("the Windows window", lambda: find_window(TITLE), timeout=90)
        except AssertionError:
            visible = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                     capture_output=True, text=True).stdout.split()
            names = [run("xdotool", "getwindowname", w) for w in visible]
            Shot().save_png(os.path.join(out, f"screen-{attempt}.png"))
            state = "still runs" if program.poll() is None else f"has ended with {program.returncode}"
            print(f"attempt {attempt}: no window named {TITLE!r} after 90 s; wine {state};",
                  f"visible windows: {names}", file=sys.stderr)
            with open(log_path) as log:
                print("wine said:", log.read()[-4000:] or "nothing", sep="\n", file=sys.stderr)
            program.kill()
            program.wait()
            subprocess.run([os.path.join(os.path.dirname(wine), "wineserver64"), "-k"])
    raise AssertionError(f"zerlix.exe showed no window in {attempts} starts")


def main():
    wine, exe, linux_program, out = sys.argv[1:5]

    linux = subprocess.Popen([linux_program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    window = wait_for("the Linux window", lambda: find_window(TITLE))
    time.sleep(1)
    linux_shot = Shot(window)
    linux_shot.save_png(os.path.join(out, "linux.png"))
    linux.kill()
    linux.wait()
    wait_for("the Linux window to go", lambda: not find_window(TITLE))

    program, window = start_windows_program(wine, exe, out)
    time.sleep(2)
    windows_shot = Shot(window)
    windows_shot.save_png(os.path.join(out, "windows.png"))
    compare_with_linux(windows_shot, linux_shot)
    run("xdotool", "windowfocus", window)

    def keep(picture, name):
        picture.save_png(os.path.join(out, name + ".png"))

    numbers, answer = solve_by_keys(lambda: Shot(window), time.sleep, keep)
    print("task numbers read from the window:", *numbers)
    print("task solved with the answer", answer)

    press("ctrl+q")
    wait_for("the close question", lambda: find_window("Warnung"))
    press("Return")
    assert program.wait(timeout=TIMEOUT) == 0
    print("closed with Ctrl+Q and Ja")


if __name__ == "__main__":
    main()
