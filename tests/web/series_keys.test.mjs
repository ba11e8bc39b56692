// The series window's keys: the tab order, Alt with a button's letter,
// Enter in a field for "Berechnen"; its notices and error boxes as in the
// main window, the fields keeping what was typed and the table what it held.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { focusedId, pressAlt, typeInto, valuesOf } from './lib/keys.mjs';
import { clientSize, defenceSeries, exportSeries, openSeriesWindow, seriesDescription, shownTable, typeSeries }
  from './lib/series.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const { tabStops } = seriesDescription;
const rowsShown = async (page) => (await shownTable(page)).rows.length;

let site, page;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });
beforeEach(async () => { page = await openSeriesWindow(site.browser, site.server.origin); });
afterEach(async () => { await page.close(); });

describe('the tab order', () => {
  it(`Tab visits the ${tabStops.length} stops in order and wraps; Shift+Tab goes back`, async () => {
    const forwards = [await focusedId(page)];
    for (const _ of tabStops) {
      await page.keyboard.press('Tab');
      forwards.push(await focusedId(page));
    }
    assert.deepEqual(forwards, [...tabStops, tabStops[0]]);
    const backwards = [];
    await page.keyboard.down('Shift');
    for (const _ of tabStops) {
      await page.keyboard.press('Tab');
      backwards.push(await focusedId(page));
    }
    await page.keyboard.up('Shift');
    assert.deepEqual(backwards, [...tabStops].reverse());
  });
});

describe('"Berechnen"', () => {
  // How each key reaches it, from where the focus is.
  const ways = [
    { name: 'Alt+B in a field', from: 'EHP', press: () => pressAlt(page, 'b') },
    { name: 'Alt+B on another button', from: 'BSpeichern', press: () => pressAlt(page, 'b') },
    { name: 'Enter in a text field', from: 'ESchritt', press: () => page.keyboard.press('Enter') },
    { name: 'Enter in the drop-down', from: 'DDFeld', press: () => page.keyboard.press('Enter') },
    { name: 'a click', from: 'BBerechnen', press: () => page.click('#BBerechnen') },
  ];
  for (const way of ways) {
    it(`${way.name} computes the series and leaves the focus where it was`, async () => {
      await typeSeries(page, { field: 'EHP', from: '100', to: '500', step: '100', typed: { EATK: '50' } });
      await page.focus(`#${way.from}`);
      await way.press();
      await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 5, { timeout: 5000 });
      assert.equal(await focusedId(page), way.from);
    });
  }

  it('Enter on "Kopieren" presses that button, not "Berechnen"', async () => {
    await page.focus('#BKopieren');
    await page.keyboard.press('Enter');
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await rowsShown(page), 0);
  });
});

describe('notices and failures stop the series, the fields and the table keep what they hold, the window goes on', () => {
  // Typed after a first good series; `box`: the error box's text as shown.
  const cases = [
    { name: 'von above bis', range: { from: '50', to: '10', step: '10' }, notice: true },
    { name: 'step zero', range: { from: '0', to: '10', step: '0' }, notice: true },
    { name: 'more than 1000 rows', range: { from: '0', to: '1000', step: '1' }, notice: true },
    { name: 'a text that is not a number in von', range: { from: '1.5', to: '10', step: '1' },
      box: "'1.5' ist kein gültiger Gleitkommawert." },
    { name: 'markup in bis', range: { from: '0', to: '<b>1</b>', step: '5' },
      box: "'<b>1</b>' ist kein gültiger Gleitkommawert." },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      await typeSeries(page, defenceSeries);
      await pressAlt(page, 'b');
      const before = await shownTable(page);
      assert.equal(before.rows.length, 41);
      const range = { EVon: c.range.from, EBis: c.range.to, ESchritt: c.range.step };
      for (const [field, text] of Object.entries(range)) await typeInto(page, field, text);
      const typed = { ...defenceSeries.typed, ...range };
      const expected = exportSeries(await clientSize(page), ',', { ...defenceSeries, ...c.range });
      await page.click('#EATK');
      await pressAlt(page, 'b');
      const box = await waitForBox(page);
      if (c.notice) {
        assert.ok(expected.notice, 'the core gives a notice');
        assert.deepEqual([box.texts, box.icons], [[expected.notice], 0]);
      } else {
        assert.equal(`${expected.failure}.`, c.box);
        assert.deepEqual([box.role, box.texts, box.icons], ['alertdialog', [c.box], 1]);
      }
      assert.deepEqual(box.titles, ['Project1']);
      await page.keyboard.press('Enter');
      await waitForNoBox(page);
      assert.deepEqual(await valuesOf(page, Object.keys(typed)), typed);
      assert.deepEqual(await shownTable(page), before);
      assert.equal(await focusedId(page), 'EATK');
      // The handler has ended: the window takes the next press.
      for (const [field, text] of Object.entries({ EVon: '0', EBis: '20', ESchritt: '10' })) await typeInto(page, field, text);
      await pressAlt(page, 'b');
      await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 3, { timeout: 5000 });
    });
  }
});
