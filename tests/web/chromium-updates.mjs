// A changed site reaches the pupils on their next visit, whatever the server's caching headers: here
// those of most servers, a Last-Modified 30 days back and no Cache-Control, which let the browser keep
// the old files as fresh for days. The site is visited, its service worker takes it in, the site is
// changed on the server (a new page.js and, as tools/web/make-site makes it, a new service worker),
// and the next visit must run the new page.js.
// Usage: node tests/web/chromium-updates.mjs SITE
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { checks, endTest, launchChromium, serve, waitForProgram } from './browser.mjs';

const site = process.argv[2];
assert.ok(site, 'usage: chromium-updates.mjs SITE');
// The site's own files, without the precompressed copies this server does not send.
const served = fs.mkdtempSync(path.join(os.tmpdir(), 'zerlix-site-'));
for (const file of fs.readdirSync(site).filter(name => !/\.(br|gz)$/.test(name)))
    fs.copyFileSync(path.join(site, file), path.join(served, file));
const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
const { server, url } = await serve({ site: served }, { 'Last-Modified': monthAgo });
const browser = await launchChromium();
const check = checks();

try {
    const page = await browser.newPage();
    // Leaving the page mid-run asks; the pupil here agrees.
    page.on('dialog', dialog => dialog.accept());
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${url}/site/`);
    await waitForProgram(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 120000, polling: 200 });
    check('the first visit has the site kept for offline use', true);

    const worker = path.join(served, 'service-worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/zerlix-[0-9a-f]+/, 'zerlix-changed'));
    fs.appendFileSync(path.join(served, 'page.js'), '\nwindow.zerlixChanged = true;\n');
    await page.goto('about:blank');
    await page.goto(`${url}/site/`);
    await waitForProgram(page);
    check('the next visit runs the changed site', await page.evaluate(() => window.zerlixChanged === true));
} finally {
    fs.rmSync(served, { recursive: true, force: true });
    await endTest(browser, server, check);
}
