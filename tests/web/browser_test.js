// The browser test of the web build: serves build-web/ on a free local port,
// loads the page in headless Chromium as a phone, waits for the home screen,
// taps PLAY, steers at the first gems and runs for a few seconds, checks screenshots where the
// layout puts the buttons, badge and gem counter, goes back home with the
// browser's back, then reloads and expects the stored level and gems back.
// Last it checks the page is an installable app, stops the server, takes the
// network away, reloads and plays a level from the service worker's copy.
// Screenshots go to build-web/browser-test/.
//   node tests/web/browser_test.js [build-web]
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('../../app/web/serve.js');
const { launch, PHONE } = require('./chromium.js');
const { decodePng } = require('./png.js');

const root = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web'));
const shots = path.join(root, 'browser-test');
// Software-rendered start-up takes about a second; this bounds a broken page.
const HOME_TIMEOUT_MS = 60000;
const STEER_SECONDS = 4;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

function hex(colour) {
  return [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
}

// Regions as fractions of the canvas, y up from its bottom (the UI's anchors).
const HOME = {
  play: { x: 0.27, y: 0.1, colour: '#34C759', name: 'the PLAY button' },
  badge: { x: 0.37, y: 0.912, colour: '#FFCC00', name: 'the level badge' },
  settings: { x: 0.04, y: 0.955, colour: '#6E6E80', name: 'the SETTINGS button' },
};
const PLAYING = {
  // A point of the gem's body, clear of its outline and of its lighter facets.
  gemIcon: { x: 0.7 + 0.27 * (0.03 + 0.28 * 0.33), y: 0.925 + 0.05 * (0.15 + 0.7 * 0.45), colour: '#5AC8FA', name: 'the gem counter\'s icon' },
  back: { x: 0.04, y: 0.93, colour: '#6E6E80', name: 'the BACK button' },
};

async function shoot(page, name) {
  const file = path.join(shots, `${name}.png`);
  const picture = decodePng(await page.screenshot({ path: file }));
  const box = await page.locator('#canvas').boundingBox();
  const scale = picture.width / PHONE.viewport.width;
  // Canvas fractions (y up) to screenshot pixels.
  picture.atCanvas = (fx, fy) => picture.at((box.x + fx * box.width) * scale, (box.y + (1 - fy) * box.height) * scale);
  picture.file = file;
  return picture;
}

function near(got, want, tolerance = 10) {
  return got.every((v, i) => Math.abs(v - want[i]) <= tolerance);
}

function expectRegions(picture, regions, when) {
  for (const region of Object.values(regions)) {
    const got = picture.atCanvas(region.x, region.y);
    check(near(got, hex(region.colour)), `${when}: ${region.name} is ${region.colour} (saw rgb ${got.join(',')} in ${picture.file})`);
  }
}

function expectNotBlank(picture, when) {
  const colours = new Set();
  for (let y = 0; y < picture.height; y += 13) for (let x = 0; x < picture.width; x += 13) colours.add(picture.at(x, y).join());
  check(colours.size > 20, `${when}: the picture is not blank (${colours.size} colours sampled)`);
}

async function waitForHome(page, when) {
  try {
    await page.waitForFunction(() => window.evoHome || window.evoFailed, null, { timeout: HOME_TIMEOUT_MS });
  } catch (e) {
    throw new Error(`${when}: the home screen was not shown within ${HOME_TIMEOUT_MS / 1000} s`);
  }
  const home = await page.evaluate(() => window.evoHome || null);
  if (!home) throw new Error(`${when}: the page says the game cannot start (see its console above)`);
  return home;
}

// The first map puts two gems in the right lane 8 and 9.5 units ahead of the
// start. The turn follows the finger's travel alone (0.1 degree a pixel), so a
// drag of a third of the canvas heads the runner about 17 degrees right, and a
// straight run from anywhere in the first 3.5 units meets them. The drag is one
// move, sent right after PLAY: a slow page takes a tenth of a second or more
// over each event, and the runner runs on meanwhile (at two cores, five moves
// ended 7 units in and passed the gems by).
const TO_THE_GEMS = 0.32;

// One finger drags right to head the runner at the first gems, lifts, and the run goes on for `seconds`.
async function steer(page, cdp, seconds) {
  const box = await page.locator('#canvas').boundingBox();
  const point = (fx) => ({ x: box.x + fx * box.width, y: box.y + 0.6 * box.height, id: 1 });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(0.5)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(0.5 + TO_THE_GEMS)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(seconds * 1000);
}

// Makes the page hidden or visible as the browser would (headless Chromium never hides a page by itself).
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The states of the page's audio contexts (Emscripten's OpenAL keeps them in its global AL).
function audioStates(page) {
  return page.evaluate(() => (typeof AL === 'undefined' ? 'none'
    : Object.values(AL.contexts).filter((c) => c && c.audioCtx).map((c) => c.audioCtx.state).join(',') || 'none'));
}

// Takes screenshots until `regions` show, for at most `seconds`; the last one.
async function waitForRegions(page, regions, name, seconds) {
  let picture;
  for (let i = 0; i < seconds * 4; ++i) {
    picture = await shoot(page, name);
    if (Object.values(regions).every((r) => near(picture.atCanvas(r.x, r.y), hex(r.colour)))) break;
    await page.waitForTimeout(250);
  }
  return picture;
}

// Taps PLAY on the home screen and steers for `seconds`.
async function playFromHome(page, cdp, seconds) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + 0.5 * box.width, box.y + (1 - 0.13) * box.height);
  await steer(page, cdp, seconds);
}

// What the page's manifest says, and whether its icons load.
function manifestOf(page) {
  return page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    if (!link) return null;
    const manifest = await (await fetch(link.href)).json();
    const icons = await Promise.all((manifest.icons || []).map(async (icon) => {
      const response = await fetch(new URL(icon.src, link.href));
      return { sizes: icon.sizes, ok: response.ok && (await response.blob()).type === 'image/png' };
    }));
    return { display: manifest.display, orientation: manifest.orientation, icons };
  });
}

async function storedInt(page, key) {
  const text = await page.evaluate((k) => localStorage.getItem(k), key);
  return text && text.startsWith('i:') ? Number(text.slice(2)) : null;
}

async function main() {
  if (!fs.existsSync(path.join(root, 'index.html'))) throw new Error(`no page in ${root}: build build-web first`);
  fs.mkdirSync(shots, { recursive: true });
  const { server, address } = await serve(root, 0);
  const browser = await launch();
  try {
    const context = await browser.newContext(PHONE);
    // Counts the page's vibrations (headless Chromium has no vibrator to feel).
    await context.addInitScript(() => {
      window.evoBuzzes = 0;
      navigator.vibrate = () => { window.evoBuzzes += 1; return true; };
    });
    const page = await context.newPage();
    const errors = [], lines = [];
    page.on('console', (m) => {
      lines.push(m.text());
      if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(e.message));

    await page.goto(address);
    const first = await waitForHome(page, 'first visit');
    check(first.level === 1 && first.gems === 0, `first visit: a fresh player at level 1 with 0 gems (saw level ${first.level}, ${first.gems} gems)`);
    const home = await shoot(page, '1-home');
    expectNotBlank(home, 'home');
    expectRegions(home, HOME, 'home');
    const bar = await page.evaluate(() => document.getElementById('fill').style.width);
    check(bar === '100%', `the loading bar followed the content package to its end (${bar || 'never moved'})`);
    const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction);
    check(touchAction === 'none', `the canvas takes every touch (touch-action ${touchAction})`);

    const soundBefore = await audioStates(page);
    const cdp = await context.newCDPSession(page);
    // The drag follows PLAY at once (see TO_THE_GEMS); the sound is asked after it.
    await playFromHome(page, cdp, 0);
    // resume() settles a moment after the gesture.
    await page.waitForFunction(() => typeof AL !== 'undefined' &&
      Object.values(AL.contexts).some((c) => c && c.audioCtx && c.audioCtx.state === 'running'), null, { timeout: 3000 })
      .catch(() => {});
    const soundAfter = await audioStates(page);
    // Headless Chromium sometimes lets the page's sound start without a gesture, so only "after" is certain.
    check(soundAfter === 'running', `the first touches unlock the sound (${soundBefore} before them, ${soundAfter} after)`);
    await page.waitForTimeout(STEER_SECONDS * 1000);
    const playing = await shoot(page, '2-playing');
    expectNotBlank(playing, 'playing');
    expectRegions(playing, PLAYING, 'playing');
    const playGone = !near(playing.atCanvas(HOME.play.x, HOME.play.y), hex(HOME.play.colour));
    check(playGone, 'playing: the home menu and its PLAY button are gone');
    const buzzes = await page.evaluate(() => window.evoBuzzes);

    // Hidden, the game stands still; shown, it runs on.
    await setHidden(page, true);
    const still = await page.screenshot();
    await page.waitForTimeout(500);
    check(still.equals(await page.screenshot()) && lines.includes('page hidden: the game pauses'),
      'hidden: the game pauses and its picture stands still');
    await setHidden(page, false);
    await page.waitForTimeout(500);
    check(!still.equals(await page.screenshot()) && lines.includes('page shown: the game resumes'),
      'shown again: the game resumes');

    // The browser's back is the phone's back button: in a run it is the run's BACK, which goes home.
    await page.goBack();
    const backHome = await waitForRegions(page, HOME, '2b-back-home', 15);
    expectRegions(backHome, HOME, 'after the browser\'s back');

    const gems = await storedInt(page, 'evorun.PLAYERGEMS1');
    const level = (await storedInt(page, 'evorun.LEVEL1')) ?? 1;
    check(gems !== null && gems > 0, `playing: the gems picked up are stored (localStorage holds ${gems})`);
    check(buzzes > 0, `playing: the phone buzzed on the gems picked up (${buzzes} vibrations)`);

    await page.reload();
    const again = await waitForHome(page, 'after reload');
    check(again.level === level && again.gems === gems,
      `after reload: the stored level ${level} and ${gems} gems are back (the game shows level ${again.level}, ${again.gems} gems)`);
    expectRegions(await shoot(page, '3-home-again'), HOME, 'after reload');

    const manifest = await manifestOf(page);
    check(manifest && manifest.display === 'fullscreen' && manifest.orientation === 'portrait' &&
      ['192x192', '512x512'].every((s) => manifest.icons.some((i) => i.sizes === s && i.ok)),
    `the page is an installable app: full screen, portrait, its icons load (${JSON.stringify(manifest)})`);
    const controlled = await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
      null, { timeout: 10000 }).then(() => true, () => false);
    check(controlled, 'the service worker looks after the page');

    // No server and no network: the game starts from the kept copy and plays.
    server.closeAllConnections();
    server.close();
    await context.setOffline(true);
    await page.reload();
    const offline = await waitForHome(page, 'offline reload');
    check(offline.level === again.level && offline.gems === again.gems,
      `offline: the game starts with the stored level ${again.level} and ${again.gems} gems (shows level ${offline.level}, ${offline.gems} gems)`);
    expectRegions(await shoot(page, '4-home-offline'), HOME, 'offline home');
    await playFromHome(page, cdp, STEER_SECONDS);
    const offlinePlay = await shoot(page, '5-playing-offline');
    expectNotBlank(offlinePlay, 'offline playing');
    expectRegions(offlinePlay, PLAYING, 'offline playing');
    check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => {
  if (failures.length) {
    console.error(`browser test: ${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log('browser test: passed');
}, (error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
