// The page's speed in headless Chromium, run by hand:
//   node bench/web/page_bench.mjs BUILD_DIR [ROUNDS]
// - start-up: from navigation to the window ready for input (all 42 controls
//   there with their texts, the focus in EATK; the module goes on loading
//   behind it), each load in a fresh browser context (no cache, no service
//   worker), alternated with a bare static page: the page's own document,
//   built from the window's description with the same 42 elements, style and
//   fonts, without the page's scripts (web/page_shell.cpp), whose own inline
//   script focuses EATK; target: the page's median at most 1.25 times that
//   page's. For comparison, the same bare page without a script (ready once
//   its elements are parsed, before the browser has styled and laid them
//   out, which a focus needs) and with the browser's own focus in EATK
//   (autofocus, which focuses later than a script) are timed too;
// - a press: from the page getting the key event to the last field the press
//   writes, for Alt+S and Alt+A; target: at most 1 ms at the median (also
//   given from the event's time stamp, which adds the browser's delivery);
// - the site's size (two pages, one module): at most 640 kB.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [buildDir = 'build-web', roundsText = '30'] = process.argv.slice(2);
const rounds = Number(roundsText);
process.env.WEB_SITE = resolve(buildDir, 'web/site');
process.env.WINDOW_DESCRIPTION = resolve(buildDir, 'tests/web/window_description.json');
const { launchBrowser } = await import('../../tests/web/lib/browser.mjs');
const { folderBytes, serveFolder } = await import('../../tests/web/lib/site_server.mjs');
const { pressAlt, typeInto } = await import('../../tests/web/lib/keys.mjs');
const description = JSON.parse(await readFile(process.env.WINDOW_DESCRIPTION, 'utf8'));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes in the page, from its first script on, when the window is ready.
function watchReady(names, focused) {
  const ready = () => names.every((n) => document.getElementById(n)) && (!focused ||
    (document.getElementById('Label7').textContent.trim() !== '' && document.activeElement?.id === 'EATK'));
  const check = () => {
    if (window.__readyAt === undefined && ready()) window.__readyAt = performance.now();
  };
  new MutationObserver(check).observe(document, { childList: true, subtree: true, characterData: true });
  document.addEventListener('focusin', check, true);
  document.addEventListener('DOMContentLoaded', check);
}

async function readyTime(browser, url, focused) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watchReady, description.controls.map((c) => c.name), focused);
  await page.goto(url);
  await page.waitForFunction(() => window.__readyAt !== undefined, { polling: 5, timeout: 15000 });
  const at = await page.evaluate(() => window.__readyAt);
  await context.close();
  return at;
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

const bareFolder = await mkdtemp(join(tmpdir(), 'bare-page-'));
const bareDocument = await readFile(resolve(buildDir, 'web/bare/index.html'), 'utf8');
const firstStop = `id="${description.tabStops[0]}"`;
await writeFile(join(bareFolder, 'index.html'), bareDocument);
await writeFile(join(bareFolder, 'focused.html'), bareDocument.replace(firstStop, `${firstStop} autofocus`));
await writeFile(join(bareFolder, 'scripted.html'), bareDocument.replace('</main>',
  `</main>\n<script>document.getElementById(${JSON.stringify(description.tabStops[0])}).focus();</script>`));
await cp(join(process.env.WEB_SITE, 'fonts'), join(bareFolder, 'fonts'), { recursive: true });
const site = await serveFolder(process.env.WEB_SITE);
const bare = await serveFolder(bareFolder);
const browser = await launchBrowser('de');
try {
  const page = [], scripted = [], plain = [], focusedPlain = [];
  await readyTime(browser, `${site.origin}/Project1.html`, true);  // warms the browser up
  for (let i = 0; i < rounds; ++i) {
    page.push(await readyTime(browser, `${site.origin}/Project1.html`, true));
    scripted.push(await readyTime(browser, `${bare.origin}/scripted.html`, true));
    plain.push(await readyTime(browser, `${bare.origin}/`, false));
    focusedPlain.push(await readyTime(browser, `${bare.origin}/focused.html`, true));
  }
  const stop = description.tabStops[0];
  const against = (times) => `${median(times).toFixed(1)} ms, ratio ${(median(page) / median(times)).toFixed(2)}`;
  console.log(`start-up, ${rounds} loads each (medians): page ${median(page).toFixed(1)} ms;` +
              ` bare page whose script focuses ${stop} ${against(scripted)} (target at most 1.25)`);
  console.log(`  for comparison: the bare page without a script ${against(plain)};` +
              ` with the browser's focus in ${stop} (autofocus) ${against(focusedPlain)}`);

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
  console.log(`site: ${bytes} bytes (${(bytes / 1000).toFixed(1)} kB; target at most 640 kB)`);
} finally {
  await browser.close();
  await site.stop();
  await bare.stop();
  await rm(bareFolder, { recursive: true });
}
