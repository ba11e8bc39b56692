// The Kreuztabelle's page's speed and memory in headless Chromium, run by hand:
//   node bench/web/grid_bench.mjs BUILD_DIR [ROUNDS]
// - 100 × 100 cells computed and shown: ATK from 1 to 100 against DEF from 1
//   to 100 with the example's weapon, HP and dexterity typed, from the click
//   on Berechnen to the grid filled, its colours and legend in and laid out
//   (the handler's end and a forced layout), and to the next frame the
//   browser draws; target: at most 100 ms at the median. Once for Schläge
//   (whole steps, notices in the cells the attack cannot hurt), once for
//   Reiner Schaden (the smooth scale), once for the hit chance with every
//   cell failing (no agility for the attacker), since each failure is a C++
//   exception, which the page's build throws through JavaScript; and, to
//   tell the page's share from the core's, the same grid's markup put in
//   again and laid out, without computing;
// - memory over 1,000 recalculations: the WebAssembly memory, the
//   JavaScript heap after a collection and the document's element count,
//   before and after; target: flat.
import { resolve } from 'node:path';

const [buildDir = 'build-web', roundsText = '20'] = process.argv.slice(2);
const rounds = Number(roundsText);
process.env.WEB_SITE = resolve(buildDir, 'web/site');
process.env.WINDOW_DESCRIPTION = resolve(buildDir, 'tests/web/window_description.json');
process.env.GRID_EXPORT = resolve(buildDir, 'tests/web/grid_export.js');
const { launchBrowser } = await import('../../tests/web/lib/browser.mjs');
const { serveFolder } = await import('../../tests/web/lib/site_server.mjs');
const { exampleTyped, typeFields, waitForGridWindow } = await import('../../tests/web/lib/grid.mjs');
const { wasmBytes, watchWasmMemory } = await import('../../tests/web/lib/wasm_memory.mjs');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const side = 100;
const typed = { ...exampleTyped, EZeilenVon: '1', EZeilenBis: String(side), EZeilenSchritt: '1', ESpaltenVon: '1',
  ESpaltenBis: String(side), ESpaltenSchritt: '1' };

// One press in the page: [ms to the grid laid out, ms to the next frame, cells].
function pressOnce() {
  return new Promise((resolve) => {
    const box = document.getElementById('SGKreuz');
    const start = performance.now();
    document.getElementById('BBerechnen').click();
    void box.querySelector('tbody tr:last-child td:last-child')?.getBoundingClientRect().height;  // style and layout
    void document.getElementById('Legende').getBBox();
    const shown = performance.now() - start;
    const cells = box.querySelectorAll('tbody td').length;
    requestAnimationFrame(() => setTimeout(() => resolve([shown, performance.now() - start, cells]), 0));
  });
}

// The grid shown put in again: [ms to parse it, ms to lay it out].
function showAgain() {
  const tbody = document.querySelector('#SGKreuz tbody');
  const markup = tbody.innerHTML;
  tbody.replaceChildren();
  void tbody.getBoundingClientRect();
  const start = performance.now();
  tbody.innerHTML = markup;
  const parsed = performance.now();
  void tbody.querySelector('tr:last-child td:last-child').getBoundingClientRect().height;
  return [parsed - start, performance.now() - parsed];
}

const site = await serveFolder(process.env.WEB_SITE);
const browser = await launchBrowser('de');
try {
  const page = await browser.newPage();
  await watchWasmMemory(page);
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(`${site.origin}/Kreuztabelle.html`);
  await waitForGridWindow(page);
  await typeFields(page, typed);
  const results = [
    ['Schläge', { DDErgebnis: 'ESchlaege' }],
    ['Reiner Schaden', { DDErgebnis: 'ESchaden' }],
    ['the hit chance, every cell failing', { DDErgebnis: 'ETrefferwahrscheinlichkeit', EDex: '0' }],
  ];
  for (const [name, choice] of results) {
    await typeFields(page, choice);
    const times = [];
    for (let i = 0; i < rounds + 3; ++i) times.push(await page.evaluate(pressOnce));
    const measured = times.slice(3);
    if (measured.some(([, , cells]) => cells !== side * side)) throw new Error(`not ${side * side} cells shown`);
    const shown = measured.map(([s]) => s), framed = measured.map(([, f]) => f);
    console.log(`${side} x ${side} cells (${name}), ${rounds} times: computed, coloured and laid out` +
                ` ${median(shown).toFixed(1)} ms at the median (slowest ${Math.max(...shown).toFixed(1)} ms;` +
                ` target at most 100 ms), next frame ${median(framed).toFixed(1)} ms`);
    const again = [];
    for (let i = 0; i < rounds; ++i) again.push(await page.evaluate(showAgain));
    console.log(`  its markup put in again: parsed ${median(again.map(([p]) => p)).toFixed(1)} ms,` +
                ` laid out ${median(again.map(([, l]) => l)).toFixed(1)} ms at the median`);
  }
  await typeFields(page, { DDErgebnis: 'ESchlaege', EDex: exampleTyped.EDex });

  const session = await page.createCDPSession();
  const memory = async () => {
    await session.send('HeapProfiler.collectGarbage');
    const { usedSize } = await session.send('Runtime.getHeapUsage');
    return { wasm: await wasmBytes(page), js: usedSize, nodes: await page.evaluate(() => document.getElementsByTagName('*').length) };
  };
  await page.evaluate(pressOnce);
  const before = await memory();
  for (let done = 0; done < 1000; ++done) await page.evaluate(pressOnce);
  const afterwards = await memory();
  console.log(`1000 recalculations of ${side} x ${side} cells: WebAssembly memory ${before.wasm} -> ${afterwards.wasm} bytes,` +
              ` JavaScript heap ${before.js} -> ${afterwards.js} bytes, elements ${before.nodes} -> ${afterwards.nodes}`);
} finally {
  await browser.close();
  await site.stop();
}
