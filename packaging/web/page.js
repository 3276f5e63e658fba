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
// (the browser's pixel ratio being the desktop's scale), in the page's middle.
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

function placeScreen(scale) {
    const width = Math.round(designed.width * scale), height = Math.round(designed.height * scale);
    screenCanvas.style.width = width + 'px';
    screenCanvas.style.height = height + 'px';
    screenCanvas.style.left = Math.max(0, Math.floor((window.innerWidth - width) / 2)) + 'px';
    screenCanvas.style.top = Math.max(0, Math.floor((window.innerHeight - height) / 2)) + 'px';
}

// Worked out in device pixels, as on the desktop; the canvas is sized in CSS pixels. Qt keeps the
// scale it started with, so a turned tablet moves the window to the new middle without scaling it.
const ratio = window.devicePixelRatio || 1;
const screenScale = windowScale(ratio, { width: window.innerWidth * ratio, height: window.innerHeight * ratio }) / ratio;
placeScreen(screenScale);
window.addEventListener('resize', function () { placeScreen(screenScale); });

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
