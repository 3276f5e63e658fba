// Zerlix's window in browser areas of every size: started in areas smaller than the window (a 1280×720
// laptop with its browser bars, a Chromebook in split screen) and changed mid-run (a window halved and
// made lower, a browser zoom to 200 %), the whole window lies inside the page, drawn whole, and takes
// clicks where it is drawn; after all that a task is still solved by mouse. An area too small for
// readable texts gets the German request for more room instead, and the window once there is room.
// Usage: node tests/web/chromium-sizes.mjs SITE OUT
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { checks, endTest, launchChromium, pixels, rgb, sameColour, serve, waitForProgram, windowBox } from './browser.mjs';
import { WebPupil } from './webpupil.mjs';

const [site, out] = process.argv.slice(2);
assert.ok(site && out, 'usage: chromium-sizes.mjs SITE OUT');
fs.mkdirSync(out, { recursive: true });
const { server, url } = await serve({ site });
const browser = await launchChromium();
const check = checks();
const sleep = ms => new Promise(r => setTimeout(r, ms));
const designed = { width: 736, height: 573 };

// The window as drawn at scale 1, in designed pixels.
async function reference(page) {
    const shot = await pixels(page);
    const box = windowBox(shot);
    return { at: (x, y) => rgb(shot, box.left + x, box.top + y) };
}

// Where the window lies in a picture of the page, and how much of it looks as at scale 1: the share of
// points on a grid over the window whose colour matches the reference's at the same designed place.
// Texts that name the task and the clock differ; a window cut, halved or drawn in part does not match.
function look(shot, ref) {
    const box = windowBox(shot);
    const scaleX = (box.right - box.left + 1) / designed.width, scaleY = (box.bottom - box.top + 1) / designed.height;
    let points = 0, alike = 0;
    for (let y = 2; y < designed.height - 2; y += 6)
        for (let x = 2; x < designed.width - 2; x += 6) {
            ++points;
            const drawn = rgb(shot, Math.floor(box.left + (x + 0.5) * scaleX), Math.floor(box.top + (y + 0.5) * scaleY));
            if (sameColour(drawn, ref.at(x, y), 48))
                ++alike;
        }
    return { box, scaleX, scaleY, alike: alike / points };
}

// The window inside the page, of the designed shape, drawn whole, and a click or tap on "Info" where
// it is drawn opens the info window (Escape closes it again).
async function checkWindow(page, ref, where, device = 'mouse') {
    await sleep(1500);
    fs.writeFileSync(`${out}/${where.replace(/[^0-9a-z×%]+/gi, '-')}.png`, await page.screenshot());
    const shot = await pixels(page);
    const { box, scaleX, scaleY, alike } = look(shot, ref);
    const inside = box.left >= 0 && box.top >= 0 && box.right < shot.width && box.bottom < shot.height;
    check(`${where}: the whole window inside the page (${JSON.stringify(box)} in ${shot.width}×${shot.height})`,
          inside && Math.abs(scaleX - scaleY) < 0.01 && box.right - box.left > 400);
    check(`${where}: the window drawn whole (${Math.round(alike * 100)} % as at scale 1)`, alike > 0.9);
    const ratio = shot.width / (await page.evaluate(() => window.innerWidth));
    const [x, y] = [(box.left + (279 + 57) * scaleX) / ratio, (box.top + (537 + 16) * scaleY) / ratio];
    await (device === 'finger' ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
    await sleep(1000);
    const info = look(await pixels(page), ref).alike;
    await page.keyboard.press('Escape');
    await sleep(1000);
    const back = look(await pixels(page), ref).alike;
    check(`${where}: a ${device === 'finger' ? 'tap' : 'click'} on "Info" opens the info window, Escape ` +
          'closes it', info < 0.7 && back > 0.9);
}

try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', error => errors.push(String(error)));
    page.on('console', entry => { if (entry.type() === 'error') errors.push(entry.text()); });
    page.on('dialog', dialog => dialog.accept());
    // A touch screen's page throughout (puppeteer reloads a page when that changes): the entries take
    // their typing through the page's inputs, which must follow the window too.
    const touchScreen = { hasTouch: true, deviceScaleFactor: 1 };
    await page.setViewport({ ...touchScreen, width: 1366, height: 768 });
    await page.goto(`${url}/site/`);
    await waitForProgram(page);
    await sleep(1500);
    const ref = await reference(page);

    // Mid-run: the window halved, made lower, the browser zoomed to 200 % (half the CSS pixels, each
    // two device pixels), and back.
    const changes = [
        ['halved to 683×768', { width: 683, height: 768 }, 'mouse'],
        ['made lower, 1366×500', { width: 1366, height: 500 }, 'finger'],
        ['zoomed to 200 %', { width: 683, height: 384, deviceScaleFactor: 2 }, 'mouse'],
        ['back at 1366×768', { width: 1366, height: 768 }, 'finger'],
    ];
    for (const [where, viewport, device] of changes) {
        await page.setViewport({ ...touchScreen, ...viewport });
        await checkWindow(page, ref, `mid-run, ${where}`, device);
    }
    const pupil = new WebPupil(page, windowBox(await pixels(page)), out);
    const kind = await pupil.readKind();
    const numbers = [await pupil.factorize('mouse', 0), await pupil.factorize('mouse', 1)];
    await pupil.waitForTable();
    const { result, solved } = await pupil.answer('mouse', kind, numbers);
    check(`after the changes the mouse solves ${kind}(${numbers[0].number};${numbers[1].number}) = ${result}`, solved);

    // Too small to read: the request for more room, then the window once there is room; mid-run too.
    const roomy = { ...touchScreen, width: 1024, height: 768 };
    const cramped = { ...touchScreen, width: 600, height: 400 };
    const card = () => page.evaluate(() => document.getElementById('loader').hidden ? '' :
                                           document.getElementById('card').innerText);
    await page.setViewport(cramped);
    check('a cramped page mid-run asks for more room', (await card()).includes('zu klein'));
    await page.setViewport(roomy);
    await checkWindow(page, ref, 'mid-run, with room again');
    await page.setViewport(cramped);
    await page.reload();
    await sleep(3000);
    check('a cramped page asks for more room before it starts', (await card()).includes('zu klein'));
    await page.setViewport(roomy);
    await waitForProgram(page);
    check('with room the program starts', true);

    // Started in areas smaller than the window.
    for (const [width, height] of [[1024, 480], [1000, 560], [683, 768]]) {
        await page.setViewport({ ...touchScreen, width, height });
        await page.reload();
        await waitForProgram(page);
        await checkWindow(page, ref, `started at ${width}×${height}`);
    }

    const ours = errors.filter(e => !e.includes('favicon'));
    check(`no errors on the page${ours.length ? ': ' + ours.join(' | ') : ''}`, ours.length === 0);
} finally {
    await endTest(browser, server, check);
}
