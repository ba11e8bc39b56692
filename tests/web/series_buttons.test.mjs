// What the browser does for the series window's buttons: Kopieren and
// Speichern are drawn greyed until the first rows, then as Berechnen; a clipboard the browser refuses gives the error box the
// core words, and the window goes on.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { focusedId, pressAlt } from './lib/keys.mjs';
import { count, screenPixels } from './lib/pixels.mjs';
import { openSeriesWindow, shownTable, typeSeries } from './lib/series.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const threeRows = { field: 'EHP', from: '100', to: '300', step: '100', typed: { EATK: '50' } };
const rowButtons = ['BKopieren', 'BSpeichern'];
const buttons = ['BBerechnen', ...rowButtons];

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

// Each button's caption pixels in black, as an enabled button draws it; a
// greyed one draws its caption in grey.
async function blackCaptions(page) {
  const rects = await page.evaluate((names) => Object.fromEntries(names.map((n) => {
    const r = document.getElementById(n).getBoundingClientRect();
    return [n, { left: r.left + 2, top: r.top + 2, right: r.right - 2, bottom: r.bottom - 2 }];
  })), buttons);
  const picture = await screenPixels(page, { x: 0, y: 0, width: 800, height: 200 });
  const black = (c) => c[0] + c[1] + c[2] < 150;
  return Object.fromEntries(buttons.map((n) => [n, count(picture, rects[n], black) > 0]));
}

describe('Kopieren and Speichern', () => {
  it('are drawn greyed until the first rows, then as Berechnen', async () => {
    const page = await openSeriesWindow(site.browser, site.server.origin);
    assert.deepEqual(await blackCaptions(page), { BBerechnen: true, BKopieren: false, BSpeichern: false });

    await typeSeries(page, threeRows);
    await pressAlt(page, 'b');
    await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 3, { timeout: 5000 });
    assert.deepEqual(await blackCaptions(page), { BBerechnen: true, BKopieren: true, BSpeichern: true });
    await page.close();
  });
});

describe('a clipboard the browser refuses', () => {
  it('gives the error box, the table keeps its rows and the window goes on', async () => {
    const context = await site.browser.createBrowserContext();
    const cdp = await site.browser.target().createCDPSession();
    await cdp.send('Browser.setPermission', { browserContextId: context.id, origin: site.server.origin,
      permission: { name: 'clipboard-write' }, setting: 'denied' });
    const page = await openSeriesWindow(context, site.server.origin);
    await typeSeries(page, threeRows);
    await pressAlt(page, 'b');
    await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 3, { timeout: 5000 });
    const shown = await shownTable(page);
    await page.focus('#EATK');
    await pressAlt(page, 'k');
    const box = await waitForBox(page);
    assert.deepEqual([box.role, box.texts, box.icons], ['alertdialog', ['Die Tabelle konnte nicht in die Zwischenablage kopiert werden.'], 1]);
    await page.keyboard.press('Enter');
    await waitForNoBox(page);
    assert.deepEqual(await shownTable(page), shown);
    assert.equal(await focusedId(page), 'EATK');
    await context.close();
  });
});
