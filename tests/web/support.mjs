// What every browser test shares: the page served from build/web, Debian's Chromium (never a
// downloaded one) and a phone's screen and touch.
import { chromium } from 'playwright-core';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = join(here, '..', '..');
export const PAGE_DIR = process.env.TIPTOE_WEB_DIR || join(ROOT, 'build', 'web');
export const CHROMIUM = process.env.TIPTOE_CHROMIUM || '/usr/bin/chromium';

export const PHONE = {
  viewport: { width: 412, height: 915 },
  deviceScaleFactor: 2.6,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36',
};

export async function launch() {
  const args = ['--autoplay-policy=no-user-gesture-required', '--use-gl=angle', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  // Chromium's sandbox refuses to start as root; only then is it turned off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args });
}

export async function startServer(also = {}) {
  const server = await serve(PAGE_DIR, { port: 0, also });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A page that records what the console says: errors apart, the trace's JSON lines in order.
// `waitUntil` as page.goto takes it: 'domcontentloaded' to look at the page before its start is over.
export async function openPage(context, url, waitUntil = 'load') {
  const page = await context.newPage();
  const log = { errors: [], lines: [], all: [] };
  page.on('console', (m) => {
    log.all.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') log.errors.push(m.text());
    else if (m.type() === 'log') log.lines.push(m.text());
  });
  page.on("pageerror", (e) => log.errors.push(String(e.stack || e)));
  await page.goto(url, { waitUntil });
  return { page, log };
}

export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.tiptoeFirstFrameAt !== undefined, null, { timeout });
}

// The game's trace lines of one kind, parsed.
export function events(log, name) {
  const out = [];
  for (const line of log.lines) {
    if (!line.startsWith('{')) continue;
    try {
      const e = JSON.parse(line);
      if (!name || e.ev === name) out.push(e);
    } catch { /* not a trace line */ }
  }
  return out;
}

// The page's pixel where the game shows the button a script's click names.
export async function buttonAt(page, target, timeout = 60000) {
  const handle = await page.waitForFunction((t) => {
    if (!window.Module || !Module.ccall || !Module.ccall('tiptoe_find_button', 'number', ['string'], [t])) return null;
    return { x: Module.tiptoeButtonX, y: Module.tiptoeButtonY };
  }, target, { timeout, polling: 50 });
  return handle.jsonValue();
}

// A finger on the glass, through the browser's own touch events.
const sessions = new WeakMap();  // a finger's state lives in its page's protocol session
export async function touch(page, type, x, y) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

export async function tap(page, x, y) {
  await touch(page, 'touchStart', x, y);
  await page.waitForTimeout(60);
  await touch(page, 'touchEnd', x, y);
}

// Waits until the trace has a line for which `match` holds; returns it.
export async function traceLine(log, match, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const hit = events(log).find(match);
    if (hit) return hit;
    if (Date.now() > end) throw new Error('no such trace line within ' + timeout + ' ms');
    await new Promise((r) => setTimeout(r, 25));
  }
}
