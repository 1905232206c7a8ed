// The page's speed in Debian's Chromium as a phone (390 x 844, 3 device pixels a CSS pixel):
//   first frame: milliseconds from opening the page to its first frame, and to every picture drawn
//   (fresh profile each run, the files from a localhost server);
//   frame work: milliseconds of one animation callback's work (the game's frame and its drawing) with
//   the processor slowed 4 x, over a first launch: doors, tutorial, level 1 played, its completion
//   popup and celebration, then a few seconds at rest; then the slowest frames, each with what it made
//   (words rendered, tinted copies, pictures drawn the first time) and the pictures it drew.
//   node tests/web/bench.mjs [--site build-web/site] [--runs 5]
// Chromium's clock is coarsened to 0.1 ms in a page that is not cross-origin isolated.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { findChromium, launchArgs } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const site = path.resolve(arg('--site', path.join(root, 'build-web/site')));
const runs = Number(arg('--runs', 5));
const DIRS = { 0: [-1, 0], 1: [0, -1], 2: [1, 0], 3: [0, 1] };
const levels = JSON.parse(fs.readFileSync(path.join(site, '..', 'pack/Resources/Files/levels.json'), 'utf8')).levels;

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const pct = (xs, p) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor((p / 100) * xs.length))];
const ms = (x) => x.toFixed(2);

async function until(page, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(test).catch(() => false))) {
    if (Date.now() > end) throw new Error('timed out: ' + test);
    await page.waitForTimeout(20);
  }
}

const server = await serve(site);
const browser = await chromium.launch({ executablePath: findChromium(), args: launchArgs() });
try {
  const first = [], complete = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(server.address + '?seed=7');
    await until(page, () => window.Module && Module.fl && Module.fl.firstFrameMs !== undefined);
    first.push(await page.evaluate(() => Module.fl.firstFrameMs));
    await until(page, () => Module.fl.picturesPending() === 0 && Module.fl.drawn > 0);
    complete.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  console.log(`first frame (ms after the page opened, ${runs} runs): median ${ms(pct(first, 50))}, max ${ms(Math.max(...first))}`);
  console.log(`every picture loaded (ms): median ${ms(pct(complete, 50))}, max ${ms(Math.max(...complete))}`);

  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(server.address + '?seed=7');
  await until(page, () => Module.fl.state && Module.fl.state() && Module.fl.state().gameplay !== undefined);
  await page.waitForTimeout(2500);
  const startFrame = await page.evaluate(() => Module.fl.frames);
  for (const s of levels[0].listHelp) {
    const [x, y, cell] = await page.evaluate(([r, c]) => Module.fl.cell(r, c), [s.index.row, s.index.column]);
    const [dx, dy] = DIRS[s.dir];
    const at = (f) => [{ x: (x + dx * cell * f) / 3, y: (y + dy * cell * f) / 3 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
    for (const f of [0.5, 1]) {
      await page.waitForTimeout(50);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(f) });
    }
    await page.waitForTimeout(50);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(600);
  }
  await until(page, () => Module.fl.state().gameplay.popupShow === 2);
  await page.waitForTimeout(5000);
  const frames = await page.evaluate((from) => {
    const out = [];
    for (let i = from; i < Module.fl.frames; i++) {
      const k = i % Module.fl.frameWork.length;
      out.push([Module.fl.frameWork[k], Module.fl.frameDrawing[k], i, Array.from(Module.fl.frameMade.subarray(k * 4, k * 4 + 4))]);
    }
    return out;
  }, startFrame);
  const line = (what, xs) => console.log(`${what}: ${xs.length} frames, p50 ${ms(pct(xs, 50))}, ` +
    `p99 ${ms(pct(xs, 99))}, max ${ms(Math.max(...xs))}`);
  console.log('frame work with the processor slowed 4x (ms):');
  line('  whole callback', frames.map((f) => f[0]));
  line('  the game (update, draw list, store, event log)', frames.map((f) => f[0] - f[1]));
  line('  canvas calls of the frames that drew', frames.filter((f) => f[1] > 0).map((f) => f[1]));
  console.log('slowest frames (ms: whole, canvas; made: words rendered, tinted copies, first drawn pictures, pictures):');
  for (const f of frames.slice().sort((a, b) => b[0] - a[0]).slice(0, Math.max(3, Math.ceil(frames.length / 50))))
    console.log(`  frame ${f[2]}: ${ms(f[0])}, ${ms(f[1])}; ${f[3].join(' ')}`);
} finally {
  await browser.close();
  server.close();
}
