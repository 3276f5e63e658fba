// Zerlix's site in Debian's Chromium, headless with software WebGL, for the browser tests and the
// benchmarks: a small web server for a site folder, the browser with a fresh profile and no network
// chatter, and a pupil at the page who reads its pixels and uses keys, mouse and finger.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import zlib from 'node:zlib';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

// Serves the folders by name (/site/..., /bare/...) on a free port of localhost, with `headers` added to
// every file's answer; resolves to its address.
export function serve(folders, headers = {}) {
    const server = http.createServer((request, response) => {
        const [, name, ...rest] = decodeURIComponent(new URL(request.url, 'http://x').pathname).split('/');
        const file = path.join(folders[name] || '/nonexistent', rest.join('/') || 'index.html');
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', ...headers });
            response.end(data);
        });
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () =>
        resolve({ server, url: `http://127.0.0.1:${server.address().port}` })));
}

export async function launchChromium() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zerlix-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--no-first-run', `--user-data-dir=${profile}`],
    });
    browser.profile = profile;
    return browser;
}

export async function closeChromium(browser) {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
}

// A test script's checks: each is printed as it is made, and those that failed are kept.
export function checks() {
    const failures = [];
    const check = (what, ok) => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); if (!ok) failures.push(what); };
    check.failures = failures;
    return check;
}

// Ends a test script's run: the browser and the server closed, and the script failing if a check did.
export async function endTest(browser, server, check) {
    await closeChromium(browser);
    server.close();
    if (check.failures.length) {
        console.error(`${check.failures.length} check(s) failed`);
        process.exit(1);
    }
}

// The page's pixels as RGBA rows, decoded by the browser itself from a screenshot.
export async function pixels(page) {
    return decodePng(page.browser(), await page.screenshot({ encoding: 'base64' }));
}

// A PNG picture (base64) as RGBA rows, decoded by the browser in a page of its own.
export async function decodePng(browser, png) {
    const decoder = await browser.newPage();
    try {
        return await decoder.evaluate(async data => {
            const image = new Image();
            image.src = 'data:image/png;base64,' + data;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return { width: image.width, height: image.height,
                     data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
        }, png);
    } finally {
        await decoder.close();
    }
}

export function rgb(shot, x, y) {
    const i = 4 * (y * shot.width + x);
    return [shot.data[i], shot.data[i + 1], shot.data[i + 2]];
}

export const sameColour = (a, b, tolerance = 8) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

// The program's main window in the page: the bounding box of everything unlike the page's bottom-right
// corner, where no window of the designed size reaches.
export function windowBox(shot) {
    const background = rgb(shot, shot.width - 1, shot.height - 1);
    let left = shot.width, top = shot.height, right = -1, bottom = -1;
    for (let y = 0; y < shot.height; ++y)
        for (let x = 0; x < shot.width; ++x)
            if (!sameColour(rgb(shot, x, y), background, 2)) {
                left = Math.min(left, x); right = Math.max(right, x);
                top = Math.min(top, y); bottom = Math.max(bottom, y);
            }
    return { left, top, right, bottom };
}

// Waits until the program has painted its window: the loader is gone and the window's grey is there.
export async function waitForProgram(page, timeout = 180000) {
    await page.waitForFunction(() => document.getElementById('loader').hidden, { timeout, polling: 100 });
    const end = Date.now() + timeout;
    for (;;) {
        const shot = await pixels(page);
        const box = windowBox(shot);
        if (box.right - box.left > 600)
            return box;
        if (Date.now() > end)
            throw new Error('the program painted no window');
        await new Promise(r => setTimeout(r, 200));
    }
}

// The colour of one pixel of the page, from a screenshot of just that pixel: quick enough to watch a
// page paint.
export async function pixelAt(page, x, y) {
    const png = Buffer.from(await page.screenshot({ clip: { x, y, width: 1, height: 1 }, encoding: 'base64',
                                                    captureBeyondViewport: false }), 'base64');
    const chunks = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        if (png.toString('latin1', at + 4, at + 8) === 'IDAT')
            chunks.push(png.subarray(at + 8, at + 8 + length));
        at += 12 + length;
    }
    const row = zlib.inflateSync(Buffer.concat(chunks)); // one filter byte, then the pixel
    return [row[1], row[2], row[3]];
}
