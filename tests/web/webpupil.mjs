// A pupil at Zerlix's page who solves whole tasks with one device: keys only, the mouse, or a finger
// (typing the numbers on a keyboard in the last two cases, as on a tablet's own). The pupil learns the
// task from the window's pixels, as tests/support/screennumbers.py reads them, and finds the controls
// at their places in the window's designed layout.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { pixels, rgb, sameColour } from './browser.mjs';

const reader = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'support', 'screennumbers.py');
const sleep = ms => new Promise(r => setTimeout(r, ms));

// Window coordinates: the middles of buttons and entries, boxes as [left, top, width, height].
export const places = {
    answer: [540, 61], ok: [676, 61], next: [608, 132], info: [336, 553],
    workspaceButton: [[504, 298], [504, 362]],
    // Row r of the workspace lies 32 pixels below row r - 1.
    row: r => [520, 301 + 32 * r], check: r => [628, 346 + 32 * r],
    further: r => [448, 346 + 32 * r], done: r => [628, 346 + 32 * r],
    tableEntry: [536, 331], tableCheck: [620, 380],
    tick: [636, 46, 30, 30], tableTick: [694, 364, 27, 25],
    clock: [197 + 12, 8 + 8, 40, 17],
};
export const entryYellow = [255, 255, 157];
const tileSilver = [192, 192, 192];

export function primeFactors(n) {
    const factors = [];
    for (let p = 2; n > 1; ++p)
        for (; n % p === 0; n /= p)
            factors.push(p);
    return factors;
}

const gcd = (a, b) => (b ? gcd(b, a % b) : a);

// The tiles of a number as the table loads them: 10 pixels a character and 4 more wide, 6 apart from
// the table's left 70, in the source row at the table's top 45 (first number) or 77 (second); the
// table's top-left corner lies at 280, 104 in the window. The target row lies 81 or 84 pixels lower.
export function tiles(k, factors) {
    const top = 104 + [45, 77][k];
    const drop = [81, 84][k];
    let left = 280 + 70;
    return factors.map(factor => {
        const width = 10 * String(factor).length + 4;
        const tile = { left, top, width, drop, middle: [left + width / 2, top + 15] };
        left += width + 6;
        return tile;
    });
}

// A picture of the window as a PPM file, for the reader.
function savePicture(shot, box, file) {
    const width = 736, height = 573;
    const body = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x)
            body.set(rgb(shot, box.left + x, box.top + y), 3 * (y * width + x));
    fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), body]));
}

function read(...args) {
    return execFileSync('python3', [reader, ...args], { encoding: 'utf8' }).trim();
}

export class WebPupil {
    // box: the window's place in the page; out: a folder for the pictures the pupil read.
    constructor(page, box, out) {
        this.page = page;
        this.box = box;
        this.out = out;
        this.digits = null;
    }

    at([x, y]) {
        return [this.box.left + x, this.box.top + y];
    }

    async settle(ms = 700) {
        await sleep(ms);
        this.shot = await pixels(this.page);
        return this.shot;
    }

    colour(point) {
        return rgb(this.shot, ...this.at(point));
    }

    // Whether a green tick shows in the box.
    ticked([x0, y0, w, h]) {
        for (let y = y0; y < y0 + h; ++y)
            for (let x = x0; x < x0 + w; ++x) {
                const [r, g, b] = this.colour([x, y]);
                if (g > 140 && r < 80 && b < 80)
                    return true;
            }
        return false;
    }

    picture(name) {
        const file = path.join(this.out, name + '.ppm');
        savePicture(this.shot, this.box, file);
        return file;
    }

    async keys(...keys) {
        for (const key of keys) {
            const parts = key.split('+');
            for (const modifier of parts.slice(0, -1))
                await this.page.keyboard.down(modifier);
            await this.page.keyboard.press(parts.at(-1));
            for (const modifier of parts.slice(0, -1).reverse())
                await this.page.keyboard.up(modifier);
            await sleep(80);
        }
    }

    async type(text) {
        await this.page.keyboard.type(text, { delay: 50 });
    }

    // A press on a control: a click, or a tap of the finger.
    async hit(device, point) {
        if (device === 'finger')
            await this.page.touchscreen.tap(...this.at(point));
        else
            await this.page.mouse.click(...this.at(point));
        await sleep(150);
    }

    // Holds a tile and moves it in steps of a few pixels, as a hand does.
    async drag(device, from, to, steps = 12) {
        const [x0, y0] = this.at(from), [x1, y1] = this.at(to);
        const point = step => [x0 + ((x1 - x0) * step) / steps, y0 + ((y1 - y0) * step) / steps];
        if (device === 'finger') {
            await this.page.touchscreen.touchStart(x0, y0);
            for (let step = 1; step <= steps; ++step)
                await this.page.touchscreen.touchMove(...point(step));
            await this.page.touchscreen.touchEnd();
        } else {
            await this.page.mouse.move(x0, y0);
            await this.page.mouse.down();
            for (let step = 1; step <= steps; ++step)
                await this.page.mouse.move(...point(step));
            await this.page.mouse.up();
        }
        await sleep(150);
    }

    // The task from the screen: the kind from the task line, each number from its workspace.
    async readKind() {
        await this.settle();
        return read('kind', this.picture('task'));
    }

    async learnDigits() {
        // The digits are learned with the focus one step on, so that no blinking text cursor touches the "9".
        await this.type('0123456789');
        await this.keys('Tab');
        await this.settle();
        this.digits = this.picture('digits');
        await this.keys('Shift+Tab', 'Control+a', 'Backspace');
    }

    async readNumber(k) {
        await this.settle();
        return Number(read('number', this.digits, this.picture(`workspace-${k + 1}`)));
    }

    // Opens the workspace of number k and writes it as products row by row until every factor is prime:
    // a first row of two factors where the number has more than two, then the row of primes, then
    // "fertig". Gives the number and its factors.
    async factorize(device, k) {
        if (device === 'keys')
            await this.keys(`Alt+${k + 1}`);
        else
            await this.hit(device, places.workspaceButton[k]);
        await this.settle();
        if (!this.digits)
            await this.learnDigits();
        const number = await this.readNumber(k);
        const factors = primeFactors(number);
        const rows = factors.length > 2 ? [`${factors[0]}*${number / factors[0]}`] : [];
        rows.push(factors.join('*'));
        for (const [r, row] of rows.entries()) {
            if (r > 0) {
                if (device === 'keys')
                    await this.keys('Alt+w');
                else
                    await this.hit(device, places.further(r - 1));
            }
            if (device !== 'keys')
                await this.hit(device, places.row(r));
            await this.type(row);
            if (device === 'keys')
                await this.keys('Enter');
            else
                await this.hit(device, places.check(r));
            await sleep(300);
        }
        if (device === 'keys')
            await this.keys('Alt+f');
        else
            await this.hit(device, places.done(rows.length - 1));
        return { number, factors };
    }

    // Waits for the table to open: its entry under the tiles shows.
    async waitForTable(timeout = 20000) {
        const end = Date.now() + timeout;
        while (!sameColour((await this.settle(300), this.colour(places.tableEntry)), entryYellow)) {
            if (Date.now() > end)
                throw new Error('the table did not open');
        }
    }

    // Moves every tile straight down into its target row, which keeps their order; gives the tiles of
    // both numbers that did not arrive.
    async sortTiles(device, numbers) {
        const all = numbers.flatMap(({ factors }, k) => tiles(k, factors));
        for (const tile of all) {
            if (device === 'keys')
                await this.keys('Tab', 'Space', 'ArrowDown', 'Space');
            else
                await this.drag(device, tile.middle, [tile.middle[0], tile.middle[1] + tile.drop]);
        }
        await this.settle();
        const inPlace = tile => sameColour(this.colour([tile.left + tile.width / 2, tile.top + tile.drop + 3]),
                                           tileSilver, 16);
        return all.filter(tile => !inPlace(tile));
    }

    // Types the answer's prime factorization under the table and has it checked; then, unless that
    // single number solved the task already, the answer into the answer entry. Gives whether the
    // factorization got its tick.
    async answer(device, kind, numbers) {
        const [a, b] = numbers.map(n => n.number);
        const result = kind === 'ggT' ? gcd(a, b) : (a * b) / gcd(a, b);
        // "Prüfen" with the entry empty puts the focus there.
        if (device === 'keys')
            await this.keys('Alt+p');
        else
            await this.hit(device, places.tableEntry);
        await this.type(primeFactors(result).join('*'));
        if (device === 'keys')
            await this.keys('Enter');
        else
            await this.hit(device, places.tableCheck);
        await this.settle();
        const factorization = this.ticked(places.tableTick) || this.ticked(places.tick);
        if (!this.ticked(places.tick)) {
            if (device === 'keys') {
                // Tab goes from the table's entry through the tiles on to the answer entry.
                const count = numbers.reduce((sum, n) => sum + n.factors.length, 0);
                await this.keys(...Array(count + 1).fill('Tab'));
            } else {
                await this.hit(device, places.answer);
            }
            await this.type(String(result));
            if (device === 'keys')
                await this.keys('Enter');
            else
                await this.hit(device, places.ok);
        }
        await this.settle();
        return { result, factorization, solved: this.ticked(places.tick) };
    }

    async nextTask(device) {
        if (device === 'keys')
            await this.keys('Alt+n');
        else
            await this.hit(device, places.next);
        await this.settle();
        return !this.ticked(places.tick) && sameColour(this.colour([470, 50]), entryYellow);
    }
}
