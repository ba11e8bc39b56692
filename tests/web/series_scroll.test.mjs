// A long series: the rows the table's box shows are made at once, those far
// below it as it scrolls to them, and the box scrolls as far as all rows
// reach, so that the last row can be scrolled into view; the table tells
// screen readers how many rows it has.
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
  return { count: rows.length, rowCount: Number(box.querySelector('table').getAttribute('aria-rowcount')),
           lastText: last.cells[0].textContent,
           lastInView: lastRect.top >= boxRect.top && lastRect.bottom <= boxRect.bottom + 1 };
}

it('a thousand rows: the first made at once, the far ones as the table scrolls to them, down to the last', async () => {
  const page = await openSeriesWindow(browser, server.origin, { width: 1000, height: 700 });
  await typeSeries(page, { field: 'EATK', from: '0', to: '999', step: '1', typed: { EHP: '500' } });
  await pressAlt(page, 'b');
  await page.waitForFunction(() => document.querySelector('#SGVerlauf table').getAttribute('aria-rowcount') === '1001');
  const first = await page.evaluate(rowsState);
  assert.ok(first.count < 200, `${first.count} rows made at first`);
  await page.evaluate(() => { const box = document.getElementById('SGVerlauf'); box.scrollTop = box.scrollHeight; });
  await page.waitForFunction(() => {
    const box = document.getElementById('SGVerlauf');
    return box.scrollTop + box.clientHeight >= box.scrollHeight - 1 && box.querySelectorAll('tbody tr').length === 1000;
  });
  const end = await page.evaluate(rowsState);
  assert.deepEqual([end.count, end.rowCount, end.lastText], [1000, 1001, '999']);
  assert.ok(end.lastInView, 'the last row is not in view at the end of the scroll');
  await page.close();
});
