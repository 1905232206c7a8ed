// The browser page end to end in Debian's Chromium as a phone (touch, 390 x 844, 3 device pixels a
// CSS pixel): first launch with the doors and the tutorial, the tutorial swipe, level 1 won and its
// completion popup, a reload that keeps the progress, a damaged saved value that starts from the last
// good copy, a move played with the keyboard, the back gesture opening the exit popup, a reload
// with no network, and the partial redraws matching whole ones over a first launch; WebGL's lost
// context and canvas 2D (?draw=2d) drawing in its place. Screens are compared with the desktop's
// headless renders of the same moments (same seed, same screen size).
//
//   node tests/web/e2e.mjs [--site build-web/site] [--desktop build/bin/frostline] [--out DIR]
// Needs the page built (scripts/web-build.sh) and the desktop program (for the renders).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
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
const desktop = path.resolve(arg('--desktop', path.join(root, 'build/bin/frostline')));
const out = arg('--out', fs.mkdtempSync(path.join(os.tmpdir(), 'fl-web-e2e-')));
fs.mkdirSync(out, { recursive: true });
const SEED = 7;
const PHONE = { width: 390, height: 844, scale: 3 };
const DIRS = { left: [-1, 0], top: [0, -1], right: [1, 0], bottom: [0, 1] };
const DIR_NAMES = ['left', 'top', 'right', 'bottom'];
// On level 2 an arrow shows the keyboard's cursor (on its first block), Space takes the block and an
// arrow swipes it: one move.
const KEY_MOVE = [{ page: 'ArrowRight', script: 'right' }, { page: ' ', script: 'space' }, { page: 'ArrowRight', script: 'right' }];
// Screens are compared at CSS-pixel size by the mean difference per channel (0..255) and by the share
// of pixels that differ by more than 64 in some channel. Text is drawn by two rasterisers (FreeType
// through SDL_ttf on the desktop, Skia in the page) and the page's pictures are lossy WebP: the same
// screen measured a mean of 1.4-2.3 and 0.1-1.1 % far pixels (the tutorial's hand moves, and the
// page cannot stop on the desktop's exact frame). Another screen measured 20-43 and 20-30 %; one
// missing button of 100 x 100 CSS px would be 3 % of the screen.
const MAX_MEAN_DIFFERENCE = 4;
const MAX_FAR_PERCENT = 2;

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

const levels = JSON.parse(fs.readFileSync(path.join(site, '..', 'pack/Resources/Files/levels.json'), 'utf8')).levels;
const solution = levels[0].listHelp.map((s) => ({ row: s.index.row, column: s.index.column, dir: DIR_NAMES[s.dir] }));

// The desktop's renders of the same moments, by its own script runner at the page's pixel size.
function desktopRenders() {
  const dir = path.join(out, 'desktop');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(path.join(dir, 'save'), { recursive: true });
  const run = (name, lines) => {
    fs.writeFileSync(path.join(dir, name + '.script'), lines.join('\n') + '\n');
    execFileSync(desktop, ['--headless', '--window', `${PHONE.width * PHONE.scale}x${PHONE.height * PHONE.scale}`,
      '--seed', String(SEED), '--save-dir', path.join(dir, 'save'), '--script', path.join(dir, name + '.script')],
    { stdio: 'inherit' });
  };
  run('first', ['frames 200', `screenshot ${dir}/tutorial.png`,
    ...solution.flatMap((s) => [`swipe ${s.row} ${s.column} ${s.dir}`, 'frames 20']),
    'frames 240', `screenshot ${dir}/complete.png`]);
  run('again', ['wait 3', 'click BtnPlay', 'wait 2', ...KEY_MOVE.map((k) => 'key ' + k.script), 'frames 40', 'back',
    'frames 40', `screenshot ${dir}/exit.png`]);
  return dir;
}

// Polls the page's state until test(state) holds (and ready(), run in the page, when given).
async function until(page, what, test, seconds = 10, ready = () => true) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    // A navigation (reload, back) may be under way: then there is no state yet.
    const state = await page.evaluate((r) => window.Module && Module.fl && Module.fl.state &&
      new Function('return (' + r + ')()')() && Module.fl.state(), ready.toString())
      .catch(() => null);
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what + ': ' + JSON.stringify(state).slice(0, 300));
    await page.waitForTimeout(50);
  }
}

// A finger's swipe of one cell from the centre of (row, column), as the desktop's script swipes.
async function swipe(page, touch, step) {
  const [x, y, cell] = await page.evaluate((s) => Module.fl.cell(s.row, s.column), step);
  const [dx, dy] = DIRS[step.dir];
  const at = (f) => [{ x: (x + dx * cell * f) / PHONE.scale, y: (y + dy * cell * f) / PHONE.scale }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (const f of [0.5, 1]) {
    await page.waitForTimeout(34);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(f) });
  }
  await page.waitForTimeout(34);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(350);
}

async function tap(page, touch, name) {
  const [x, y] = await page.evaluate((n) => Module.fl.node(n), name);
  const p = [{ x: x / PHONE.scale, y: y / PHONE.scale }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: p });
  await page.waitForTimeout(50);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function compare(browser, name, shot, reference) {
  fs.writeFileSync(path.join(out, 'web-' + name + '.png'), shot);
  const page = await browser.newPage();
  const mean = await page.evaluate(async ([a, b, w, h]) => {
    const pixels = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const pa = await pixels(a), pb = await pixels(b);
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      const d = [0, 1, 2].map((c) => Math.abs(pa[i + c] - pb[i + c]));
      sum += d[0] + d[1] + d[2];
      if (Math.max(...d) > 64) far++;
    }
    return [sum / ((pa.length / 4) * 3), (far * 100) / (pa.length / 4)];
  }, [shot.toString('base64'), fs.readFileSync(reference).toString('base64'), PHONE.width, PHONE.height]);
  await page.close();
  check(mean[0] <= MAX_MEAN_DIFFERENCE && mean[1] <= MAX_FAR_PERCENT,
    `${name}: the page matches the desktop render (mean difference ${mean[0].toFixed(2)}, ` +
    `${mean[1].toFixed(2)} % of pixels far apart)`);
}

// Whatever hangs (a page that never answers), the test ends.
setTimeout(() => {
  console.log('FAIL the test did not end within 5 minutes');
  process.exit(1);
}, 5 * 60 * 1000).unref();

const renders = desktopRenders();
const server = await serve(site);
const browser = await chromium.launch({ executablePath: findChromium(), args: launchArgs() });
try {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.scale, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => check(false, 'page error: ' + e.message));
  const touch = await context.newCDPSession(page);
  // Fixed 1/60 s frames and a hold at frame 200, so the page stops on the desktop render's frame.
  const address = `${server.address}?seed=${SEED}&step=fixed&hold=200`;

  // First launch: the doors, then the tutorial on the first level.
  await page.goto(address);
  const first = await until(page, 'the first screen', (s) => s.scene === 'GamePlay');
  check(first.prefs.int.first_app === 1 && first.prefs.int.help_game === 1, 'first launch sets up the save with the tutorial pending');
  // The desktop render is of frame 200: the doors open, the tutorial's hand shown.
  await until(page, 'frame 200', () => true, 10, () => Module.fl.frames >= 200);
  await page.waitForTimeout(100);  // the held frame reaches the screen
  const tutorial = await until(page, 'the tutorial', (s) => s.gameplay && s.gameplay.step === 0);
  check(tutorial.gameplay.numberLevel === 0, 'the tutorial opens on level 1');
  check(await page.evaluate(() => Module.fl.drawer()) === 'webgl', 'the page draws with WebGL');
  await compare(browser, 'tutorial', await page.screenshot(), path.join(renders, 'tutorial.png'));
  await page.evaluate(() => { Module.fl.holdAt = undefined; });

  // Ogg Vorbis decodes the same through the browser and through the decoder compiled into the page
  // (what browsers without Vorbis in WebAudio use).
  const decoded = await page.evaluate(async () => {
    const data = await (await fetch('Sounds/complete.ogg')).arrayBuffer();
    const audio = new OfflineAudioContext(1, 1, 22050);
    const native = await audio.decodeAudioData(data.slice(0));
    const own = Module.fl.decodeInPage(data);
    const rms = (b) => Math.sqrt(b.getChannelData(0).reduce((s, x) => s + x * x, 0) / b.length);
    return { native: [native.length, native.sampleRate, rms(native)], own: [own.length, own.sampleRate, rms(own)] };
  });
  check(Math.abs(decoded.own[0] - decoded.native[0] * decoded.own[1] / decoded.native[1]) < 0.01 * decoded.own[0] &&
    decoded.own[2] > 0.01 && Math.abs(decoded.own[2] - decoded.native[2]) < 0.05 * decoded.native[2],
  'the page\'s own Vorbis decoder gives the browser\'s samples: ' + JSON.stringify(decoded));

  // The tutorial swipe, then the rest of the level.
  await swipe(page, touch, solution[0]);
  const moved = await until(page, 'the tutorial move', (s) => s.gameplay.step === 1);
  check(moved.prefs.int.help_game === 0, 'the tutorial swipe plays the move and ends the tutorial');
  check(await page.evaluate(() => Module.fl.audioState() === 'running' && Module.fl.musicPlaying()),
    'the first touch starts the sound; the music plays');
  const hidden = await page.evaluate(async () => {
    const flip = async (on) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => on });
      document.dispatchEvent(new Event('visibilitychange'));
      await new Promise((r) => setTimeout(r, 200));
      return Module.fl.audioState();
    };
    return [await flip(true), await flip(false)];
  });
  check(hidden[0] === 'suspended' && hidden[1] === 'running', 'the sound pauses while the tab is hidden: ' + hidden);
  for (const step of solution.slice(1)) await swipe(page, touch, step);
  const won = await until(page, 'the completion popup', (s) => s.gameplay.popupShow === 2);
  check(won.prefs.int.level_current === 1, 'level 1 won: the frontier moves to level 2');
  await page.waitForTimeout(4000);
  await compare(browser, 'complete', await page.screenshot(), path.join(renders, 'complete.png'));
  // Saved in idle time, not only when the page is hidden.
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('frostline.prefs') || '{}'));
  check(stored.int && stored.int.level_current === 1, 'the won level is in local storage: ' + JSON.stringify(stored.int));

  // The analytics events reach the bounded log in local storage.
  await page.evaluate(() => Module._fl_commit());
  const events = await page.evaluate(() => (localStorage.getItem('frostline.events') || '').trim().split('\n')
    .map((l) => JSON.parse(l).event));
  check(['StartGame', 'StartLevel', 'Complete'].every((e) => events.includes(e)), 'the event log holds ' + events.join(', '));

  // The log keeps only its newest lines; sharing without a share sheet puts the text on the clipboard.
  const bounded = await page.evaluate(() => {
    Module.fl.storageAppend('frostline.test', 'a\nb\n', 3);
    Module.fl.storageAppend('frostline.test', 'c\nd\n', 3);
    const kept = localStorage.getItem('frostline.test');
    localStorage.removeItem('frostline.test');
    return kept;
  });
  check(bounded === 'b\nc\nd\n', 'a bounded log keeps its newest lines: ' + JSON.stringify(bounded));
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const shared = await page.evaluate(async () => {
    if (navigator.share) return 'this browser has a share sheet';
    Module.fl.share('Subject goes here', 'https://store.example/details?id=org.frostline.game', 'Frostline');
    await new Promise((r) => setTimeout(r, 300));
    return navigator.clipboard.readText();
  });
  check(shared === 'https://store.example/details?id=org.frostline.game', 'sharing copies the text: ' + shared);

  // Turned sideways: the canvas takes the new size in device pixels and the layout is fitted again.
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await page.waitForTimeout(300);
  const turned = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height,
    Module.fl.node('Btn_BackLevel')]);
  check(turned[0] === PHONE.height * PHONE.scale && turned[1] === PHONE.width * PHONE.scale && turned[2] &&
    turned[2][1] < turned[1], 'turned sideways, the canvas fills the screen and the popup stays on it: ' + JSON.stringify(turned));
  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });

  // A reload keeps the progress and opens the home screen (from here on at the page's own pace).
  const plain = `${server.address}?seed=${SEED}`;
  await page.goto(plain);
  const home = await until(page, 'the home screen after a reload', (s) => s.scene === 'Home');
  check(home.prefs.int.level_current === 1 && home.prefs.int.help_game === 0, 'a reload keeps the progress');

  // A damaged saved value: the last good copy is loaded, the damaged one kept aside, a console line.
  const good = await page.evaluate(() => {
    Module._fl_commit();
    localStorage.setItem('frostline.prefs', '{"int": {"level_current": 1');
    return JSON.parse(localStorage.getItem('frostline.prefs.bak'));
  });
  await page.goto(plain);
  const recovered = await until(page, 'the home screen after a damaged save', (s) => s.scene === 'Home');
  check(recovered.prefs.int.level_current === good.int.level_current && recovered.prefs.int.first_app === 1,
    'a damaged saved value starts from the last good copy');
  const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('frostline.prefs.damaged-')));
  check(aside.length === 1, 'the damaged value is kept aside: ' + aside.join(', '));
  check(consoleLines.some((l) => /store: frostline\.prefs is damaged .*loaded the last good copy/.test(l)),
    'the console says the saved value was damaged');

  // The back gesture (the history's back) opens the exit popup on the game-play screen.
  await page.waitForTimeout(3000);
  await tap(page, touch, 'BtnPlay');
  await until(page, 'the game-play screen', (s) => s.scene === 'GamePlay' && s.gameplay);
  await page.waitForTimeout(2000);
  // Keyboard play: the keys the game uses do nothing else in the page (an arrow or Space would scroll).
  await page.evaluate(() => {
    window.keysKept = [];
    window.addEventListener('keydown', (e) => window.keysKept.push(e.key + ':' + e.defaultPrevented));
  });
  await page.keyboard.press(KEY_MOVE[0].page);
  await page.waitForTimeout(100);
  check(await page.evaluate(() => Module.fl.node('KeyCursor') !== null), 'an arrow shows the keyboard\'s cursor');
  for (const k of KEY_MOVE.slice(1)) {
    await page.keyboard.press(k.page);
    await page.waitForTimeout(100);
  }
  const keyed = await until(page, 'the keyboard\'s move', (s) => s.gameplay.step === 1);
  await page.keyboard.press('x');
  const kept = await page.evaluate(() => window.keysKept);
  check(keyed.gameplay.numberLevel === 1 && kept.join(' ') === 'ArrowRight:true  :true ArrowRight:true x:false',
    'a key swipe plays a move; the game\'s keys are kept from the page: ' + kept.join(' '));
  await page.waitForTimeout(700);
  await page.goBack();
  const exit = await until(page, 'the exit popup', (s) => s.gameplay.popupShow === 1);
  check(exit.scene === 'GamePlay', 'the back gesture opens the exit popup');
  await page.waitForTimeout(700);
  await compare(browser, 'exit', await page.screenshot(), path.join(renders, 'exit.png'));
  // A lost WebGL context: canvas 2D draws in its place until the context is back, then WebGL again
  // with its textures made anew.
  await page.evaluate(() => {
    window.contextLoss = document.getElementById('game').getContext('webgl').getExtension('WEBGL_lose_context');
    window.contextLoss.loseContext();
  });
  await page.waitForTimeout(500);
  check(await page.evaluate(() => Module.fl.drawer()) === '2d', 'with the WebGL context lost the page draws with canvas 2D');
  await compare(browser, 'exit-2d', await page.screenshot(), path.join(renders, 'exit.png'));
  await page.evaluate(() => window.contextLoss.restoreContext());
  await page.waitForTimeout(1000);
  check(await page.evaluate(() => Module.fl.drawer()) === 'webgl', 'the context back, the page draws with WebGL again');
  await compare(browser, 'exit-restored', await page.screenshot(), path.join(renders, 'exit.png'));
  check(await page.evaluate(() => history.length >= 2 && location.pathname.endsWith('/')), 'the page stays open after the back gesture');

  // Installable: the browser finds the manifest, its icon and the worker fit for a home screen.
  // (The test's own profile is a private one, which the browser names too.)
  const workerReady = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true), new Promise((r) => setTimeout(() => r(false), 15000))]));
  check(workerReady, 'the service worker has stored the page');
  const installable = (await touch.send('Page.getInstallabilityErrors')).installabilityErrors
    .filter((e) => e.errorId !== 'in-incognito');
  check(installable.length === 0, 'the page can be added to the home screen ' + JSON.stringify(installable));

  // Offline: once loaded, the worker serves every file, so the game opens with no network.
  await context.setOffline(true);
  await page.reload();
  const offline = await until(page, 'the home screen offline', (s) => s.scene === 'Home', 15);
  check(offline.prefs.int.level_current >= 1, 'the game opens offline with its progress');
  check(await page.evaluate(() => Module.fl.picturesPending() === 0 && Module.fl.picturesFailed() === 0),
    'every picture is there offline');

  // The settings page's "Exit Game" leaves the page, back to where the player came from.
  await context.setOffline(false);
  const exitPage = await context.newPage();
  await exitPage.goto(server.address + 'manifest.webmanifest');
  await exitPage.goto(plain);
  await until(exitPage, 'the home screen', (s) => s.scene === 'Home');
  await exitPage.waitForTimeout(2500);
  const exitTouch = await context.newCDPSession(exitPage);
  await tap(exitPage, exitTouch, 'BtnMenu:2');
  await exitPage.waitForTimeout(1200);
  await tap(exitPage, exitTouch, 'BtnExitGame');
  await exitPage.waitForURL('**/manifest.webmanifest', { timeout: 5000 }).catch(() => {});
  check(exitPage.url().endsWith('/manifest.webmanifest'), 'Exit Game leaves the page: ' + exitPage.url());

  // The page draws again only what changed; every frame drawn that way is drawn again whole beside it
  // and the two compared. What is drawn again is the game's choice, the same for both drawers, so
  // the whole first launch (the doors, the tutorial's hand, level 1's moves and its completion popup)
  // is checked with canvas 2D (?draw=2d, as where WebGL cannot be had), whose read back is the
  // cheaper, its tutorial's screen compared with the desktop's; WebGL's scissored redraws over the
  // doors and the tutorial's hand.
  const phone = { viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.scale, isMobile: true,
    hasTouch: true };
  const redraws = await browser.newContext(phone);
  const checked = await redraws.newPage();
  const checkedTouch = await redraws.newCDPSession(checked);
  await checked.goto(`${address}&draw=2d&check=redraw`);
  await until(checked, 'the tutorial', (s) => s.gameplay && s.gameplay.step === 0, 15, () => Module.fl.frames >= 200);
  await checked.waitForTimeout(100);
  await compare(browser, 'tutorial-2d', await checked.screenshot(), path.join(renders, 'tutorial.png'));
  await checked.evaluate(() => { Module.fl.holdAt = undefined; });
  for (const step of solution) await swipe(checked, checkedTouch, step);
  // Frames run slower here (each one drawn in part is drawn twice and read back), at 1/60 s of game each.
  await until(checked, 'the completion popup', (s) => s.gameplay.popupShow === 2, 40);
  await checked.waitForTimeout(1500);
  // fl.drawn counts the check's own whole redraws too.
  const redrawn = await checked.evaluate(() => ({ drawer: Module.fl.drawer(), frames: Module.fl.frames, drawn: Module.fl.drawn,
    checked: Module.fl.checked, mismatches: Module.fl.mismatches }));
  check(redrawn.drawer === '2d' && redrawn.checked >= 100 && redrawn.mismatches.length === 0,
    `?draw=2d draws with canvas 2D; frames drawn in part match a whole redraw (${redrawn.checked} of ` +
    `${redrawn.drawn - redrawn.checked} frames drawn were drawn in part; ` +
    `differing [frame, pixels, x, y, w, h]: ${JSON.stringify(redrawn.mismatches.slice(0, 5))})`);
  await redraws.close();

  const scissored = await browser.newContext(phone);
  const glPage = await scissored.newPage();
  await glPage.goto(`${address}&check=redraw`);
  // WebGL's whole redraws are read back from the GL process: slower on a machine without a GPU.
  await until(glPage, 'frame 200 with WebGL', (s) => s.gameplay && s.gameplay.step === 0, 40, () => Module.fl.frames >= 200);
  const glRun = await glPage.evaluate(() => ({ drawer: Module.fl.drawer(), checked: Module.fl.checked, mismatches: Module.fl.mismatches }));
  check(glRun.drawer === 'webgl' && glRun.checked >= 30 && glRun.mismatches.length === 0,
    `WebGL's frames drawn in part match whole redraws (${glRun.checked} compared; ` +
    `differing: ${JSON.stringify(glRun.mismatches.slice(0, 5))})`);
  await scissored.close();
} finally {
  await browser.close();
  server.close();
}
console.log(`screens in ${out}`);
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
