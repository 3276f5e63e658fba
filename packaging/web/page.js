// Starts Zerlix on its page: checks that the browser can run it, shows the loading progress, hands the
// canvas to the program, and says in German what went wrong or that the run has ended.
'use strict';

const screenCanvas = document.getElementById('screen');
const loader = document.getElementById('loader');
const progress = document.getElementById('progress');
const message = document.getElementById('message');
const hint = document.getElementById('hint');
const again = document.getElementById('again');

const otherWays = 'Versuche es mit einem aktuellen Browser (Firefox, Chrome, Edge oder Safari) ' +
    'oder nutze das Zerlix-Programm für den Computer.';

function show(text, advice, offerRestart) {
    loader.hidden = false;
    progress.hidden = true;
    message.textContent = text;
    hint.textContent = advice || '';
    again.hidden = !offerRestart;
    if (offerRestart)
        again.focus();
}

function webGLAvailable() {
    try {
        const canvas = document.createElement('canvas');
        return !!(window.WebGLRenderingContext && (canvas.getContext('webgl') || canvas.getContext('experimental-webgl')));
    } catch (e) {
        return false;
    }
}

// The WebAssembly file's download, counted against its size as the site was made, so that the bar moves
// whether or not the server compresses it.
const wasmSize = Number(document.documentElement.dataset.wasmSize) || 0;
const plainFetch = window.fetch.bind(window);
window.fetch = function (resource, options) {
    return plainFetch(resource, options).then(function (response) {
        if (!String(resource).endsWith('.wasm') || !response.ok || !response.body || !wasmSize)
            return response;
        let received = 0;
        const counted = response.body.pipeThrough(new TransformStream({
            transform(chunk, controller) {
                received += chunk.byteLength;
                progress.value = Math.min(received / wasmSize, 1) * 0.9;
                controller.enqueue(chunk);
            }
        }));
        return new Response(counted, { status: response.status, statusText: response.statusText, headers: response.headers });
    });
};

// Called by the program when the pupil has ended it: a page cannot close its tab.
window.zerlixEnded = function () {
    screenCanvas.style.visibility = 'hidden';
    show('Zerlix ist beendet.', 'Mit „Neu beginnen“ startest du eine neue Runde mit zehn Aufgaben.', true);
};
again.addEventListener('click', function () { location.reload(); });

// Called by the program once it runs: leaving the page (a reload, Back, the tab closed) ends the run as
// closing the window does, so the browser asks first whenever the program's own close would ask.
window.zerlixAskBeforeLeaving = function (mustAsk) {
    window.addEventListener('beforeunload', function (event) {
        if (mustAsk()) {
            event.preventDefault();
            event.returnValue = '';
        }
    });
};

// The program's Alt shortcuts and F1 belong to the program, not to the browser's menus and help.
window.addEventListener('keydown', function (event) {
    if (loader.hidden && ((event.altKey && !event.ctrlKey) || event.key === 'F1'))
        event.preventDefault();
}, true);

// A tablet's keyboard for the entries: digits with "*" (and "+", which the entries take as "*"), the
// phone pad, where the browser offers it. typing.js asks for it, and on Android, where Qt types through
// a hidden input element of its own, this asks for it there.
new MutationObserver(function (changes) {
    for (const change of changes)
        for (const node of change.addedNodes)
            if (node instanceof HTMLInputElement)
                node.setAttribute('inputmode', 'tel');
}).observe(document.body, { childList: true, subtree: true });

// The program's screen is the canvas, and Qt shows each of its windows filling it: the canvas is the
// main window's designed size at the scale the desktop program chooses for a screen of the page's size
// (the browser's pixel ratio being the desktop's scale), in the page's middle, fitted again whenever
// the page changes size (a resize, a turned tablet, a browser zoom).
const designed = { width: 736, height: 573 };

function windowScale(desktopScale, room) {
    const fits = scale => designed.width * scale <= room.width && designed.height * scale <= room.height;
    if (fits(desktopScale))
        return desktopScale;
    for (let scale = Math.ceil(desktopScale * 4) / 4 - 0.25; scale >= 1; scale -= 0.25)
        if (fits(scale))
            return scale;
    let scale = 0.99;
    while (scale > 0.1 && !fits(scale))
        scale = Math.round(scale * 100 - 1) / 100;
    return scale;
}

// The browser's own pixel ratio; Qt is told another one (below).
const ratioGetter = (Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
                     Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio') || {}).get;
const loadedRatio = window.devicePixelRatio || 1;
const browserRatio = () => (ratioGetter && ratioGetter.call(window)) || loadedRatio;

// The window's scale in device pixels, as on the desktop, and the canvas's size for it in CSS pixels.
const fittingScale = () => windowScale(browserRatio(), { width: window.innerWidth * browserRatio(),
                                                         height: window.innerHeight * browserRatio() });
const canvasSize = scale => ({ width: Math.round(designed.width * scale / browserRatio()),
                               height: Math.round(designed.height * scale / browserRatio()) });

// The window's smallest texts are 11 pixels high; below 9 CSS pixels a pupil cannot read them. CSS
// pixels as the page was opened: a browser zoom enlarges them, and the window with them.
const readable = size => 11 * size.width * browserRatio() / designed.width / loadedRatio >= 9;
const tooSmall = ['Das Browserfenster ist zu klein für Zerlix.',
                  'Drehe das Gerät ins Querformat oder vergrößere das Fenster.'];

// Qt 6.4 draws its windows broken below scale 1, and whenever its screen changes size or pixel ratio
// under it. So the canvas keeps the size it started with, and Qt is told one pixel ratio for good, at
// which the canvas holds the window at the start's scale, or at scale 1 where that is below 1 (the
// browser shrinks the picture to the canvas). Qt makes the canvas's pixels its CSS size times that
// ratio, cut to whole pixels: where rounding would cut off one of the window's, the ratio is raised by
// a trifle.
let started = null; // the canvas's size in CSS pixels when the program started

function tellProgramRatio(scale) {
    const drawingScale = Math.max(scale, 1);
    const exact = Math.max(designed.width * drawingScale / started.width,
                           designed.height * drawingScale / started.height);
    const whole = Math.floor(started.width * exact) >= Math.round(designed.width * drawingScale) &&
                  Math.floor(started.height * exact) >= Math.round(designed.height * drawingScale);
    const programRatio = whole ? exact : exact * (1 + 1e-9);
    Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => programRatio });
}

// Once the program runs, a new size of the page (a resize, a turned tablet, a browser zoom) fits the
// window by scaling the canvas as a picture. Qt measures its screen with getBoundingClientRect, which
// would count that scaling in, so the canvas tells it its own size; and the mouse's and the fingers'
// events on it reach Qt at the places they would have on the canvas unscaled.
let shown = 1; // the canvas's scale as a picture
const boundingBox = Element.prototype.getBoundingClientRect;
screenCanvas.getBoundingClientRect = function () {
    const box = boundingBox.call(this);
    return new DOMRect(box.left, box.top, this.offsetWidth, this.offsetHeight);
};

// The event told anew with its points where they lie on the unscaled canvas: those on the canvas, and
// a held mouse's beyond it. A mouse's own default actions stay (a click focuses the canvas); a touch's
// do not, whose emulated mouse events would press a second time.
const retold = new WeakSet();
function retell(event) {
    const held = event.type === 'mouseup' || (event.type === 'mousemove' && event.buttons);
    if (shown === 1 || retold.has(event) || (event.target !== screenCanvas && !held))
        return;
    event.stopImmediatePropagation();
    const touch = window.TouchEvent && event instanceof TouchEvent; // browsers without touch have none
    if (touch)
        event.preventDefault();
    const box = boundingBox.call(screenCanvas);
    const place = point => ({ clientX: box.left + (point.clientX - box.left) / shown,
                              clientY: box.top + (point.clientY - box.top) / shown });
    let copy;
    if (touch) {
        const touches = list => Array.from(list, finger => new Touch({
            identifier: finger.identifier, target: finger.target, screenX: finger.screenX, screenY: finger.screenY,
            pageX: place(finger).clientX + window.scrollX, pageY: place(finger).clientY + window.scrollY,
            radiusX: finger.radiusX, radiusY: finger.radiusY, rotationAngle: finger.rotationAngle,
            force: finger.force, ...place(finger) }));
        copy = new TouchEvent(event.type, {
            bubbles: true, cancelable: true, view: window, touches: touches(event.touches),
            targetTouches: touches(event.targetTouches), changedTouches: touches(event.changedTouches),
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey });
    } else {
        const Kind = event instanceof WheelEvent ? WheelEvent : MouseEvent;
        copy = new Kind(event.type, {
            bubbles: true, cancelable: true, view: window, detail: event.detail, screenX: event.screenX,
            screenY: event.screenY, button: event.button, buttons: event.buttons, relatedTarget: event.relatedTarget,
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
            movementX: event.movementX / shown, movementY: event.movementY / shown,
            deltaX: event.deltaX, deltaY: event.deltaY, deltaZ: event.deltaZ, deltaMode: event.deltaMode,
            ...place(event) });
    }
    retold.add(copy);
    event.target.dispatchEvent(copy);
}
for (const type of ['mousedown', 'mouseup', 'mousemove', 'dblclick', 'wheel', 'touchstart', 'touchmove',
                    'touchend', 'touchcancel'])
    window.addEventListener(type, retell, { capture: true, passive: false });

function placeScreen() {
    const size = canvasSize(fittingScale());
    const base = started || size;
    shown = started ? Math.min(size.width / base.width, size.height / base.height) : 1;
    screenCanvas.style.width = base.width + 'px';
    screenCanvas.style.height = base.height + 'px';
    screenCanvas.style.transformOrigin = '0 0';
    screenCanvas.style.transform = shown === 1 ? '' : `scale(${shown})`;
    screenCanvas.style.left = Math.max(0, Math.floor((window.innerWidth - base.width * shown) / 2)) + 'px';
    screenCanvas.style.top = Math.max(0, Math.floor((window.innerHeight - base.height * shown) / 2)) + 'px';
    return size;
}
placeScreen();

let waitingForRoom = false; // the start waits while the page is too small for a readable window
let covered = false; // the running program is covered by the request for more room
window.addEventListener('resize', function () {
    const size = placeScreen();
    if (started && !waitingForRoom) {
        if (!readable(size) !== covered) {
            covered = !covered;
            if (covered) {
                show(...tooSmall);
            } else {
                loader.hidden = true;
                screenCanvas.focus({ preventScroll: true });
            }
        }
    } else if (waitingForRoom && readable(size)) {
        waitingForRoom = false;
        load();
    }
});

function start() {
    if (location.protocol === 'file:') {
        show('Zerlix kann nicht direkt als Datei geöffnet werden.',
             'Browser laden das Programm nur von einem Webserver. Starte im Ordner von Zerlix ' +
             '„python3 -m http.server“ und öffne http://localhost:8000 – oder lege den Ordner auf den ' +
             'Webspace der Schule.');
        return;
    }
    if (typeof WebAssembly !== 'object') {
        show('Dieser Browser kann Zerlix nicht ausführen: er unterstützt kein WebAssembly.', otherWays);
        return;
    }
    if (!webGLAvailable()) {
        show('Dieser Browser kann Zerlix nicht anzeigen: WebGL ist nicht verfügbar.',
             'Ist in den Einstellungen des Browsers die Hardwarebeschleunigung ausgeschaltet, schalte sie ein. ' +
             otherWays);
        return;
    }
    if (!readable(canvasSize(fittingScale()))) {
        show(...tooSmall);
        waitingForRoom = true;
        return;
    }
    load();
}

function load() {
    loader.hidden = false;
    progress.hidden = false;
    message.textContent = 'Zerlix wird geladen …';
    hint.textContent = '';
    const scale = fittingScale();
    started = canvasSize(scale);
    placeScreen();
    tellProgramRatio(scale);
    progress.value = 0;
    const qtLoader = QtLoader({
        canvasElements: [screenCanvas],
        showLoader: function (state) {
            if (state !== 'Downloading')
                message.textContent = 'Zerlix wird gestartet …';
        },
        showCanvas: function () {
            progress.value = 1;
            loader.hidden = true;
            screenCanvas.focus();
            // The program starts right after this and paints in the next frame.
            requestAnimationFrame(function () { setTimeout(keepForOffline, 0); });
        },
        showError: function (error) {
            show('Zerlix konnte nicht geladen werden.',
                 'Prüfe die Verbindung und lade die Seite neu. ' + otherWays);
            console.error(error);
        },
        showExit: function () {
            screenCanvas.style.visibility = 'hidden';
            show('Zerlix ist unerwartet beendet worden.', 'Mit „Neu beginnen“ startest du Zerlix noch einmal.', true);
        },
    });
    qtLoader.loadEmscriptenModule('zerlix');
}

// Once visited, the page works offline and can be put on a tablet's home screen. The service worker
// fetches every file of the site again to keep it; registered only after the program's first frame,
// so that its downloads do not compete with the program's download, compilation and start.
function keepForOffline() {
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('service-worker.js').catch(function () {});
}

start();
