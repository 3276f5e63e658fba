// First paint of Zerlix's site against a bare Qt window page built with the same Qt: each page loaded
// in turn into a fresh browser context (nothing cached, no service worker), timed from the start of
// the navigation until a pixel inside its window shows the colour it keeps once the window is painted.
// Usage: node bench/web-first-paint.mjs SITE BARE RUNS
import { closeChromium, launchChromium, pixelAt, sameColour, serve } from '../tests/web/browser.mjs';

const [site, bare, runsText] = process.argv.slice(2);
const runs = Number(runsText) || 7;
const { server, url } = await serve({ site, bare });
const browser = await launchChromium();
// Inside both windows on a 1024 x 768 page, on plain window colour: Zerlix's centred window and the
// bare window at the page's top left.
const probe = [662, 534];

async function load(name, expected, timeout = 120000) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 1024, height: 768 });
        const start = Date.now();
        await page.goto(`${url}/${name}/`, { waitUntil: 'domcontentloaded' });
        for (;;) {
            const colour = await pixelAt(page, ...probe);
            const elapsed = Date.now() - start;
            if (expected ? sameColour(colour, expected) : elapsed > 15000)
                return { elapsed, colour };
            if (elapsed > timeout)
                throw new Error(`${name}: no window painted`);
        }
    } finally {
        await context.close();
    }
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
    // A first load of each page, left to settle, gives the colour its window shows at the probe.
    const colours = {};
    for (const name of ['site', 'bare'])
        colours[name] = (await load(name, null)).colour;
    const times = { site: [], bare: [] }, ratios = [];
    for (let run = 0; run < runs; ++run) {
        for (const name of ['bare', 'site'])
            times[name].push((await load(name, colours[name])).elapsed);
        ratios.push(times.site[run] / times.bare[run]);
    }
    console.log(`first paint, median of ${runs}: Zerlix ${median(times.site)} ms, bare Qt window ` +
                `${median(times.bare)} ms; ratio ${median(ratios).toFixed(2)} (limit 1.5)`);
    console.log(`  Zerlix: ${times.site.join(' ')} ms; bare: ${times.bare.join(' ')} ms`);
} finally {
    await closeChromium(browser);
    server.close();
}
