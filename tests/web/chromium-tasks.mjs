// Whole tasks in Zerlix's site in headless Chromium, one after another in one run: the first by keys
// only, the second by mouse, the third by finger, each read from the screen, both numbers factorized
// row by row in their workspaces, the tiles sorted into the target rows, the answer's factorization
// checked under the table, the answer given and "Nächste Aufgabe" taken. Also: the clock runs, and a tap
// on an entry asks an Android tablet for its number keyboard. The pictures read are left in OUT.
// Usage: node tests/web/chromium-tasks.mjs SITE OUT
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { checks, endTest, launchChromium, pixels, rgb, serve, waitForProgram } from './browser.mjs';
import { WebPupil, places } from './webpupil.mjs';

const [site, out] = process.argv.slice(2);
assert.ok(site && out, 'usage: chromium-tasks.mjs SITE OUT');
fs.mkdirSync(out, { recursive: true });
const { server, url } = await serve({ site });
const browser = await launchChromium();
const check = checks();

function clockFace(shot, box) {
    const [x0, y0, w, h] = places.clock;
    const face = [];
    for (let y = y0; y < y0 + h; ++y)
        for (let x = x0; x < x0 + w; ++x)
            face.push(rgb(shot, box.left + x, box.top + y).join());
    return face.join(' ');
}

async function solveTask(pupil, device) {
    const kind = await pupil.readKind();
    const numbers = [await pupil.factorize(device, 0), await pupil.factorize(device, 1)];
    const task = `${kind}(${numbers[0].number};${numbers[1].number})`;
    await pupil.waitForTable();
    const astray = await pupil.sortTiles(device, numbers);
    check(`${device}: ${task}: every tile sorted into its target row` +
          (astray.length ? ` (not: ${JSON.stringify(astray)})` : ''), astray.length === 0);
    const { result, factorization, solved } = await pupil.answer(device, kind, numbers);
    check(`${device}: ${task}: the factorization of ${result} under the table is right`, factorization);
    check(`${device}: ${task}: the answer ${result} is taken`, solved);
    check(`${device}: "Nächste Aufgabe" poses the next task`, await pupil.nextTask(device));
}

try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', error => errors.push(String(error)));
    page.on('console', entry => { if (entry.type() === 'error') errors.push(entry.text()); });
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    await page.goto(`${url}/site/`);
    const box = await waitForProgram(page);
    const pupil = new WebPupil(page, box, out);

    const clockBefore = clockFace(await pixels(page), box);
    await solveTask(pupil, 'keys');
    await solveTask(pupil, 'mouse');
    check('the clock runs', clockFace(await pixels(page), box) !== clockBefore);

    await solveTask(pupil, 'finger');

    // Qt gives a tapped entry's keys a hidden input of its own where the browser is an Android
    // tablet's; it asks for the phone pad.
    const tablet = await browser.newPage();
    await tablet.setUserAgent('Mozilla/5.0 (Linux; Android 13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                              'Chrome/120.0.0.0 Safari/537.36');
    await tablet.setViewport({ width: 1024, height: 768, hasTouch: true });
    await tablet.goto(`${url}/site/`);
    await new WebPupil(tablet, await waitForProgram(tablet), out).hit('finger', places.answer);
    const keyboard = await tablet.evaluate(() => {
        const focused = document.activeElement;
        return focused instanceof HTMLInputElement ? focused.getAttribute('inputmode') : focused?.tagName;
    });
    check(`a tap on the answer entry asks for the number keyboard (${keyboard})`, keyboard === 'tel');

    const ours = errors.filter(e => !e.includes('favicon'));
    check(`no errors on the page${ours.length ? ': ' + ours.join(' | ') : ''}`, ours.length === 0);
} finally {
    await endTest(browser, server, check);
}
