"""Zerlix's site in WebKit, the engine of Safari on iPads: WebKitGTK on an X server (run it under
xvfb-run). The page must show the program's window with no error of ours, keys must reach the answer
entry (Enter opens the "falsch" box, Enter closes it), a task must be solved by keys only
(tests/support/keystask.py) and a click must open a workspace of the next task. With --touch-screen
the page takes WebKit for a touch screen's, as on an iPad, and lays its inputs over the entries: the
keys then reach the program through them, and the answer entry's input holds what was typed.
Usage: python3 tests/web/webkit-test.py [--touch-screen] URL"""

import json
import os
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import xpupil  # noqa: E402
from keystask import solve_by_keys  # noqa: E402

WIDTH, HEIGHT = 1024, 768
DESIGNED = (736, 573)
PANEL_GREY = (212, 208, 200)

# Every error the page reports, also promises nobody handled, recorded where the test reads them.
COLLECT_ERRORS = """
window.zerlixErrors = [];
addEventListener('error', e => zerlixErrors.push('error: ' + e.message + ' at ' + e.filename));
addEventListener('unhandledrejection', e => zerlixErrors.push('unhandled: ' + e.reason));
"""


# What an iPad's WebKit says of its screen.
TOUCH_SCREEN = "Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 5 });"


class Page:
    def __init__(self, url, touch_screen):
        content = WebKit2.UserContentManager()
        for script in [COLLECT_ERRORS] + ([TOUCH_SCREEN] if touch_screen else []):
            content.add_script(WebKit2.UserScript(script, WebKit2.UserContentInjectedFrames.TOP_FRAME,
                                                  WebKit2.UserScriptInjectionTime.START, None, None))
        self.view = WebKit2.WebView.new_with_user_content_manager(content)
        self.view.get_settings().set_enable_webgl(True)
        self.window = Gtk.Window()
        self.window.set_decorated(False)
        self.window.move(0, 0)
        self.window.set_default_size(WIDTH, HEIGHT)
        self.window.add(self.view)
        self.window.show_all()
        self.view.load_uri(url)

    def wait(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while Gtk.events_pending():
                Gtk.main_iteration_do(False)
            time.sleep(0.01)

    def _finish(self, start):
        result = []
        start(result.append)
        while not result:
            Gtk.main_iteration_do(True)
        return result[0]

    def js(self, script):
        value = self._finish(lambda done: self.view.evaluate_javascript(
            script, -1, None, None, None, lambda view, task: done(view.evaluate_javascript_finish(task))))
        return value.to_json(0)

    def shot(self):
        surface = self._finish(lambda done: self.view.get_snapshot(
            WebKit2.SnapshotRegion.VISIBLE, WebKit2.SnapshotOptions.NONE, None,
            lambda view, task: done(view.get_snapshot_finish(task))))
        data, stride = bytes(surface.get_data()), surface.get_stride()
        return lambda x, y: tuple(data[y * stride + 4 * x + i] for i in (2, 1, 0))  # stored as BGRA

    def act(self, action, settle=1.0):
        action()
        self.wait(settle)
        return self.shot()


def window_box(pixel):
    """The main window: the bounding box of what differs from the page's bottom-right corner."""
    background = pixel(WIDTH - 1, HEIGHT - 1)
    xs, ys = [], []
    for y in range(0, HEIGHT, 2):
        for x in range(0, WIDTH, 2):
            if pixel(x, y) != background:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def changed(a, b, left, top):
    """Pixels that differ right of the board (whose clock ticks) in the client area."""
    return sum(1 for y in range(top, top + DESIGNED[1], 2) for x in range(left + 270, left + DESIGNED[0], 2)
               if max(abs(p - q) for p, q in zip(a(x, y), b(x, y))) > 24)


def main():
    touch_screen = "--touch-screen" in sys.argv[1:]
    page = Page(sys.argv[-1], touch_screen)
    failures = []

    def check(what, ok):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    end = time.monotonic() + 180
    while page.js("!!document.getElementById('loader')?.hidden") != "true" and time.monotonic() < end:
        page.wait(0.5)
    page.wait(3)
    start = page.shot()
    box = window_box(start)
    check(f"the window is shown ({box})", box is not None and box[2] - box[0] >= DESIGNED[0] - 2)
    if box is None:
        sys.exit(1)
    border = round((box[2] - box[0] + 1 - DESIGNED[0]) / 2)
    left, top = box[0] + border, box[3] - border - DESIGNED[1] + 1
    check("the window shows the panel grey", start(left + 275, top + 300) == PANEL_GREY)

    # Keys: a wrong answer ("1" is never one) checked with Enter opens the box; Enter closes it.
    typed = page.act(lambda: (xpupil.click(left + 280 + 184 + 70, top + 8 + 37 + 16), xpupil.type_text("1")))
    if touch_screen:
        entry = json.loads(page.js("[document.activeElement.dataset.entry, document.activeElement.value]"))
        check(f"the answer entry's input has the focus and holds the \"1\" ({entry})", entry == ["EErgebnis", "1"])
    box_shown = page.act(lambda: xpupil.press("Return"))
    check("Enter in the answer entry opens the \"falsch\" box", changed(typed, box_shown, left, top) > 100)
    box_closed = page.act(lambda: xpupil.press("Return"))
    check("Enter closes the box again", changed(start, box_closed, left, top) < 200)

    # A whole task by keys, then Alt+N for the next one.
    class Window:
        """The main window's part of a picture of the page."""
        width, height = DESIGNED

        def __init__(self, pixel):
            self.rgb = lambda x, y: pixel(left + x, top + y)

    try:
        numbers, answer = solve_by_keys(lambda: Window(page.shot()), page.wait)
        check(f"keys solve the task with the numbers {numbers[0]} and {numbers[1]}: {answer}", True)
    except AssertionError as error:
        check(f"keys solve a task ({error})", False)
    next_task = page.act(lambda: xpupil.press("alt+n"))

    # A click on the first number's button opens its workspace.
    workspace = page.act(lambda: xpupil.click(left + 320 + 184, top + 282 + 16))
    check("a click opens the workspace", changed(next_task, workspace, left, top) > 1000)

    errors = json.loads(page.js("window.zerlixErrors"))
    # WebKit rejects a promise of Qt's loader that nobody handles, on a bare Qt page too.
    ours = [e for e in errors if not e.startswith("unhandled: TypeError")]
    check(f"no errors of ours ({errors})", not ours)
    sys.exit(1 if failures else 0)


main()
