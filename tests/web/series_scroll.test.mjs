// A long series: every row stands in the table at once, those far below the
// table's box hidden until it scrolls to them, and the box scrolls as far as
// all rows reach, so that the last row can be scrolled into view.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';

import { launchBrowser } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { openSeriesWindow, typeSeries } from './lib/series.mjs';
import { serveFolder } from './lib/site_server.mjs';

let server, browser;
before(async () => { server = await serveFolder(siteFolder); browser = await launchBrowser('de'); });
after(async () => { await browser?.close(); await server?.stop(); });

function rowsState() {
  const box = document.getElementById('SGVerlauf');
  const rows = [...box.querySelectorAll('tbody tr')];
  const last = rows.at(-1);
  const boxRect = box.getBoundingClientRect(), lastRect = last.getBoundingClientRect();
  return { count: rows.length, hidden: rows.filter((r) => r.hidden).length, lastText: last.cells[0].textContent,
           lastInView: !last.hidden && lastRect.top >= boxRect.top && lastRect.bottom <= boxRect.bottom + 1 };
}

it('a thousand rows: all in the table, the far ones shown as the table scrolls to them, down to the last', async () => {
  const page = await openSeriesWindow(browser, server.origin, { width: 1000, height: 700 });
  await typeSeries(page, { field: 'EATK', from: '0', to: '999', step: '1', typed: { EHP: '500' } });
  await pressAlt(page, 'b');
  await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 1000);
  const first = await page.evaluate(rowsState);
  assert.equal(first.count, 1000);
  assert.ok(first.hidden > 800, `${first.hidden} rows hidden at first`);
  assert.equal(first.lastText, '999');
  await page.evaluate(() => { const box = document.getElementById('SGVerlauf'); box.scrollTop = box.scrollHeight; });
  await page.waitForFunction(() => {
    const box = document.getElementById('SGVerlauf');
    return box.scrollTop + box.clientHeight >= box.scrollHeight - 1 && !box.querySelector('tbody tr:last-child').hidden;
  });
  const end = await page.evaluate(rowsState);
  assert.ok(end.lastInView, 'the last row is not in view at the end of the scroll');
  await page.close();
});
