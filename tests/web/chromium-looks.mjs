// Zerlix's site in headless Chromium looks as the desktop program does: the window at the start, with the
// box for a wrong answer over it, and with the first number's workspace open, compared pixel by pixel
// with the desktop program's pictures of the same states (tests/web/offscreen-states). The task's
// numbers and the clock differ between two runs, and are left out where they show. Pictures of each
// state from the browser and of the differences are left in OUT.
// Usage: node tests/web/chromium-looks.mjs SITE DESKTOP-PICTURES OUT
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { checks, decodePng, endTest, launchChromium, pixels, rgb, serve, waitForProgram } from './browser.mjs';

const [site, desktop, out] = process.argv.slice(2);
assert.ok(site && desktop && out, 'usage: chromium-looks.mjs SITE DESKTOP-PICTURES OUT');
fs.mkdirSync(out, { recursive: true });
const { server, url } = await serve({ site });
const browser = await launchChromium();
const check = checks();
const sleep = ms => new Promise(r => setTimeout(r, ms));

const size = { width: 736, height: 573 };
// Where the two runs show different things, as [left, top, width, height] in the window.
const masks = {
    clock: [209, 16, 40, 17],
    taskLine: [288, 48, 169, 24],
    // The opening buttons name their numbers in the middle; their ovals stay compared.
    firstButtonCaption: [330, 286, 349, 25],
    secondButtonCaption: [330, 350, 349, 25],
    workspaceHeading: [288, 248, 433, 25],
    workspaceNumber: [288, 288, 57, 25],
};
// A pixel differs when a colour channel differs by more than this: the two renderings of text differ
// in their antialiasing.
const channelTolerance = 40;
// Differing pixels allowed outside the masks: the edges of text; a missing control, a panel of
// another colour or a shifted layout differ in thousands.
const allowedDifferences = 600;

// The box for a wrong answer is a window of its own: in the browser Qt draws its title bar, on the
// desktop the window manager does, and each platform places it. Where it lies in a picture: the
// bounding box of what differs from the start, the entry's "1" and the masks left out.
function boxOver(picture, start, origin, boxes) {
    const entry = [464, 45, 153, 32];
    let left = size.width, top = size.height, right = -1, bottom = -1;
    for (let y = 0; y < size.height; ++y)
        for (let x = 0; x < size.width; ++x)
            if (!masked(x, y, [...boxes, entry]) &&
                rgb(picture, origin.left + x, origin.top + y).some((v, i) => Math.abs(v - rgb(start, origin.left + x, origin.top + y)[i]) > channelTolerance)) {
                left = Math.min(left, x); right = Math.max(right, x);
                top = Math.min(top, y); bottom = Math.max(bottom, y);
            }
    return [left, top, right - left + 1, bottom - top + 1];
}

const masked = (x, y, boxes) => boxes.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);

// Compares the browser's window with the desktop's picture; leaves both and their differences in out.
function compare(name, shot, box, picture, boxes) {
    const ppm = (file, colour) => {
        const body = Buffer.alloc(size.width * size.height * 3);
        for (let y = 0; y < size.height; ++y)
            for (let x = 0; x < size.width; ++x)
                body.set(colour(x, y), 3 * (y * size.width + x));
        fs.writeFileSync(path.join(out, file), Buffer.concat([Buffer.from(`P6\n${size.width} ${size.height}\n255\n`), body]));
    };
    const web = (x, y) => rgb(shot, box.left + x, box.top + y);
    const desk = (x, y) => rgb(picture, x, y);
    const differs = (x, y) => web(x, y).some((v, i) => Math.abs(v - desk(x, y)[i]) > channelTolerance);
    let count = 0;
    for (let y = 0; y < size.height; ++y)
        for (let x = 0; x < size.width; ++x)
            if (!masked(x, y, boxes) && differs(x, y))
                ++count;
    ppm(`${name}-browser.ppm`, web);
    ppm(`${name}-differences.ppm`, (x, y) => masked(x, y, boxes) ? [128, 128, 128]
                                        : differs(x, y) ? [255, 0, 0] : [255, 255, 255]);
    check(`${name}: ${count} pixels differ from the desktop program's (at most ${allowedDifferences})`,
          picture.width === size.width && picture.height === size.height && count <= allowedDifferences);
}

async function desktopPicture(name) {
    return decodePng(browser, fs.readFileSync(path.join(desktop, name + '.png')).toString('base64'));
}

try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${url}/site/`);
    const box = await waitForProgram(page);
    const at = (x, y) => [box.left + x, box.top + y];
    const settle = async () => { await sleep(700); return pixels(page); };
    const { clock, taskLine, firstButtonCaption, secondButtonCaption, workspaceHeading, workspaceNumber } = masks;

    const start = [clock, taskLine, firstButtonCaption, secondButtonCaption];
    const webStart = await settle(), desktopStart = await desktopPicture('start');
    compare('start', webStart, box, desktopStart, start);

    await page.mouse.click(...at(540, 61));
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    const webBox = await settle(), desktopBox = await desktopPicture('falsch');
    const boxes = [boxOver(webBox, webStart, box, start), boxOver(desktopBox, desktopStart, { left: 0, top: 0 }, start)];
    // The page draws the box's frame and title bar; the desktop's picture holds only its inside.
    const [frameWidth, frameHeight] = [boxes[0][2] - boxes[1][2], boxes[0][3] - boxes[1][3]];
    check(`the "falsch" box shows in both, alike in size (${JSON.stringify(boxes)})`,
          boxes.every(([, , w, h]) => w > 150 && h > 50) &&
          frameWidth >= 0 && frameWidth <= 12 && frameHeight >= 0 && frameHeight <= 40);
    compare('falsch', webBox, box, desktopBox, [...start, ...boxes]);
    await page.keyboard.press('Enter');

    await page.mouse.click(...at(504, 298));
    compare('workspace', await settle(), box, await desktopPicture('workspace'),
            [clock, taskLine, workspaceHeading, workspaceNumber]);
} finally {
    await endTest(browser, server, check);
}
