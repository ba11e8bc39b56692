// The Kampftabelle's page's speed and memory in headless Chromium, run by hand:
//   node bench/web/battle_bench.mjs BUILD_DIR [ROUNDS]
// - 10,000 rows read, computed and shown: a table of the example's columns
//   (a name, an area, DEF, HP, agility, evasion, the check box) pasted into
//   the table (the browser's paste event) with the attacker typed, from the
//   event to the table filled and laid out (the handler's end and a forced
//   layout), and to the next frame the browser draws; target: at most 200 ms
//   at the median. Once with every row computed, once with every row's hit
//   chance failing (no agility typed for the attacker: a division by zero),
//   since each failure is a C++ exception, which the page's build throws
//   through JavaScript;
// - scrolling to the end of those rows: the rows made down to the last, as
//   the box's scroll makes them;
// - memory over 100 pastes of the 10,000 rows: the WebAssembly memory, the
//   JavaScript heap after a collection and the document's element count,
//   before and after; target: flat.
import { resolve } from 'node:path';

const [buildDir = 'build-web', roundsText = '20'] = process.argv.slice(2);
const rounds = Number(roundsText);
process.env.WEB_SITE = resolve(buildDir, 'web/site');
process.env.WINDOW_DESCRIPTION = resolve(buildDir, 'tests/web/window_description.json');
process.env.BATTLE_EXPORT = resolve(buildDir, 'tests/web/battle_export.js');
const { launchBrowser } = await import('../../tests/web/lib/browser.mjs');
const { serveFolder } = await import('../../tests/web/lib/site_server.mjs');
const { exampleTyped, typeFields, waitForBattleWindow } = await import('../../tests/web/lib/battle.mjs');
const { typeInto } = await import('../../tests/web/lib/keys.mjs');
const { wasmBytes, watchWasmMemory } = await import('../../tests/web/lib/wasm_memory.mjs');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const rowCount = 10000;
const areas = ['Wald', 'Sumpf', 'Berge', 'Ruine'];
const lines = ['Gegner;Gebiet;DEF;HP;Tem (Agi);Ausweichrate (EVA);Elementresistenz?'];
for (let i = 1; i <= rowCount; ++i) {
  lines.push(`Gegner ${i};${areas[i % 4]};${i % 120};${30 + (i * 7) % 1500};${i % 60};${(i % 50) / 2};${i % 3 ? 'nein' : 'ja'}`
    .replace(/(\d)\.(\d)/, '$1,$2'));
}
const table = lines.join('\r\n');

// One paste in the page: [ms to the table laid out, ms to the next frame, rows].
function pasteOnce(text) {
  return new Promise((resolve) => {
    const box = document.getElementById('SGKampf');
    const data = new DataTransfer();
    data.setData('text/plain', text);
    const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    const start = performance.now();
    box.dispatchEvent(event);
    void box.querySelector('tbody tr:last-child')?.getBoundingClientRect().height;  // forces style and layout
    const shown = performance.now() - start;
    const rows = Number(box.querySelector('table').getAttribute('aria-rowcount')) - 1;
    requestAnimationFrame(() => setTimeout(() => resolve([shown, performance.now() - start, rows]), 0));
  });
}

function scrollToEnd() {
  const box = document.getElementById('SGKampf');
  const start = performance.now();
  box.scrollTop = box.scrollHeight;
  box.dispatchEvent(new Event('scroll'));
  void box.querySelector('tbody tr:last-child').getBoundingClientRect().height;
  return [performance.now() - start, box.querySelectorAll('tbody tr').length];
}

const site = await serveFolder(process.env.WEB_SITE);
const browser = await launchBrowser('de');
try {
  const page = await browser.newPage();
  await watchWasmMemory(page);
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(`${site.origin}/Kampftabelle.html`);
  await waitForBattleWindow(page);
  await typeFields(page, exampleTyped);
  for (const [name, dex] of [['every row computed', '60'], ['every hit chance failing', '0']]) {
    await typeInto(page, 'EDex', dex);
    const times = [];
    for (let i = 0; i < rounds + 3; ++i) times.push(await page.evaluate(pasteOnce, table));
    const measured = times.slice(3);
    if (measured.some(([, , rows]) => rows !== rowCount)) throw new Error(`not ${rowCount} rows shown`);
    const shown = measured.map(([s]) => s), framed = measured.map(([, f]) => f);
    console.log(`${rowCount} rows pasted (${name}), ${rounds} times: read, computed and laid out` +
                ` ${median(shown).toFixed(1)} ms at the median (slowest ${Math.max(...shown).toFixed(1)} ms;` +
                ` target at most 200 ms), next frame ${median(framed).toFixed(1)} ms`);
  }
  await typeInto(page, 'EDex', '60');
  const [scrolled, made] = await page.evaluate(scrollToEnd);
  console.log(`scrolled to the end: ${made} rows made in ${scrolled.toFixed(1)} ms`);

  const session = await page.createCDPSession();
  const memory = async () => {
    await session.send('HeapProfiler.collectGarbage');
    const { usedSize } = await session.send('Runtime.getHeapUsage');
    return { wasm: await wasmBytes(page), js: usedSize, nodes: await page.evaluate(() => document.getElementsByTagName('*').length) };
  };
  const before = await memory();
  for (let done = 0; done < 100; ++done) await page.evaluate(pasteOnce, table);
  const afterwards = await memory();
  console.log(`100 pastes of ${rowCount} rows: WebAssembly memory ${before.wasm} -> ${afterwards.wasm} bytes,` +
              ` JavaScript heap ${before.js} -> ${afterwards.js} bytes, elements ${before.nodes} -> ${afterwards.nodes}`);
} finally {
  await browser.close();
  await site.stop();
}
