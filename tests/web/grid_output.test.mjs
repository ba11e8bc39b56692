// What the Kreuztabelle shows and gives back, under German settings: every
// way of pressing Berechnen shows the core's grid (corner, headers, each
// cell's text, a cell's hint as its tooltip and accessible description, its
// colours painted as the rules give them, the legend's ticks and special
// colours); a refused range its notice with the grid kept; the headers kept
// in view as a 100 × 100 grid scrolls; the grid on the real clipboard
// (Kopieren, Ctrl+C in the grid) and as a download of the core's CSV; forced
// colours plain cells, and colours again when they end.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { exampleTyped, exportGrid, openGridWindow, shownGrid, typeFields, waitForGrid } from './lib/grid.mjs';
import { serveFolder } from './lib/site_server.mjs';

let server, browser, page, downloads;
before(async () => {
  server = await serveFolder(siteFolder);
  downloads = await mkdtemp(join(tmpdir(), 'grid-downloads-'));
  browser = await launchBrowser('de');
  await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  page = await openGridWindow(browser, server.origin, { width: 1100, height: 760 });
});
after(async () => {
  await browser?.close();
  await server?.stop();
  if (downloads) await rm(downloads, { recursive: true });
});

// The texts typed so far, which the page keeps from one test to the next.
const onPage = {};
async function typeAndExport(typed, options) {
  await typeFields(page, typed);
  Object.assign(onPage, typed);
  return exportGrid(',', onPage, options);
}

const enterIn = async (field) => { await page.focus(`#${field}`); await page.keyboard.press('Enter'); };

// The shown grid against the core's: texts, hints, colours where painted.
async function assertShown(computed) {
  const shown = await shownGrid(page);
  assert.deepEqual([shown.corner, shown.columnHeaders, shown.rowHeaders],
    [computed.corner, computed.columnHeaders, computed.rowHeaders]);
  assert.deepEqual(shown.cells, computed.cells.map((c) => ({ text: c.text, hint: c.hint, description: c.hint })));
  computed.colours.forEach((c, i) => {
    assert.equal(shown.colours[i].inline, c.painted, `cell ${i} painted`);
    if (c.painted) assert.deepEqual([shown.colours[i].background, shown.colours[i].text], [c.background, c.text], `cell ${i}`);
  });
  const legend = await page.evaluate(() => ({
    texts: [...document.querySelectorAll('#Legende text')].map((t) => t.textContent),
    bands: document.querySelectorAll('#Legende .band').length,
  }));
  assert.deepEqual(legend, { texts: [...computed.ticks, ...computed.specials], bands: computed.bands });
}

describe('Berechnen', () => {
  // Each press with its own inputs, so that each shows a grid of its own.
  const presses = [
    { name: 'a click, Schläge of ATK against DEF', typed: exampleTyped, press: () => page.click('#BBerechnen') },
    { name: 'Enter in a drop-down, the hit chance of TEM (Dex) against Tem (Agi)',
      typed: { DDZeilen: 'EDex', DDSpalten: 'EAgi', DDErgebnis: 'ETrefferwahrscheinlichkeit', EZeilenVon: '0',
        EZeilenBis: '100', EZeilenSchritt: '25', ESpaltenVon: '0', ESpaltenBis: '200', ESpaltenSchritt: '50' },
      press: () => enterIn('DDErgebnis') },
    { name: 'Enter in a field, Reiner Schaden of Waffe in decimals against HP',
      typed: { DDZeilen: 'EWaffe', DDSpalten: 'EHP', DDErgebnis: 'ESchaden', EZeilenVon: '0', EZeilenBis: '1',
        EZeilenSchritt: '0,25', ESpaltenVon: '100', ESpaltenBis: '300', ESpaltenSchritt: '100' },
      press: () => enterIn('ESpaltenSchritt') },
    { name: 'Alt+B, the critical damage of ATK against DEF with limits', typed: { DDZeilen: 'EATK',
      DDSpalten: 'EDEF', DDErgebnis: 'EKritisch', EZeilenVon: '900', EZeilenBis: '1200', EZeilenSchritt: '100',
      ESpaltenVon: '0', ESpaltenBis: '10', ESpaltenSchritt: '5', EWaffe: '35' }, press: () => pressAlt(page, 'b') },
  ];
  for (const { name, typed, press } of presses) {
    it(`by ${name} shows the core's grid, its colours and legend`, async () => {
      const computed = await typeAndExport(typed);
      assert.ok(computed.cells.length > 0 && !computed.notice, 'the core computes a grid');
      await press();
      await waitForGrid(page, computed);
      await assertShown(computed);
    });
  }

  it('screen readers find the grid, its column and row headers and each cell with its hint as description', async () => {
    const computed = await typeAndExport({ ...exampleTyped, DDZeilen: 'EATK', DDSpalten: 'EDEF', DDErgebnis: 'ESchlaege' });
    await page.click('#BBerechnen');
    await waitForGrid(page, computed);
    const hinted = computed.cells.findIndex((c) => c.hint !== '');
    assert.ok(hinted >= 0, 'the example has a cell with a hint');
    const tree = await page.accessibility.snapshot({ root: await page.$('#SGKreuz table'), interestingOnly: false });
    const roles = new Map();
    const walk = (node) => { roles.set(node.role, [...(roles.get(node.role) ?? []), node]); node.children?.forEach(walk); };
    walk(tree);
    assert.equal(tree.role, 'grid');
    assert.equal(roles.get('columnheader').length, computed.columnHeaders.length + 1);
    assert.equal(roles.get('rowheader').length, computed.rowHeaders.length);
    const cells = roles.get('gridcell');
    assert.equal(cells.length, computed.cells.length);
    assert.equal(cells[hinted].description, computed.cells[hinted].hint);
  });

  // A range the series' rule refuses is a notice; a text that is not a number
  // the main window's error box, with the stop icon. Either keeps the grid.
  const refusals = [
    { name: 'a refused range shows the core\'s notice', typed: { EZeilenSchritt: '0,5' },
      expect: (box, computed) => assert.deepEqual([box.texts, box.icons], [[computed.notice], 0]) },
    { name: 'a text that is not a number shows the error box naming it', typed: { EZeilenSchritt: '20', ESpaltenBis: 'zehn' },
      expect: (box) => assert.ok(box.icons === 1 && box.texts.join(' ').includes('zehn'), JSON.stringify(box)) },
  ];
  for (const { name, typed, expect } of refusals) {
    it(`${name} and keeps the grid and the texts typed`, async () => {
      const before = await shownGrid(page);
      const computed = await typeAndExport({ EZeilenVon: '0', EZeilenBis: '100', ...typed }).catch(() => null);
      await page.click('#BBerechnen');
      expect(await waitForBox(page), computed);
      await page.keyboard.press('Enter');
      await waitForNoBox(page);
      assert.deepEqual(await shownGrid(page), before);
      for (const [field, text] of Object.entries(typed)) assert.equal(await page.$eval(`#${field}`, (e) => e.value), text);
    });
  }
});

describe('the grid keeps its headers in view', () => {
  it('as a 100 × 100 grid scrolls to its far corner', async () => {
    const computed = await typeAndExport({ EZeilenVon: '1', EZeilenBis: '100', EZeilenSchritt: '1', ESpaltenVon: '1',
      ESpaltenBis: '100', ESpaltenSchritt: '1' });
    assert.equal(computed.cells.length, 100 * 100);
    await page.click('#BBerechnen');
    await waitForGrid(page, computed, 20000);
    const edges = await page.evaluate(async () => {
      const box = document.getElementById('SGKreuz');
      box.scrollTo(box.scrollWidth, box.scrollHeight);
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const inner = box.getBoundingClientRect();
      const top = inner.top + box.clientTop, left = inner.left + box.clientLeft;
      const rows = box.querySelector('tbody').rows;
      const last = rows[rows.length - 1];
      return {
        scrolled: box.scrollTop > 0 && box.scrollLeft > 0,
        corner: [box.querySelector('thead th').getBoundingClientRect().top - top,
          box.querySelector('thead th').getBoundingClientRect().left - left],
        columnHeader: box.querySelector('thead th:last-child').getBoundingClientRect().top - top,
        rowHeader: last.cells[0].getBoundingClientRect().left - left,
        lastCellShown: last.cells[last.cells.length - 1].getBoundingClientRect().bottom <= inner.bottom,
      };
    });
    assert.deepEqual(edges, { scrolled: true, corner: [0, 0], columnHeader: 0, rowHeader: 0, lastCellShown: true });
  });
});

describe('what the grid gives back', () => {
  const copies = [
    { name: '"Kopieren"', copy: () => page.click('#BKopieren') },
    { name: 'Ctrl+C in the grid', copy: async () => {
      await page.focus('#SGKreuz');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyC');
      await page.keyboard.up('Control');
    } },
  ];
  for (const { name, copy } of copies) {
    it(`${name} puts the core's tab-separated grid on the clipboard`, async () => {
      const computed = await typeAndExport(exampleTyped);
      await page.click('#BBerechnen');
      await waitForGrid(page, computed);
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await copy();
      await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''), { timeout: 5000 });
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), computed.tabText);
    });
  }

  it('"Speichern …" downloads the core\'s CSV as Kreuztabelle.csv', async () => {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') resolve();
    }));
    await pressAlt(page, 's');
    await done;
    assert.deepEqual(await readdir(downloads), ['Kreuztabelle.csv']);
    const bytes = await readFile(join(downloads, 'Kreuztabelle.csv'));
    assert.ok(bytes.equals(Buffer.from(exportGrid(',', onPage).csv, 'utf8')), 'not the core\'s CSV');
  });
});

describe('forced colours', () => {
  it('leave the cells plain and the legend without its bar; colours come back when they end', async () => {
    const computed = await typeAndExport(exampleTyped);
    await page.click('#BBerechnen');
    await waitForGrid(page, computed);
    const painted = () => page.evaluate(() => [...document.querySelectorAll('#SGKreuz td')].filter((c) => c.style.backgroundColor).length);
    const session = await page.createCDPSession();
    const force = (value) => session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value }] });
    await force('active');
    await page.waitForFunction(() => !document.querySelector('#SGKreuz td[style]'), { timeout: 5000 });
    await assertShown(exportGrid(',', onPage, { forced: true }));
    await force('none');
    await page.waitForFunction(() => document.querySelector('#SGKreuz td[style]'), { timeout: 5000 });
    await assertShown(computed);
    assert.ok(await painted() > 0);
  });
});
