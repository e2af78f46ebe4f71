// The browser build's budgets, each beside its floor from the same run:
// - download: everything the page fetches, compressed (gzip -9, as a static server would send it)
//   against 3 MB; the floor is the bare SDL2 page's download;
// - start: navigation to the first frame in headless Chromium, median of several cold loads,
//   against 1.5 x the bare SDL2 page of the same toolchain presenting one frame, with where the
//   game's time went (the medians of the page's own marks: files fetched, the record read, main,
//   the window, the session, the first frame);
// - a running frame: the page's main-thread milliseconds per frame in a level (the same moment
//   as the draw benchmark's: 240 frames of home screen, PLAY, 330 frames into the run) against
//   1.5 x the native software frame (bench_game_draw's running frame on the software renderer).
//   node bench/web.mjs [NATIVE_BENCH_GAME_DRAW]
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PAGE_DIR, PHONE, ROOT, launch, startServer } from '../tests/web/support.mjs';

const BARE_DIR = join(ROOT, 'build', 'web-build', 'bare');
const LOADS = 7;
const MB = 1024 * 1024;

function gz(dir) {
  let total = 0;
  const walk = (d) => {
    for (const f of readdirSync(d)) {
      const p = join(d, f);
      if (statSync(p).isDirectory()) walk(p);
      else total += gzipSync(readFileSync(p), { level: 9 }).length;
    }
  };
  walk(dir);
  return total;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The first frame's moment, and when each step before it ended (ms since navigation). Nothing of
// the driver's runs in the page until then: polling it would put the driver's own script (some
// 10 ms the first time) on the main thread in the middle of the start being measured.
async function firstFrame(browser, address) {
  const context = await browser.newContext(PHONE);  // cold: no cache, no offline copy
  try {
    const page = await context.newPage();
    let shown;
    const first = new Promise((ok, fail) => {
      shown = ok;
      setTimeout(() => fail(new Error(`no first frame within 60 s: ${address}`)), 60000);
    });
    await page.exposeBinding('tiptoeBenchShown', () => shown());
    await page.addInitScript(() => {
      let at;
      Object.defineProperty(window, 'tiptoeFirstFrameAt', {
        configurable: true,
        get: () => at,
        set: (v) => { at = v; window.tiptoeBenchShown(); },
      });
    });
    await page.goto(address);
    await first;
    return await page.evaluate(() => {
      const steps = {};
      for (const e of performance.getEntriesByType('resource')) {
        const name = new URL(e.name).pathname.split('/').pop();
        if (/\.(js|wasm|data)$/.test(name)) steps[name + ' fetched'] = e.responseEnd;
      }
      for (const m of performance.getEntriesByType('mark')) {
        if (m.name.startsWith('tiptoe:')) steps[m.name.slice(7)] = m.startTime;
      }
      return { at: window.tiptoeFirstFrameAt, steps };
    });
  } finally {
    await context.close();
  }
}

// Each step's median, in the order they end.
function breakdown(loads) {
  const names = [...new Set(loads.flatMap((l) => Object.keys(l.steps)))];
  const rows = names.map((n) => [n, median(loads.map((l) => l.steps[n]).filter((v) => v !== undefined))]);
  rows.push(['first frame', median(loads.map((l) => l.at))]);
  return rows.sort((a, b) => a[1] - b[1]).map(([n, ms]) => `${n} ${ms.toFixed(0)}`).join(', ');
}

async function runningFrameMs(browser, base, renderer) {
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    await page.addInitScript(() => { window.Module = window.Module || {}; });
    const opts = `now=2026-12-23T12:30:00&seed=1&ads=complete&script=/scripts/frame.jsonl${renderer ? '&renderer=' + renderer : ''}`;
    await page.goto(`${base}?${opts}`);
    await page.waitForFunction(() => window.Module && Module.tiptoeTime !== undefined, null, { timeout: 60000 });
    await page.evaluate(() => { Module.tiptoeFrameMs = []; Module.tiptoeFrameAt = []; });
    // From the run's 570th frame on, two seconds of game time, stepped 1/60 s a frame.
    await page.waitForFunction(() => Module.tiptoeTime >= 12, null, { timeout: 120000, polling: 100 });
    const [ms, at] = await page.evaluate(() => [Module.tiptoeFrameMs, Module.tiptoeFrameAt]);
    return median(ms.filter((_, i) => at[i] >= 9.5 && at[i] < 12));
  } finally {
    await context.close();
  }
}

function nativeSoftwareFrameMs(program) {
  const out = execFileSync(program, ['--benchmark_filter=BM_RunningFrameDrawn/renderer:0', '--benchmark_min_time=0.5', '--benchmark_color=false'],
    { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const plain = out.replace(/\x1b\[[0-9;]*m/g, '');  // the table's colours
  const line = plain.split('\n').find((l) => l.startsWith('BM_RunningFrameDrawn/renderer:0'));
  const m = line && /\s([\d.]+) ms\s+([\d.]+) ms/.exec(line);
  if (!m) throw new Error('no software frame in:\n' + out);
  return Number(m[2]);  // CPU
}

const { mkdtempSync, writeFileSync } = await import('node:fs');
const { tmpdir } = await import('node:os');
const scripts = mkdtempSync(join(tmpdir(), 'tiptoe-bench-'));
writeFileSync(join(scripts, 'frame.jsonl'), '{"at":4,"do":"click","target":"startBtn"}\n{"at":30,"do":"quit"}\n');
const { server, url } = await startServer({ '/bare/': BARE_DIR, '/scripts/': scripts });
const browser = await launch();
let over = false;
const judge = (ok) => { if (!ok) over = true; return ok ? '' : '  OVER BUDGET'; };
try {
  const size = gz(PAGE_DIR), bareSize = gz(BARE_DIR);
  console.log(`download, compressed: ${(size / MB).toFixed(2)} MB (budget 3 MB; the bare SDL2 page: ${(bareSize / MB).toFixed(2)} MB)${judge(size <= 3 * MB)}`);

  const game = [], bare = [];
  for (let i = 0; i < LOADS; i++) {
    bare.push(await firstFrame(browser, `${url}bare/bare.html`));
    game.push(await firstFrame(browser, url));
  }
  const g = median(game.map((l) => l.at)), b = median(bare.map((l) => l.at));
  console.log(`navigation to first frame: ${g.toFixed(0)} ms, median of ${LOADS} (budget 1.5 x the bare SDL2 page's ${b.toFixed(0)} ms = ${(1.5 * b).toFixed(0)} ms; ${(g / b).toFixed(2)} x)${judge(g <= 1.5 * b)}`);
  console.log(`  the game's steps, ms since navigation: ${breakdown(game)}`);
  console.log(`  the bare page's: ${breakdown(bare)}`);

  const native = process.argv[2] ? nativeSoftwareFrameMs(process.argv[2]) : NaN;
  const webgl = await runningFrameMs(browser, url, '');
  const soft = await runningFrameMs(browser, url, 'software');
  const vs = (ms) => Number.isFinite(native) ? ` = ${(ms / native).toFixed(2)} x` : '';
  console.log(`running frame, main thread: ${webgl.toFixed(2)} ms with WebGL${vs(webgl)}, ${soft.toFixed(2)} ms with the software renderer${vs(soft)} ` +
    `(budget 1.5 x the native software frame's ${Number.isFinite(native) ? native.toFixed(2) + ' ms' : '? (no native benchmark given)'})` +
    `${Number.isFinite(native) ? judge(webgl <= 1.5 * native) : ''}`);
} finally {
  await browser.close();
  server.close();
}
process.exitCode = over ? 1 : 0;
