// What the series window gives out, under both decimal separators, against
// what the core computes for the same inputs: the table's rows with the
// numbers right-aligned, the tab-separated text on the real clipboard (the
// button and Ctrl+C in the table), the CSV as a download, and the chart's
// SVG drawn where the chart's geometry says.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { launchBrowser } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { clientSize, defenceSeries, exportSeries, openSeriesWindow, shownTable, typeSeries } from './lib/series.mjs';
import { serveFolder } from './lib/site_server.mjs';

// Each language's series: typed as its separator reads them; rows with gaps,
// hints (a failure typed into a field stays in the rows' Hinweis, shown
// literally) and a field that needs CSV quoting.
const languages = [
  { language: 'de', separator: ',', delimiter: ';', series: { ...defenceSeries, typed: { ...defenceSeries.typed, EWaffe: '30,5' } } },
  { language: 'en', separator: '.', delimiter: ',',
    series: { field: 'EAgi', from: '0', to: '12.5', step: '2.5', typed: { EATK: '120', EDex: '<i>5</i>', EHP: '500' } } },
];

let server, downloads;
before(async () => {
  server = await serveFolder(siteFolder);
  downloads = await mkdtemp(join(tmpdir(), 'series-downloads-'));
});
after(async () => {
  await server?.stop();
  if (downloads) await rm(downloads, { recursive: true });
});

for (const { language, separator, delimiter, series } of languages) {
  describe(`under ${language} settings`, () => {
    let browser, page, expected;
    before(async () => {
      browser = await launchBrowser(language);
      await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
        'clipboard-sanitized-write']);
      page = await openSeriesWindow(browser, server.origin, { width: 1100, height: 760 });
      await typeSeries(page, series);
      await pressAlt(page, 'b');
      expected = exportSeries(await clientSize(page), separator, series);
      assert.equal(expected.failure, null);
      assert.ok(expected.rows.length > 1);
    });
    after(async () => { await browser?.close(); });

    it('the table holds the header row and every row as the core gives them, numbers right-aligned', async () => {
      assert.deepEqual(await shownTable(page), { header: expected.header, rows: expected.rows });
      const aligned = await page.evaluate(() => [...document.querySelector('#SGVerlauf tbody tr').cells]
        .map((c) => getComputedStyle(c).textAlign));
      assert.deepEqual(aligned, expected.header.map((_, i) => (i + 1 < expected.header.length ? 'right' : 'left')));
    });

    const copies = [
      { name: '"Kopieren"', copy: () => page.click('#BKopieren') },
      { name: 'Ctrl+C in the table', copy: async () => {
        await page.focus('#SGVerlauf');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Control');
      } },
    ];
    for (const { name, copy } of copies) {
      it(`${name} puts the tab-separated table on the clipboard`, async () => {
        await page.bringToFront();
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await copy();
        await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''), { timeout: 5000 });
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, expected.tabText);
        assert.equal(copied.split('\r\n')[0].split('\t').length, expected.header.length);
      });
    }

    it(`"Speichern …" downloads Werteverlauf.csv: byte-order mark, CR LF, "${delimiter}" between fields`, async () => {
      const folder = join(downloads, language);
      const session = await browser.target().createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
      const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => {
        if (e.state === 'completed') resolve();
      }));
      await pressAlt(page, 's');
      await done;
      assert.deepEqual(await readdir(folder), ['Werteverlauf.csv']);
      const bytes = await readFile(join(folder, 'Werteverlauf.csv'));
      assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
      assert.ok(bytes.equals(Buffer.from(expected.csv, 'utf8')), 'not the core\'s CSV');
      const lines = bytes.toString('utf8').slice(1).split('\r\n');
      assert.equal(lines.pop(), '');
      assert.ok(lines.every((l) => !l.includes('\n')));
      assert.equal(lines[0].split(delimiter).length, expected.header.length);
    });

    it('the chart\'s SVG is drawn where the chart\'s geometry says', async () => {
      const drawn = await page.evaluate(() => {
        const svg = document.getElementById('PBVerlauf');
        const all = (kind) => [...svg.querySelectorAll(`.${kind}`)];
        const numbers = (e, names) => names.map((n) => Number(e.getAttribute(n)));
        const points = (e) => e.getAttribute('points').split(' ').map((p) => p.split(',').map(Number));
        const text = (e) => ({ text: e.textContent, at: numbers(e, ['x', 'y']), align: e.getAttribute('text-anchor') });
        return {
          viewBox: svg.getAttribute('viewBox'),
          frames: all('frame').map((e) => numbers(e, ['x', 'y', 'width', 'height'])),
          grid: all('grid').map((e) => numbers(e, ['x1', 'y1', 'x2', 'y2'])),
          bands: all('band').map(points),
          lines: all('line').map(points),
          markers: all('marker').map((e) => numbers(e, ['cx', 'cy'])),
          labels: all('label').map(text),
          captions: all('caption').map(text),
          legend: all('legend-text').map(text),
        };
      });
      const { chart, regions } = expected;
      const plots = [chart.damage, chart.hits];
      const text = (t) => ({ text: t.text, at: t.anchor, align: t.align });
      const want = {
        viewBox: `0 0 ${regions.chart.width} ${regions.chart.height}`,
        frames: plots.map((p) => p.frame),
        grid: plots.flatMap((p) => p.grid.map(([from, to]) => [...from, ...to])),
        bands: plots.flatMap((p) => p.bands.flatMap((b) => b.polygons)),
        lines: plots.flatMap((p) => p.lines.flatMap((l) => l.runs)),
        markers: plots.flatMap((p) => p.lines.flatMap((l) => l.markers)),
        labels: plots.flatMap((p) => [p.x, p.left, p.right].flatMap((a) => a.ticks.map(text))),
        captions: [...plots.flatMap((p) => [p.x, p.left, p.right].map((a) => a.caption)), chart.xCaption]
          .filter((t) => t.text !== '').map(text),
        legend: chart.legend.map((e) => text(e.text)),
      };
      assert.ok(want.lines.length > 0 && want.labels.length > 0);
      assertNear(drawn, want);
    });
  });
}

// Equal, numbers within the hundredth of a pixel the SVG is written with.
function assertNear(actual, expected, path = 'chart') {
  if (typeof expected === 'number') {
    assert.ok(Math.abs(actual - expected) <= 0.006, `${path}: ${actual}, not ${expected}`);
  } else if (expected && typeof expected === 'object') {
    assert.equal(typeof actual, 'object', path);
    assert.equal(Object.keys(actual).length, Object.keys(expected).length, `${path}: ${JSON.stringify(actual).slice(0, 200)}`);
    for (const key of Object.keys(expected)) assertNear(actual[key], expected[key], `${path}.${key}`);
  } else {
    assert.equal(actual, expected, path);
  }
}
