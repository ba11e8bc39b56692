// The pages' speed in headless Chromium, run by hand:
//   node bench/web/page_bench.mjs BUILD_DIR [ROUNDS]
// - start-up of each page of the site (the main page, Project1.html, and the
//   series page, Verlauf.html, the Kampftabelle's, Kampftabelle.html, and the
//   Kreuztabelle's, Kreuztabelle.html): from navigation to the window ready for
//   input (all its controls there, the main window's headings with their
//   texts, the focus in the first tab stop; the module goes on loading
//   behind it), each load in a fresh browser context (no cache, no service
//   worker), alternated with a bare static page of its own: the page's own
//   document, built from the window's description with the same elements,
//   style and fonts, without the page's scripts (web/page_shell.cpp,
//   bare/PAGE), whose own inline script focuses the first tab stop; target:
//   each page's median at most 1.25 times its bare page's. For comparison,
//   the same bare page without a script (ready once its elements are parsed,
//   before the browser has styled and laid them out, which a focus needs)
//   and with the browser's own focus in the first stop (autofocus, which
//   focuses later than a script) are timed too;
// - what each page loads (the files it requests itself, uncompressed, as
//   the browser decodes them; the service worker's install fetches the rest
//   of the site apart from the page): the main page at most 400 kB;
// - a press: from the page getting the key event to the last field the press
//   writes, for Alt+S and Alt+A; target: at most 1 ms at the median (also
//   given from the event's time stamp, which adds the browser's delivery);
// - the site's size (four pages, a module for each): at most 1,900 kB.
import { cp, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [buildDir = 'build-web', roundsText = '30'] = process.argv.slice(2);
const rounds = Number(roundsText);
process.env.WEB_SITE = resolve(buildDir, 'web/site');
process.env.WINDOW_DESCRIPTION = resolve(buildDir, 'tests/web/window_description.json');
process.env.SERIES_EXPORT = resolve(buildDir, 'tests/web/series_export.js');
process.env.BATTLE_EXPORT = resolve(buildDir, 'tests/web/battle_export.js');
process.env.GRID_EXPORT = resolve(buildDir, 'tests/web/grid_export.js');
const { launchBrowser } = await import('../../tests/web/lib/browser.mjs');
const { folderBytes, serveFolder } = await import('../../tests/web/lib/site_server.mjs');
const { pressAlt, typeInto } = await import('../../tests/web/lib/keys.mjs');
const { seriesDescription } = await import('../../tests/web/lib/series.mjs');
const { battleDescription } = await import('../../tests/web/lib/battle.mjs');
const { gridDescription } = await import('../../tests/web/lib/grid.mjs');
const description = JSON.parse(await readFile(process.env.WINDOW_DESCRIPTION, 'utf8'));

// Each page: its file, its window's description and a text that shows once
// its headings are there (none: its controls and the focus are enough).
const pages = [
  { file: 'Project1.html', window: description, shown: 'Label7' },
  { file: 'Verlauf.html', window: seriesDescription, shown: null },
  { file: 'Kampftabelle.html', window: battleDescription, shown: null },
  { file: 'Kreuztabelle.html', window: gridDescription, shown: null },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes in the page, from its first script on, when the window is ready.
function watchReady(names, focused, first, shown) {
  const ready = () => names.every((n) => document.getElementById(n)) && (!focused ||
    ((!shown || document.getElementById(shown).textContent.trim() !== '') && document.activeElement?.id === first));
  const check = () => {
    if (window.__readyAt === undefined && ready()) window.__readyAt = performance.now();
  };
  new MutationObserver(check).observe(document, { childList: true, subtree: true, characterData: true });
  document.addEventListener('focusin', check, true);
  document.addEventListener('DOMContentLoaded', check);
}

async function readyTime(browser, url, { window: described, shown }, focused) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watchReady, described.controls.map((c) => c.name), focused, described.tabStops[0], shown);
  await page.goto(url);
  await page.waitForFunction(() => window.__readyAt !== undefined, { polling: 5, timeout: 15000 });
  const at = await page.evaluate(() => window.__readyAt);
  await context.close();
  return at;
}

// The bytes of the files the page requests itself until its module has
// started.
async function loadedBytes(browser, origin, file) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const paths = new Set();
  page.on('request', (request) => paths.add(new URL(request.url()).pathname));
  await page.goto(`${origin}/${file}`, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'), { timeout: 15000 });
  await new Promise((resolve) => setTimeout(resolve, 300));
  await context.close();
  let bytes = 0;
  for (const path of paths) bytes += (await stat(join(process.env.WEB_SITE, path))).size;
  return bytes;
}

// Notes the time stamp of each key event and the time of each field write.
function watchPresses() {
  window.__keys = [];
  window.__writes = [];
  addEventListener('keydown', (e) => { if (e.altKey && e.key !== 'Alt') window.__keys.push([e.timeStamp, performance.now()]); }, true);
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    get() { return value.get.call(this); },
    set(text) {
      value.set.call(this, text);
      window.__writes.push(performance.now());
    },
  });
}

async function pressTimes(browser, origin, letter, inputs, count) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watchPresses);
  await page.goto(`${origin}/Project1.html`);
  await page.waitForFunction(() => document.activeElement?.id === 'EATK' && !document.querySelector('[aria-busy="true"]'),
    { timeout: 15000 });
  for (const [field, text] of Object.entries(inputs)) await typeInto(page, field, text);
  const times = [];
  for (let i = 0; i < count; ++i) {
    await page.evaluate(() => { window.__keys = []; window.__writes = []; });
    await pressAlt(page, letter);
    const [keys, writes] = await page.evaluate(() => [window.__keys, window.__writes]);
    times.push({ handled: writes[writes.length - 1] - keys[0][1], delivered: writes[writes.length - 1] - keys[0][0] });
  }
  await page.close();
  return times;
}

// Each page's bare documents, as bare/PAGE, bare/focused-PAGE and
// bare/scripted-PAGE.
const bareFolder = await mkdtemp(join(tmpdir(), 'bare-page-'));
for (const { file, window } of pages) {
  const bareDocument = await readFile(resolve(buildDir, 'web/bare', file), 'utf8');
  const firstStop = `id="${window.tabStops[0]}"`;
  await writeFile(join(bareFolder, file), bareDocument);
  await writeFile(join(bareFolder, `focused-${file}`), bareDocument.replace(firstStop, `${firstStop} autofocus`));
  await writeFile(join(bareFolder, `scripted-${file}`), bareDocument.replace('</main>',
    `</main>\n<script>document.getElementById(${JSON.stringify(window.tabStops[0])}).focus();</script>`));
}
await cp(join(process.env.WEB_SITE, 'fonts'), join(bareFolder, 'fonts'), { recursive: true });
const site = await serveFolder(process.env.WEB_SITE);
const bare = await serveFolder(bareFolder);
const browser = await launchBrowser('de');
try {
  for (const page of pages) {
    const { file } = page;
    const times = { page: [], scripted: [], plain: [], focusedPlain: [] };
    await readyTime(browser, `${site.origin}/${file}`, page, true);  // warms the browser up
    for (let i = 0; i < rounds; ++i) {
      times.page.push(await readyTime(browser, `${site.origin}/${file}`, page, true));
      times.scripted.push(await readyTime(browser, `${bare.origin}/scripted-${file}`, page, true));
      times.plain.push(await readyTime(browser, `${bare.origin}/${file}`, page, false));
      times.focusedPlain.push(await readyTime(browser, `${bare.origin}/focused-${file}`, page, true));
    }
    const stop = page.window.tabStops[0];
    const against = (t) => `${median(t).toFixed(1)} ms, ratio ${(median(times.page) / median(t)).toFixed(2)}`;
    console.log(`${file} start-up, ${rounds} loads each (medians): page ${median(times.page).toFixed(1)} ms;` +
                ` bare page whose script focuses ${stop} ${against(times.scripted)} (target at most 1.25)`);
    console.log(`  for comparison: the bare page without a script ${against(times.plain)};` +
                ` with the browser's focus in ${stop} (autofocus) ${against(times.focusedPlain)}`);
    const bytes = await loadedBytes(browser, site.origin, file);
    console.log(`  ${file} loads ${bytes} bytes (${(bytes / 1000).toFixed(1)} kB)` +
                (file === pages[0].file ? '; target at most 400 kB' : ''));
  }

  const presses = [
    ['Alt+S', 's', { EATK: '120', EWaffe: '30', EDEF: '100', EHP: '500' }],
    ['Alt+A', 'a', { EAgi: '50', EDex: '50' }],
  ];
  for (const [name, letter, inputs] of presses) {
    const times = await pressTimes(browser, site.origin, letter, inputs, rounds * 10);
    const handled = times.map((t) => t.handled), delivered = times.map((t) => t.delivered);
    console.log(`${name}, ${times.length} presses: answered ${median(handled).toFixed(2)} ms after the page got the key` +
                ` at the median (slowest ${Math.max(...handled).toFixed(2)} ms; target at most 1 ms),` +
                ` ${median(delivered).toFixed(2)} ms after the key's time stamp`);
  }
  const bytes = await folderBytes(process.env.WEB_SITE);
  console.log(`site: ${bytes} bytes (${(bytes / 1000).toFixed(1)} kB; target at most 1,900 kB)`);
} finally {
  await browser.close();
  await site.stop();
  await bare.stop();
  await rm(bareFolder, { recursive: true });
}
