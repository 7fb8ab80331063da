// The browser build's first steps in headless Chromium at a phone's size, with touch:
//   node smoke.mjs [--dir build/web] [--screenshots docs/screenshots]
// It serves the build, waits for the first frame, unlocks the first room with a touch,
// checks that a second tab does not start a second game, reloads, and checks that the room is
// still unlocked and that the reload paid no offline time for the first session.
// The closing line is "N passed, N failed"; the exit status is 0 only when none failed.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const dir = path.resolve(option('--dir', path.join(repo, 'build', 'web')));
const shots = option('--screenshots', '');

// The phone: 390x844 CSS pixels at three device pixels each, touch only.
const kPhone = { width: 390, height: 844 };
const kDeviceScale = 3;
const kMaxPixelRatio = 2;
// Where the first room's unlock button sits in the game's 9:16 area (fractions of its width
// and height), the button the tutorial's hand points at on a new game.
const kUnlockButton = { x: 0.5, y: 0.317 };
// The settings gear at the top left.
const kGear = { x: 0.077, y: 0.047 };
// The first session lasts at least this long, so that a reload that paid it as time away
// would show it.
const kSessionSeconds = 10;
const kMaxOffTimeAfterReload = 3;
const kLoadTimeoutMs = 120000;

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png', '.css': 'text/css',
};

// A static server for the build folder; a file also kept gzipped (name.gz) is sent gzipped.
function serve(root) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    const headers = { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
    let body = file;
    if (fs.existsSync(file + '.gz') && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = file + '.gz';
      headers['Content-Encoding'] = 'gzip';
    } else if (!fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(body).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (tests/web/setup.sh installs it)');
}

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failed++;
    console.log(`FAILED: ${what}${detail ? ' (' + detail + ')' : ''}`);
  }
  return ok;
}

// The console lines of a page, from its (re)load on.
function collectLog(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  return lines;
}

async function firstFrame(page) {
  await page.waitForFunction(() => document.documentElement.dataset.wardenFrame === '1', null, { timeout: kLoadTimeoutMs });
}

async function report(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._warden_run_report())));
}

// Polls the run's report until `ok` holds, for at most `ms`.
async function reportUntil(page, ok, ms) {
  const end = Date.now() + ms;
  let r = await report(page);
  while (!ok(r) && Date.now() < end) {
    await page.waitForTimeout(200);
    r = await report(page);
  }
  return r;
}

async function openWindows(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._warden_open_windows())));
}

async function tap(page, at) {
  const area = await gameArea(page);
  await page.touchscreen.tap(area.x + at.x * area.width, area.y + at.y * area.height);
}

// Polls `read` until `ok` holds, for at most `ms`.
async function until(read, ok, ms) {
  const end = Date.now() + ms;
  let v = await read();
  while (!ok(v) && Date.now() < end) {
    await new Promise((r) => setTimeout(r, 200));
    v = await read();
  }
  return v;
}

function firstRoomUnlocked(r) {
  return r.rooms_unlocked && Object.values(r.rooms_unlocked)[0] >= 1;
}

// The game's 9:16 area inside the canvas, in CSS pixels of the page.
async function gameArea(page) {
  const box = await page.locator('#canvas').boundingBox();
  const width = Math.min(box.width, (box.height * 9) / 16);
  const height = (width * 16) / 9;
  return { x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width, height };
}

async function shot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  // At the page's own size (390x844), as the phone's screen shows it in CSS pixels.
  await page.screenshot({ path: path.join(shots, name), scale: 'css' });
  console.log(`screenshot ${path.join(shots, name)}`);
}

function offTimes(lines) {
  return lines.map((l) => /OffTime :(-?\d+)/.exec(l)).filter(Boolean).map((m) => Number(m[1]));
}

async function main() {
  if (!['index.html', 'page.js', 'warden_web.js', 'warden_web.wasm'].every((f) => fs.existsSync(path.join(dir, f)) || fs.existsSync(path.join(dir, f + '.gz')))) {
    throw new Error(`no browser build in ${dir} (scripts/web.sh builds it)`);
  }
  const server = await serve(dir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // The sandbox needs a user namespace that root does not get.
    chromiumSandbox: !root,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync',
           // WebGL through the software rasteriser, the path a phone takes with its GPU.
           '--enable-unsafe-swiftshader'],
  });
  try {
    const context = await browser.newContext({
      viewport: kPhone, deviceScaleFactor: kDeviceScale, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    let log = collectLog(page);
    await page.goto(url);
    await firstFrame(page);
    check(await page.locator('#status').isHidden(), 'the loading line goes with the first frame');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, cssWidth: c.getBoundingClientRect().width, scrollable: document.scrollingElement.scrollHeight > innerHeight };
    });
    check(canvas.cssWidth === kPhone.width, 'the canvas fills the width of the phone', `${canvas.cssWidth}`);
    check(canvas.width > canvas.cssWidth && canvas.width <= canvas.cssWidth * kMaxPixelRatio,
      `the canvas draws at a pixel ratio above 1 and at most ${kMaxPixelRatio}`, `${canvas.width} for ${canvas.cssWidth}`);
    check(!canvas.scrollable, 'the page does not scroll');

    const start = await reportUntil(page, (r) => r.rooms_unlocked !== undefined, 30000);
    check(start.rooms_unlocked !== undefined && !firstRoomUnlocked(start), 'a new game starts with the first room locked',
      JSON.stringify(start.rooms_unlocked));
    await page.waitForTimeout(1500);
    await shot(page, 'web_start.png');

    await tap(page, kUnlockButton);
    const unlocked = await reportUntil(page, firstRoomUnlocked, 10000);
    check(firstRoomUnlocked(unlocked), 'a touch on the unlock button unlocks the first room', JSON.stringify(unlocked.rooms_unlocked));

    // A second tab of the same game shows a line and starts nothing.
    const second = await context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => !document.getElementById('status').hidden &&
      document.getElementById('status').textContent.includes('another tab'), null, { timeout: 15000 }).catch(() => {});
    const other = await second.evaluate(() => ({
      line: document.getElementById('status').textContent,
      game: typeof Module._warden_run_report === 'function',
    }));
    check(other.line === 'Warden is already open in another tab' && !other.game,
      'a second tab says the game is open in another tab and does not start it', JSON.stringify(other));
    await second.close();

    // The browser's back action closes the top window and keeps the page.
    await tap(page, kGear);
    const opened = await until(() => openWindows(page), (w) => w.includes('SettingWindow'), 5000);
    if (check(opened.includes('SettingWindow'), 'a touch on the gear opens the settings', JSON.stringify(opened))) {
      const gameUrl = page.url();
      await page.goBack({ waitUntil: 'commit' }).catch(() => {});
      const closed = await until(() => openWindows(page), (w) => !w.includes('SettingWindow'), 5000);
      check(!closed.includes('SettingWindow') && page.url() === gameUrl,
        'the browser\'s back action closes the settings and stays on the game', `${JSON.stringify(closed)} at ${page.url()}`);
    }

    await page.waitForTimeout(kSessionSeconds * 1000);
    await shot(page, 'web_rooms.png');

    await page.reload();
    log = collectLog(page);
    await firstFrame(page);
    const after = await reportUntil(page, (r) => r.rooms_unlocked !== undefined, 30000);
    check(firstRoomUnlocked(after), 'after a reload the first room is still unlocked', JSON.stringify(after.rooms_unlocked));
    const times = offTimes(log);
    check(times.length > 0 && times[0] <= kMaxOffTimeAfterReload,
      `a reload pays no offline time for the session before it (at most ${kMaxOffTimeAfterReload} s)`,
      `time away ${times.length ? times[0] : 'not logged'} s after a session of ${kSessionSeconds}+ s`);
    check(!(after.windows_opened || []).includes('OfflineWindow'), 'the offline earnings window does not open after a reload',
      JSON.stringify(after.windows_opened));
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  failed++;
  console.log(`FAILED: ${e.message}`);
}).finally(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
});
