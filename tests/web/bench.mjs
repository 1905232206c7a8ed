// The page's speed in Debian's Chromium as a phone (390 x 844, 3 device pixels a CSS pixel):
//   first frame: milliseconds from opening the page to its first frame, and to every picture drawn
//   (fresh profile each run, the files from a localhost server);
//   frame work: milliseconds of one animation callback's work (the game's frame and its drawing),
//   unslowed and then with the processor slowed 4 x, over every frame of a first launch from the
//   game's start: the start-up and the first screen built, doors, tutorial, level 1 played, its
//   completion popup and celebration, the next level's screen built, a few seconds at rest; by kind
//   of frame (a screen built, new words rendered, drawn whole, drawn in part, nothing drawn), then
//   the slowest frames, each with what it made (words rendered, draw calls, pictures drawn the first
//   time) and the pictures it drew.
//   the same for level 2 played after it (its code warm: the browser compiled the game's functions
//   for level 1, and its own for the page, the first time each was called);
//   the work slowed 4 x: four times each frame's unslowed work, what a processor four times slower
//   spends on it;
//   the throttle's floor: what the same 4 x slowdown makes of a callback doing a fixed amount of plain
//   script work (measured unslowed) in a page that does nothing else, for comparison: the slowdown
//   runs the page's thread in short slices with pauses between (their lengths are printed), and a
//   callback a pause falls in is charged the pause, so its clock shows more than the work.
//   node tests/web/bench.mjs [--site build-web/site] [--runs 5] [--draw 2d]
// (--draw 2d: the page's canvas 2D drawing, as where WebGL cannot be had.)
// The page is served cross-origin isolated for the benchmark: elsewhere Chromium coarsens its clock
// to 0.1 ms, too coarse for frames that cost a fraction of a millisecond.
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
const query = '?seed=7' + (arg('--draw', '') === '2d' ? '&draw=2d' : '');
const DIRS = { 0: [-1, 0], 1: [0, -1], 2: [1, 0], 3: [0, 1] };
const levels = JSON.parse(fs.readFileSync(path.join(site, '..', 'pack/Resources/Files/levels.json'), 'utf8')).levels;

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const pct = (xs, p) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor((p / 100) * xs.length))];
const ms = (x) => x.toFixed(2);
const line = (what, xs) => console.log(`  ${what}: ${xs.length} frames, p50 ${ms(pct(xs, 50))}, p99 ${ms(pct(xs, 99))}, ` +
  `max ${ms(Math.max(...xs))}, ${xs.filter((x) => x > 1).length} over 1 ms`);

async function until(page, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(test).catch(() => false))) {
    if (Date.now() > end) throw new Error('timed out: ' + test);
    await page.waitForTimeout(20);
  }
}

async function playThrough(context, rate) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(server.address + query);
  await until(page, () => Module.fl.state && Module.fl.state() && Module.fl.state().gameplay !== undefined);
  if (!(await page.evaluate(() => window.crossOriginIsolated))) throw new Error('the page is not cross-origin isolated');
  await page.waitForTimeout(2500);
  // A level played by its stored solution, a swipe by touch every 0.75 s, then its completion popup.
  const play = async (level) => {
    for (const s of level.listHelp) {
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
  };
  await play(levels[0]);
  const next = await page.evaluate(() => Module.fl.node('NextLevel'));
  if (!next) throw new Error('the completion popup has no NextLevel button');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: next[0] / 3, y: next[1] / 3 }] });
  await page.waitForTimeout(50);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await until(page, () => Module.fl.state().gameplay && Module.fl.state().gameplay.numberLevel === 1);
  await page.waitForTimeout(3000);
  const warmFrom = await page.evaluate(() => Module.fl.frames);
  await play(levels[1]);
  const frames = await page.evaluate(() => {
    const out = [], fl = Module.fl, n = fl.frameWork.length;
    for (let i = Math.max(0, fl.frames - n); i < fl.frames; i++) {
      const k = i % n;
      out.push({ work: fl.frameWork[k], canvas: fl.frameDrawing[k], frame: i, redrawn: fl.frameRedrawn[k],
        built: fl.frameBuilt[k], made: Array.from(fl.frameMade.subarray(k * 4, k * 4 + 4)) });
    }
    return out;
  });
  return { frames: frames.filter((f) => f.frame < warmFrom), warm: frames.filter((f) => f.frame >= warmFrom), page,
    drawer: await page.evaluate(() => Module.fl.drawer()) };
}

function report(heading, frames, drawer, which = "every frame from the game's start") {
  const kind = (f) => f.built ? 'a screen built' : f.made[0] > 0 ? 'new words rendered' : f.redrawn >= 0.999 ? 'drawn whole'
    : f.redrawn >= 0.1 ? 'drawn in part, 10 % of the screen or more' : f.redrawn > 0 ? 'drawn in part, under 10 %'
    : 'nothing drawn';
  console.log(`frame work ${heading} (ms), ${which}, drawn with ${drawer}:`);
  line('whole callback', frames.map((f) => f.work));
  if (heading === 'unslowed') line('the work slowed 4x (four times the whole callback)', frames.map((f) => 4 * f.work));
  line('the game (update, draw list and its quads, store, event log)', frames.map((f) => f.work - f.canvas));
  line(`the page's drawing (${drawer} calls) of the frames that drew`, frames.filter((f) => f.canvas > 0).map((f) => f.canvas));
  console.log('whole callback by kind of frame:');
  for (const k of ['a screen built', 'new words rendered', 'drawn whole', 'drawn in part, 10 % of the screen or more',
    'drawn in part, under 10 %', 'nothing drawn']) {
    const xs = frames.filter((f) => kind(f) === k).map((f) => f.work);
    if (xs.length) line(k, xs);
  }
  console.log('slowest frames (ms: whole, the page\'s drawing; share of the screen drawn; made: words rendered, draw calls, ' +
    'first drawn pictures, pictures):');
  for (const f of frames.slice().sort((a, b) => b.work - a.work).slice(0, Math.max(3, Math.ceil(frames.length / 50))))
    console.log(`  frame ${f.frame}: ${ms(f.work)}, ${ms(f.canvas)}; ${ms(f.redrawn)}; ${f.made.join(' ')}${f.built ? ' (built a screen)' : ''}`);
}

const server = await serve(site, { isolated: true });
const browser = await chromium.launch({ executablePath: findChromium(), args: launchArgs() });
try {
  const first = [], complete = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(server.address + query);
    await until(page, () => window.Module && Module.fl && Module.fl.firstFrameMs !== undefined);
    first.push(await page.evaluate(() => Module.fl.firstFrameMs));
    await until(page, () => Module.fl.picturesPending() === 0 && Module.fl.drawn > 0);
    complete.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  console.log(`first frame (ms after the page opened, ${runs} runs): median ${ms(pct(first, 50))}, max ${ms(Math.max(...first))}`);
  console.log(`every picture loaded (ms): median ${ms(pct(complete, 50))}, max ${ms(Math.max(...complete))}`);

  // The same first launch unslowed (the page's own work), then slowed 4x, each in a fresh profile.
  const plainContext = await browser.newContext(phone);
  const plain = await playThrough(plainContext, 1);
  const warm = 'every frame of level 2 played after it, its code warm';
  report('unslowed', plain.frames, plain.drawer);
  report('unslowed', plain.warm, plain.drawer, warm);
  await plainContext.close();
  const context = await browser.newContext(phone);
  const throttled = await playThrough(context, 4);
  const { page, drawer } = throttled;
  report('with the processor slowed 4x', throttled.frames, drawer);
  report('with the processor slowed 4x', throttled.warm, drawer, warm);

  // The throttle's floor, in a same-origin document with nothing running (the manifest).
  const empty = await context.newPage();
  await page.close();
  await empty.goto(server.address + 'manifest.webmanifest');
  const floor = await context.newCDPSession(empty);
  await empty.evaluate(() => {
    window.spin = (n) => { let x = 0; for (let i = 0; i < n; i++) x += Math.sqrt(i); return x; };
    window.frames = (n, count) => new Promise((done) => {
      const out = [];
      const f = () => { const b = performance.now(); spin(count); out.push(performance.now() - b); if (out.length < n) requestAnimationFrame(f); else done(out); };
      requestAnimationFrame(f);
    });
  });
  let perStep = Infinity;
  for (let i = 0; i < 5; i++)
    perStep = Math.min(perStep, await empty.evaluate(() => { const t = performance.now(); spin(1e6); return (performance.now() - t) / 1e6; }));
  await floor.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  // The throttle's slices and pauses: 400 ms of reading the clock, every gap in it over 0.03 ms.
  const slices = await empty.evaluate(() => {
    const pauses = [], runs = [];
    let last = performance.now(), began = last;
    for (const end = last + 400; last < end;) {
      const t = performance.now();
      if (t - last > 0.03) { pauses.push(t - last); runs.push(last - began); began = t; }
      last = t;
    }
    return { pauses, runs };
  });
  const spread = (xs) => [50, 90, 99].map((p) => `p${p} ${ms(pct(xs, p))}`).join(', ');
  console.log(`the throttle at 4x: the thread runs in slices (ms: ${spread(slices.runs)}) and is paused between ` +
    `(${slices.pauses.length} pauses in 400 ms, ms: ${spread(slices.pauses)})`);
  console.log('the throttle\'s floor: a callback of plain script work in an otherwise idle page, slowed 4x (600 frames each):');
  for (const real of [0.02, 0.05, 0.1, 0.2]) {
    const xs = await empty.evaluate(([n, count]) => frames(n, count), [600, Math.round(real / perStep)]);
    line(`${real} ms of work unslowed`, xs);
  }
} finally {
  await browser.close();
  server.close();
}
