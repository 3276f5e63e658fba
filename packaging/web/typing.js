// The entries on a touch screen. A browser opens its on-screen keyboard only for an input element of the
// page that a finger has tapped, and the program draws its entries on its canvas. So the page lays a
// transparent input over each entry that can take text now, kept in step with the entry's text and
// text cursor: a tap on an entry lands on its input, which asks for the number keyboard. The keys it
// receives go on to the program as they reach it on its canvas; what a keyboard writes without keys
// (some on-screen keyboards, dictation, a paste) is handed to the program as an edit of the entry, which passes the
// entry's filter like typed text. The program tells this page where its entries lie. On Android Qt
// does this itself, through a hidden input of its own.
'use strict';

if (navigator.maxTouchPoints > 0) window.zerlixTyping = (function () {
    const screenCanvas = document.getElementById('screen');
    const layer = document.createElement('div');
    layer.id = 'entries';
    document.body.appendChild(layer);

    const inputs = new Map(); // entry name → { input, text, composing }
    let program = null; // the program's { focus(name), edit(name, from, length, inserted) }
    let focusedEntry = null; // the entry that had the program's focus at the last report
    let updating = false;

    // A mouse's click on an entry goes to the program itself, which puts the text cursor where it hit.
    function notePointer(event) {
        layer.classList.toggle('mouse', event.pointerType === 'mouse');
    }
    window.addEventListener('pointerdown', notePointer, true);
    window.addEventListener('pointermove', notePointer, true);

    // Copying, cutting and pasting in an input act on the input alone, which hands a paste on as an
    // edit: Qt's own handlers of the page's clipboard events would paste it a second time.
    for (const type of ['copy', 'cut', 'paste'])
        window.addEventListener(type, function (event) {
            if (layer.contains(event.target))
                event.stopImmediatePropagation();
        }, true);

    // Keys go on to the canvas, except what a keyboard only composes (keyboards that send no keys,
    // dead keys), which arrives as an edit, and copying, cutting and pasting, which act on the input:
    // it holds the entry's text and selection.
    function passOn(event) {
        if (event.isComposing || event.keyCode === 229 || ['Unidentified', 'Process', 'Dead'].includes(event.key))
            return;
        if ((event.ctrlKey || event.metaKey) && !event.altKey && ['c', 'x', 'v'].includes(event.key.toLowerCase()))
            return;
        event.preventDefault();
        const copy = new KeyboardEvent(event.type, {
            key: event.key, code: event.code, location: event.location, repeat: event.repeat,
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
            bubbles: false, cancelable: true,
        });
        for (const legacy of ['keyCode', 'which', 'charCode'])
            Object.defineProperty(copy, legacy, { value: event[legacy] });
        screenCanvas.dispatchEvent(copy);
    }

    // What changed in the input since the entry's text was last put into it, as one replacement.
    function takeEdit(name) {
        const state = inputs.get(name);
        if (!state || !program)
            return;
        const before = state.text, after = state.input.value;
        if (before === after)
            return;
        let start = 0;
        while (start < before.length && start < after.length && before[start] === after[start])
            ++start;
        let end = 0;
        while (end < before.length - start && end < after.length - start &&
               before[before.length - 1 - end] === after[after.length - 1 - end])
            ++end;
        program.edit(name, start, before.length - start - end, after.slice(start, after.length - end));
    }

    function makeInput(name) {
        const input = document.createElement('input');
        input.type = 'text';
        input.setAttribute('inputmode', 'tel');
        input.setAttribute('autocomplete', 'off');
        input.setAttribute('autocorrect', 'off');
        input.setAttribute('autocapitalize', 'off');
        input.spellcheck = false;
        input.dataset.entry = name;
        input.addEventListener('focus', function () {
            // An entry that cannot take text any more leaves the keys to the canvas.
            if (program && !updating && !program.focus(name))
                screenCanvas.focus({ preventScroll: true });
        });
        // Where the keyboard was put away with nothing else taking the focus (iOS's "Fertig"), the keys
        // of an attached keyboard go to the canvas again.
        input.addEventListener('blur', function (event) {
            if (!event.relatedTarget && !updating)
                screenCanvas.focus({ preventScroll: true });
        });
        input.addEventListener('keydown', passOn);
        input.addEventListener('keyup', passOn);
        input.addEventListener('input', function (event) {
            if (!event.isComposing)
                takeEdit(name);
        });
        input.addEventListener('compositionstart', function () { state.composing = true; });
        input.addEventListener('compositionend', function () {
            state.composing = false;
            takeEdit(name);
        });
        layer.appendChild(input);
        const state = { input, text: '', composing: false };
        inputs.set(name, state);
        return state;
    }

    function showSelection(input, entry) {
        const direction = !entry.selectionLength ? 'none'
                          : entry.cursor === entry.selectionStart ? 'backward' : 'forward';
        input.setSelectionRange(entry.selectionStart, entry.selectionStart + entry.selectionLength, direction);
    }

    let lastReport = null;

    // Each input over its entry, wherever the canvas lies now and however large it is.
    function placeInputs(report) {
        // The canvas as drawn, scaled as a picture where the page has changed size (page.js).
        const canvasBox = Element.prototype.getBoundingClientRect.call(screenCanvas);
        const scaleX = canvasBox.width / report.screen.width, scaleY = canvasBox.height / report.screen.height;
        for (const entry of report.entries) {
            const input = inputs.get(entry.name).input;
            input.style.left = canvasBox.left + (entry.x - report.screen.x) * scaleX + 'px';
            input.style.top = canvasBox.top + (entry.y - report.screen.y) * scaleY + 'px';
            input.style.width = entry.width * scaleX + 'px';
            input.style.height = entry.height * scaleY + 'px';
        }
    }
    // The page fits the canvas anew after a resize, in a handler that runs after this one.
    window.addEventListener('resize', function () {
        requestAnimationFrame(function () {
            if (lastReport)
                placeInputs(lastReport);
        });
    });

    // The program's report: its screen and its entries that can take text, in screen coordinates.
    function update(report) {
        updating = true;
        lastReport = report;
        try {
            const hadFocus = layer.contains(document.activeElement);
            const reported = new Set();
            let focused = null;
            for (const entry of report.entries) {
                reported.add(entry.name);
                const state = inputs.get(entry.name) || makeInput(entry.name);
                const input = state.input;
                if (entry.focused)
                    focused = entry.name;
                // A keyboard's composing is left alone; the entry's text comes back once it is written.
                if (state.composing)
                    continue;
                state.text = entry.text;
                if (input.value !== entry.text)
                    input.value = entry.text;
                if (document.activeElement === input)
                    showSelection(input, entry);
            }
            for (const [name, state] of inputs) {
                if (!reported.has(name)) {
                    state.input.remove();
                    inputs.delete(name);
                }
            }
            placeInputs(report);
            // The page's focus follows the program's: into the input of an entry the program has put its
            // focus on, and back to the canvas when the program's focus has left the entries.
            if (focused && (focused !== focusedEntry || hadFocus)) {
                const input = inputs.get(focused).input;
                if (document.activeElement !== input) {
                    input.focus({ preventScroll: true });
                    showSelection(input, report.entries.find(entry => entry.name === focused));
                }
            } else if (!focused && hadFocus)
                screenCanvas.focus({ preventScroll: true });
            focusedEntry = focused;
        } finally {
            updating = false;
        }
    }

    return {
        // Whether the program's entries are left to these inputs: not where Qt has made a hidden input
        // of its own for them (on Android), which takes keys from the whole window and would take them
        // from these inputs too.
        connect(focus, edit) {
            if (document.querySelector('input')) {
                layer.remove();
                return false;
            }
            program = { focus, edit };
            return true;
        },
        update,
    };
})();
