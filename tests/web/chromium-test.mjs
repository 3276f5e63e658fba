// Zerlix's site in headless Chromium: the page loads without errors, the window lies in the page's
// middle, Enter checks an answer and closes the "falsch" box, an Alt shortcut reaches the program and
// not the browser, a finger and F1 open the info window and the keys reach the program again once it
// has closed, a reload mid-run asks first, and "Programm beenden" and Alt+Q ask, end the run and
// offer a new one; the high-contrast look comes where the browser or the address asks for it.
// Usage: node tests/web/chromium-test.mjs SITE
import assert from 'node:assert/strict';
import { checks, endTest, launchChromium, pixels, rgb, sameColour, serve, waitForProgram } from './browser.mjs';

const site = process.argv[2];
assert.ok(site, 'usage: chromium-test.mjs SITE');
const { server, url } = await serve({ site });
const browser = await launchChromium();
const check = checks();

const panelGrey = [212, 208, 200];
const sleep = ms => new Promise(r => setTimeout(r, ms));

// How many pixels of the window's client area, left of the board's clock column excluded, differ.
function changed(a, b, client) {
    let count = 0;
    for (let y = client.top; y < client.top + 573; ++y)
        for (let x = client.left + 270; x < client.left + 736; ++x)
            if (!sameColour(rgb(a, x, y), rgb(b, x, y), 24))
                ++count;
    return count;
}

async function settle(page) {
    await sleep(700);
    return pixels(page);
}

try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', error => errors.push(String(error)));
    page.on('console', entry => { if (entry.type() === 'error') errors.push(entry.text()); });
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${url}/site/`);
    const box = await waitForProgram(page);
    const start = await settle(page);

    // Qt shows each window filling its screen, the canvas, which the page centres.
    const client = { left: box.left, top: box.top };
    const at = (x, y) => [client.left + x, client.top + y];
    check(`window of the designed size in the page's middle (${JSON.stringify(box)})`,
          box.right - box.left + 1 === 736 && box.bottom - box.top + 1 === 573 &&
          Math.abs(box.left - (1023 - box.right)) <= 1 && Math.abs(box.top - (767 - box.bottom)) <= 1);
    check('client area has the panel grey', sameColour(rgb(start, ...at(275, 300)), panelGrey));
    check('loader texts are German', (await page.$eval('#message', e => e.textContent)).includes('Zerlix'));

    // A wrong answer ("1" is never one) checked with Enter: the box opens; Enter closes it again.
    await page.mouse.click(...at(184 + 280 + 70, 37 + 8 + 16));
    await page.keyboard.type('1');
    const typed = await settle(page);
    await page.keyboard.press('Enter');
    const boxShown = await settle(page);
    check('Enter in the answer entry opens the "falsch" box', changed(typed, boxShown, client) > 500);
    await page.keyboard.press('Enter');
    const boxClosed = await settle(page);
    check('Enter closes the box again', changed(boxShown, boxClosed, client) > 500 &&
          changed(start, boxClosed, client) < 400);

    // Alt+1 opens the first number's workspace; the browser does not see the shortcut.
    await page.evaluate(() => {
        window.altDefaults = [];
        window.addEventListener('keydown', e => { if (e.altKey) window.altDefaults.push(e.defaultPrevented); });
    });
    await page.keyboard.down('Alt');
    await page.keyboard.press('1');
    await page.keyboard.up('Alt');
    const workspace = await settle(page);
    check(`Alt+1 opens the workspace (${changed(boxClosed, workspace, client)} pixels changed)`, changed(boxClosed, workspace, client) > 2000);
    check('the browser keeps out of Alt+1',
          (await page.evaluate(() => window.altDefaults)).every(prevented => prevented));

    // A finger on "Info" opens the info window over the main window; Escape closes it again. F1 opens it
    // too, and "Fenster schließen" closes it. Either way the keys reach the program again at once: digits
    // the workspace's entry, and Backspace takes them again.
    const infoClosings = [
        ['a tap on "Info"', () => page.touchscreen.tap(...at(279 + 57, 537 + 16)), 'Escape',
         () => page.keyboard.press('Escape')],
        ['F1', () => page.keyboard.press('F1'), '"Fenster schließen"', () => page.mouse.click(...at(488 + 120, 494 + 16))],
    ];
    let again = workspace;
    for (const [opening, open, closing, close] of infoClosings) {
        await open();
        const info = await settle(page);
        check(`${opening} opens the info window`, changed(workspace, info, client) > 5000);
        await close();
        again = await settle(page);
        check(`${closing} closes the info window`, changed(workspace, again, client) < 400);
        await page.keyboard.type('888');
        const digits = await settle(page);
        for (let i = 0; i < 3; ++i)
            await page.keyboard.press('Backspace');
        const deleted = await settle(page);
        check(`after ${closing} typed digits reach the program (${changed(again, digits, client)} pixels changed) ` +
              'and Backspace deletes them', changed(again, digits, client) > 60 && changed(again, deleted, client) < 30);
    }

    // Leaving the page mid-run (a reload here) meets the browser's question; staying keeps the run.
    const leavingQuestions = [];
    page.on('dialog', dialog => {
        leavingQuestions.push(dialog.type());
        dialog.dismiss();
    });
    await page.evaluate(() => setTimeout(() => location.reload(), 0));
    const kept = await settle(page);
    check(`a reload mid-run asks first (${leavingQuestions})`, leavingQuestions.join() === 'beforeunload');
    check('staying keeps the run', changed(again, kept, client) < 400);

    // "Programm beenden" asks; Escape keeps the run, Enter ("Ja") ends it and the page offers a new one.
    await page.mouse.click(...at(520 + 104, 537 + 16));
    const question = await settle(page);
    check('"Programm beenden" asks', changed(again, question, client) > 500);
    await page.keyboard.press('Escape');
    const keptByEscape = await settle(page);
    check('Escape keeps the run', changed(again, keptByEscape, client) < 400);
    // Alt+Q asks as "Programm beenden" does, in every browser (Firefox keeps Ctrl+Q for itself).
    await page.keyboard.down('Alt');
    await page.keyboard.press('q');
    await page.keyboard.up('Alt');
    check('Alt+Q asks as well', changed(again, await settle(page), client) > 500);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('loader').hidden, { timeout: 10000 });
    const ended = await page.$eval('#card', e => e.innerText);
    check('the page says the run has ended and offers a new one',
          ended.includes('Zerlix ist beendet.') && ended.includes('Neu beginnen'));
    await page.click('#again');
    await waitForProgram(page);
    check('"Neu beginnen" starts Zerlix again, and the ended run let the page go without a question',
          leavingQuestions.length === 1);

    const ours = errors.filter(e => !e.includes('favicon'));
    check(`no errors on the page${ours.length ? ': ' + ours.join(' | ') : ''}`, ours.length === 0);

    // The high-contrast look (black on white) where the browser asks for more contrast or forces its
    // colours, or a teacher's link chooses it; a link can also keep the designed look.
    const looks = [
        ['prefers-contrast: more', [{ name: 'prefers-contrast', value: 'more' }], '', [255, 255, 255]],
        ['forced colours', [{ name: 'forced-colors', value: 'active' }], '', [255, 255, 255]],
        ['?hoher-kontrast', [], '?hoher-kontrast', [255, 255, 255]],
        ['?hoher-kontrast=0 over more contrast', [{ name: 'prefers-contrast', value: 'more' }], '?hoher-kontrast=0',
         panelGrey],
    ];
    for (const [what, features, query, ground] of looks) {
        const looked = await browser.newPage();
        await looked.setViewport({ width: 1024, height: 768 });
        await (await looked.target().createCDPSession()).send('Emulation.setEmulatedMedia', { features });
        await looked.goto(`${url}/site/${query}`);
        const shown = await waitForProgram(looked);
        const shot = await settle(looked);
        check(`${what}: the window's ground is ${ground}`,
              sameColour(rgb(shot, shown.left + 275, shown.top + 300), ground));
        await looked.close();
    }
} finally {
    await endTest(browser, server, check);
}
