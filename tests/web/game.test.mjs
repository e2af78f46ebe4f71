// The browser build in Debian's Chromium with a phone's screen and touch: load, the home screen, a
// touch on PLAY, the first level won by touches, reloads (online and off), hiding, two tabs, a
// browser that refuses storage, and the trace of a scripted run against the desktop's.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PHONE, ROOT, buttonAt, events, firstFrame, launch, openPage, startServer, tap, touch, traceLine } from './support.mjs';

const NOW = '2026-12-23T12:30:00';
const RUN = `now=${NOW}&seed=1&ads=complete&trace=1`;
const DEV = process.env.TIPTOE_DEV_DIR || join(ROOT, 'build', 'dev');
const SHOTS = join(ROOT, 'build', 'web-test');
mkdirSync(SHOTS, { recursive: true });

const scripts = mkdtempSync(join(tmpdir(), 'tiptoe-web-'));
writeFileSync(join(scripts, 'dump.jsonl'), '{"at":4,"do":"dump"}\n');
writeFileSync(join(scripts, 'boot.jsonl'), '{"at":3.5,"do":"click","target":"startBtn"}\n{"at":6,"do":"dump"}\n{"at":6.5,"do":"quit"}\n');

let browser, server, url;
before(async () => {
  ({ server, url } = await startServer({ '/scripts/': scripts }));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const noErrors = (log) => assert.deepEqual(log.errors, [], 'console errors:\n' + log.errors.join('\n'));
const home = (log) => traceLine(log, (e) => e.ev === 'panel' && e.name === 'HomeScreenPanel' && e.shown);
const state = async (log) => (await traceLine(log, (e) => e.ev === 'state')).record;

describe('one player on a phone', () => {
  let context, page, log;
  before(async () => {
    context = await browser.newContext(PHONE);
  });
  after(async () => context.close());

  test('the page loads without a console error: the loading bar, then the home screen, filling the phone', async () => {
    // Looked at once the page is parsed: by its load event the game may already be showing.
    ({ page, log } = await openPage(context, `${url}?${RUN}`, 'domcontentloaded'));
    assert.ok(await page.isVisible('#loading'), 'the page shows its loading bar at once');
    await firstFrame(page);
    await traceLine(log, (e) => e.ev === 'scene' && e.name === 'Loading');
    await home(log);
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(SHOTS, 'home.png') });
    assert.equal(await page.isVisible('#loading'), false, 'the loading bar gives way to the game');
    // Sharp at the pixel ratio: the canvas has a pixel for every device pixel.
    const [w, h] = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.ok(Math.abs(w - 412 * 2.6) <= 1 && Math.abs(h - 915 * 2.6) <= 1, `canvas ${w}x${h}`);
    // No bars on a 9:20 phone: the gold bar sits at the glass's top edge and PLAY near its bottom
    // one (a 9:16 area would put 91 page pixels of bar above and below: 123 and 229 px).
    const gold = await buttonAt(page, 'goldBtn');
    const play = await buttonAt(page, 'startBtn');
    assert.ok(gold.y > 0 && gold.y < 50, `the gold bar's centre ${gold.y} px from the top`);
    assert.ok(play.y > 915 - 180 && play.y < 915, `PLAY's centre ${915 - play.y} px from the bottom`);
    noErrors(log);
  });

  test("a touch on PLAY starts level 1, and the planner's winning script played as touches wins it", async () => {
    const solve = execFileSync(join(DEV, 'tiptoe-solve'), ['0', '--now', NOW, '--seed', '1'], { encoding: 'utf8' });
    const lines = solve.trim().split('\n').map((l) => JSON.parse(l));
    const click = lines.find((l) => l.do === 'click');
    assert.equal(click?.target, 'startBtn');
    const play = await buttonAt(page, 'startBtn');
    await tap(page, play.x, play.y);
    const start = await traceLine(log, (e) => e.ev === 'analytics' && e.event === 'level_start');
    assert.equal(start.value, '0');
    // The script's times are the game's clock from the level's start on (which came later here,
    // at a finger's pace): each touch goes when the page's game reaches its time.
    const planned = (await desktopTrace(join(scripts, 'solve.jsonl'), solve))
      .find((e) => e.ev === 'analytics' && e.event === 'level_start');
    const shift = start.t - planned.t;
    for (const l of lines) {
      if (l.do !== 'press' && l.do !== 'release') continue;
      await page.waitForFunction((at) => Module.tiptoeTime >= at - 0.008, l.at + shift, { polling: 5, timeout: 120000 });
      await touch(page, l.do === 'press' ? 'touchStart' : 'touchEnd', play.x, 300);
    }
    const won = await traceLine(log, (e) => e.ev === 'analytics' && (e.event === 'level_win' || e.event === 'level_lose'), 120000);
    await page.screenshot({ path: join(SHOTS, 'won.png') });
    assert.equal(won.event, 'level_win');
    noErrors(log);
  });

  test('a reload shows level 2 with the gold kept', async () => {
    await page.waitForTimeout(1500);
    ({ page, log } = await reopen(page, `${url}?${RUN}&script=/scripts/dump.jsonl`));
    const record = await state(log);
    assert.equal(record.level, 1, 'the next level is the second');
    assert.ok(record.gold > 10, `the gold won is kept (${record.gold})`);
    noErrors(log);
  });

  test('a reload with the network cut plays from the offline copy', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 })
      .catch(() => page.reload());  // the first load is not yet controlled: one reload is
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    await context.setOffline(true);
    try {
      ({ page, log } = await reopen(page, `${url}?${RUN}`));
      await firstFrame(page);
      await home(log);
      noErrors(log);
    } finally {
      await context.setOffline(false);
    }
  });

  test('the page hidden and shown again pauses and resumes the run', async () => {
    ({ page, log } = await reopen(page, `${url}?${RUN}`));
    await home(log);
    const play = await buttonAt(page, 'startBtn');
    await tap(page, play.x, play.y);
    await traceLine(log, (e) => e.ev === 'analytics' && e.event === 'level_start');
    await page.waitForTimeout(500);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const before = log.lines.length;
    await setHidden(true);
    const saved = await traceLine(log, (e) => e.ev === 'save', 15000);
    const hiddenAt = saved.t;
    await page.waitForTimeout(1500);
    const whileHidden = events({ lines: log.lines.slice(before) }).filter((e) => e.t > hiddenAt + 0.05);
    assert.deepEqual(whileHidden, [], 'nothing moves while hidden');
    await setHidden(false);
    // Back on the page the run waits under the pause panel, as a phone app's does; RESUME goes on
    // from where it stood, not 1.5 s further.
    const resume = await buttonAt(page, 'resumeBtn');
    await page.screenshot({ path: join(SHOTS, 'paused.png') });
    await tap(page, resume.x, resume.y);
    const next = await traceLine(log, (e) => e.t > hiddenAt && e.ev !== 'panel', 30000);
    assert.ok(next.t - hiddenAt < 0.5, `resumed at ${next.t} after pausing at ${hiddenAt}`);
    noErrors(log);
  });

  test('two tabs: one writes, the other says it is open elsewhere and never loses the first one\'s progress', async () => {
    ({ page, log } = await reopen(page, `${url}?${RUN}&script=/scripts/dump.jsonl`));
    const first = await state(log);
    assert.equal(await page.evaluate(() => Module.tiptoeRecord.held), true);
    const second = await openPage(context, `${url}?${RUN}&script=/scripts/dump.jsonl`);
    await firstFrame(second.page);
    assert.equal(await second.page.evaluate(() => Module.tiptoeRecord.held), false);
    // The game itself knows, as a second desktop copy does: its line, and the home screen's plate.
    await home(second.log);
    assert.ok(second.log.all.some((l) => l.includes('already open on this player\'s data elsewhere')),
      'the game says it is the second copy');
    assert.equal(await second.page.isVisible('#notice'), false, 'one line, the game\'s, not the page\'s too');
    await second.page.waitForTimeout(500);
    await second.page.screenshot({ path: join(SHOTS, 'second-tab.png') });
    // The second tab saves when it goes away: none of it may reach the first tab's record.
    await second.page.close();
    ({ page, log } = await reopen(page, `${url}?${RUN}&script=/scripts/dump.jsonl`));
    assert.deepEqual(await state(log), first);
    noErrors(log);
    noErrors(second.log);
  });
});

test('a browser that refuses storage plays from the defaults and says so once', async () => {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: { open() { throw new DOMException('refused', 'SecurityError'); } } });
  });
  try {
    const { page, log } = await openPage(context, `${url}?${RUN}`);
    await firstFrame(page);
    await home(log);
    await page.waitForSelector('#notice', { state: 'visible' });
    assert.match(await page.textContent('#notice'), /does not let the game store progress/);
    noErrors(log);
  } finally {
    await context.close();
  }
});

test("a scripted run's trace is the desktop's, line for line", async () => {
  // What is drawn does not reach the trace: one device pixel per page pixel keeps it quick.
  const context = await browser.newContext({ ...PHONE, deviceScaleFactor: 1 });
  try {
    const { page, log } = await openPage(context, `${url}?${RUN}&script=/scripts/boot.jsonl`);
    await page.waitForFunction(() => window.tiptoeExitCode !== undefined, null, { timeout: 180000 });
    const desk = await desktopTrace(join(scripts, 'boot.jsonl'));
    assert.deepEqual(log.lines.filter((l) => l.startsWith('{"t"')), desk.map((e) => e.line));
  } finally {
    await context.close();
  }
});

// The desktop game's trace of a script, headless, on a fresh data folder: its lines, parsed.
async function desktopTrace(path, text) {
  if (text !== undefined) writeFileSync(path, text);
  const data = mkdtempSync(join(tmpdir(), 'tiptoe-web-desk-'));
  const out = execFileSync(join(DEV, 'tiptoe'), ['--headless', '--data-dir', data, '--now', NOW, '--seed', '1',
    '--ads', 'complete', '--script', path, '--trace', '-'],
  { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen' } });
  return out.split('\n').filter((l) => l.startsWith('{"t"')).map((line) => ({ line, ...JSON.parse(line) }));
}

// The same tab, loaded again (what a player's reload does), its console read afresh.
async function reopen(page, address) {
  const context = page.context();
  await page.close({ runBeforeUnload: true });
  return openPage(context, address);
}
