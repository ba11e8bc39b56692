// The series page's speed and memory in headless Chromium, run by hand:
//   node bench/web/series_bench.mjs BUILD_DIR [ROUNDS]
// - 1,000 rows computed and shown: from the click on "Berechnen" to the
//   table filled and the chart's SVG drawn and laid out (the handler's end
//   and a forced layout), and to the next frame the browser draws; target:
//   at most 100 ms at the median;
// - memory over 1,000 recalculations (a series of 1,000 rows each): the
//   WebAssembly memory, the JavaScript heap after a collection and the
//   document's element count, before and after; target: flat.
import { resolve } from 'node:path';

const [buildDir = 'build-web', roundsText = '30'] = process.argv.slice(2);
const rounds = Number(roundsText);
process.env.WEB_SITE = resolve(buildDir, 'web/site');
process.env.WINDOW_DESCRIPTION = resolve(buildDir, 'tests/web/window_description.json');
process.env.SERIES_EXPORT = resolve(buildDir, 'tests/web/series_export.js');
const { launchBrowser } = await import('../../tests/web/lib/browser.mjs');
const { serveFolder } = await import('../../tests/web/lib/site_server.mjs');
const { openSeriesWindow, typeSeries } = await import('../../tests/web/lib/series.mjs');
const { wasmBytes, watchWasmMemory } = await import('../../tests/web/lib/wasm_memory.mjs');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const thousandRows = { field: 'EATK', from: '0', to: '999', step: '1', typed: { EWaffe: '30', EDEF: '100', EHP: '500', EDex: '60', EAgi: '40' } };

// One press in the page: [ms to the table and chart laid out, ms to the next frame].
function pressOnce() {
  return new Promise((resolve) => {
    const button = document.getElementById('BBerechnen');
    const start = performance.now();
    button.click();
    const rows = Number(document.querySelector('#SGVerlauf table').getAttribute('aria-rowcount')) - 1;
    void document.getElementById('PBVerlauf').getBoundingClientRect().height;  // forces style and layout
    const shown = performance.now() - start;
    requestAnimationFrame(() => setTimeout(() => resolve([shown, performance.now() - start, rows]), 0));
  });
}

function pressMany(count) {
  for (let i = 0; i < count; ++i) document.getElementById('BBerechnen').click();
  return Number(document.querySelector('#SGVerlauf table').getAttribute('aria-rowcount')) - 1;
}

const site = await serveFolder(process.env.WEB_SITE);
const browser = await launchBrowser('de');
try {
  const page = await browser.newPage();
  await watchWasmMemory(page);
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(`${site.origin}/Verlauf.html`);
  await page.waitForFunction(() => document.getElementById('PBVerlauf').childElementCount > 0);
  await typeSeries(page, thousandRows);
  const times = [];
  for (let i = 0; i < rounds + 3; ++i) times.push(await page.evaluate(pressOnce));
  const measured = times.slice(3);
  if (measured.some(([, , rows]) => rows !== 1000)) throw new Error('not 1000 rows shown');
  const shown = measured.map(([s]) => s), framed = measured.map(([, f]) => f);
  console.log(`1,000 rows, ${rounds} presses: table and chart laid out ${median(shown).toFixed(1)} ms at the median` +
              ` (slowest ${Math.max(...shown).toFixed(1)} ms; target at most 100 ms), next frame` +
              ` ${median(framed).toFixed(1)} ms`);

  const session = await page.createCDPSession();
  const memory = async () => {
    await session.send('HeapProfiler.collectGarbage');
    const { usedSize } = await session.send('Runtime.getHeapUsage');
    return { wasm: await wasmBytes(page), js: usedSize, nodes: await page.evaluate(() => document.getElementsByTagName('*').length) };
  };
  const before = await memory();
  for (let done = 0; done < 1000; done += 50) await page.evaluate(pressMany, 50);
  const afterwards = await memory();
  console.log(`1,000 recalculations of 1,000 rows: WebAssembly memory ${before.wasm} -> ${afterwards.wasm} bytes,` +
              ` JavaScript heap ${before.js} -> ${afterwards.js} bytes, elements ${before.nodes} -> ${afterwards.nodes}`);
} finally {
  await browser.close();
  await site.stop();
}
