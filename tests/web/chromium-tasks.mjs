// Whole tasks in Zerlix's site in headless Chromium, one after another in one run: the first by keys
// only, the second by mouse, the third by finger, each read from the screen, both numbers factorized
// row by row in their workspaces, the tiles sorted into the target rows, the answer's factorization
// checked under the table, the answer given and "Nächste Aufgabe" taken. Also: the clock runs, and on
// tablets a tap on an entry asks for the number keyboard, whose typing reaches the entry. The pictures
// read are left in OUT.
// Usage: node tests/web/chromium-tasks.mjs SITE OUT
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { checks, endTest, launchChromium, pixels, rgb, sameColour, serve, waitForProgram } from './browser.mjs';
import { WebPupil, places } from './webpupil.mjs';

const sleep = ms => new Promise(r => setTimeout(r, ms));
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

    // On a tablet a tap on an entry focuses an input of the page that asks for the phone pad. On Android
    // that is Qt's own hidden input. Elsewhere it is the page's input over the entry, which hands on
    // what is written into it: a digit by its key, a digit a keyboard writes without a key, and a
    // deletion without a key. The entry's text comes back into that input from the program.
    const tablets = {
        'an Android tablet': 'Mozilla/5.0 (Linux; Android 13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                             'Chrome/120.0.0.0 Safari/537.36',
        'an iPad': 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
                   'Version/17.2 Safari/605.1.15',
        'an iPhone': 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 ' +
                     '(KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1',
        'a Chromebook': 'Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                        'Chrome/120.0.0.0 Safari/537.36',
    };
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                     'clipboard-sanitized-write']);
    for (const [tabletName, userAgent] of Object.entries(tablets)) {
        const tablet = await browser.newPage();
        tablet.on('pageerror', error => errors.push(String(error)));
        await tablet.setUserAgent(userAgent);
        await tablet.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
        await tablet.goto(`${url}/site/`);
        const tabletPupil = new WebPupil(tablet, await waitForProgram(tablet), out);
        await tabletPupil.hit('finger', places.answer);
        const focusedInput = () => tablet.evaluate(() => {
            const focused = document.activeElement;
            return focused instanceof HTMLInputElement
                ? { keyboard: focused.getAttribute('inputmode'), entry: focused.dataset.entry, text: focused.value,
                    box: focused.getBoundingClientRect().toJSON() }
                : { keyboard: focused?.tagName };
        });
        const tapped = await focusedInput();
        check(`${tabletName}: a tap on the answer entry asks for the number keyboard (${tapped.keyboard})`,
              tapped.keyboard === 'tel');
        if (tabletName.includes('Android')) {
            check(`${tabletName}: Qt's input takes the keys`, tapped.entry === undefined);
        } else {
            const [x, y] = tabletPupil.at(places.answer);
            check(`${tabletName}: the input lies over the answer entry`,
                  tapped.entry === 'EErgebnis' && tapped.box.left < x && x < tapped.box.right &&
                  tapped.box.top < y && y < tapped.box.bottom);
            await tabletPupil.type('7');
            await tablet.keyboard.sendCharacter('8');
            await tablet.keyboard.sendCharacter('x');
            await sleep(300);
            const written = (await focusedInput()).text;
            await tablet.evaluate(() => document.execCommand('delete'));
            await sleep(300);
            const deleted = (await focusedInput()).text;
            check(`${tabletName}: the entry takes "7" by key and "8" without, refuses "x" (${written}), and ` +
                  `loses the "8" to a deletion (${deleted})`, written === '78' && deleted === '7');
            // The keyboard put away ("Fertig" on iOS): an attached keyboard's keys reach the entry still.
            await tablet.evaluate(() => document.activeElement.blur());
            await tabletPupil.type('5');
            await sleep(300);
            const afterPutAway = await tablet.evaluate(() => [document.activeElement.id,
                                                               document.querySelector('#entries input').value]);
            check(`${tabletName}: with the keyboard put away the canvas takes the keys (${afterPutAway})`,
                  afterPutAway[0] === 'screen' && afterPutAway[1] === '75');

            // After the info window, a tap on the entry focuses its input again; a paste arrives once.
            await tabletPupil.hit('finger', places.info);
            await sleep(500);
            await tablet.keyboard.press('Escape');
            await sleep(500);
            await tabletPupil.hit('finger', places.answer);
            const again = await focusedInput();
            check(`${tabletName}: after the info window a tap on the answer entry focuses its input (${again.entry})`,
                  again.entry === 'EErgebnis');
            await tablet.evaluate(() => navigator.clipboard.writeText('77'));
            await tablet.keyboard.down('Control');
            await tablet.keyboard.press('v');
            await tablet.keyboard.up('Control');
            await sleep(500);
            const pasted = (await focusedInput()).text;
            check(`${tabletName}: Ctrl+V of "77" pastes it once (${pasted})`, pasted === '7577');

            // A 2,000-digit answer gets a box that fits the window: its buttons' row at the bottom and the
            // task's line at the top stay uncovered. Enter closes the box.
            if (tabletName === 'an iPad') {
                await tablet.keyboard.sendCharacter('1'.repeat(2000));
                const before = await tabletPupil.settle();
                await tabletPupil.hit('finger', places.ok);
                const boxShown = await tabletPupil.settle();
                const strip = (shot, top, bottom) => {
                    let count = 0;
                    for (let y = top; y < bottom; ++y)
                        for (let x = 280; x < 736; ++x)
                            if (!sameColour(rgb(shot, ...tabletPupil.at([x, y])), rgb(before, ...tabletPupil.at([x, y])), 24))
                                ++count;
                    return count;
                };
                await tablet.keyboard.press('Enter');
                const closed = await tabletPupil.settle();
                check(`${tabletName}: the box for a 2,000-digit answer lies inside the window, and Enter closes it`,
                      strip(boxShown, 150, 530) > 2000 && strip(boxShown, 0, 30) + strip(boxShown, 537, 573) < 100 &&
                      strip(closed, 150, 530) < 100);
            }
        }
        await tablet.close();
    }

    const ours = errors.filter(e => !e.includes('favicon'));
    check(`no errors on the page${ours.length ? ': ' + ours.join(' | ') : ''}`, ours.length === 0);
} finally {
    await endTest(browser, server, check);
}
