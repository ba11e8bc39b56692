// A long series: only the rows in and around the table's view are made, the
// others as it scrolls to them, and the box scrolls as far as all rows
// reach, so that the last row can be scrolled into view at its place; the
// table tells screen readers how many rows it has and where each row stands.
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
           lastText: last.cells[0].textContent, lastIndex: last.getAttribute('aria-rowindex'),
           lastInView: lastRect.top >= boxRect.top && lastRect.bottom <= boxRect.bottom + 1 };
}

it('a thousand rows: those in view made, the far ones as the table scrolls to them, down to the last', async () => {
  const page = await openSeriesWindow(browser, server.origin, { width: 1000, height: 700 });
  await typeSeries(page, { field: 'EATK', from: '0', to: '999', step: '1', typed: { EHP: '500' } });
  await pressAlt(page, 'b');
  await page.waitForFunction(() => document.querySelector('#SGVerlauf table').getAttribute('aria-rowcount') === '1001');
  const first = await page.evaluate(rowsState);
  assert.ok(first.count < 200, `${first.count} rows made at first`);
  await page.evaluate(() => { const box = document.getElementById('SGVerlauf'); box.scrollTop = box.scrollHeight; });
  await page.waitForFunction(() => {
    const box = document.getElementById('SGVerlauf');
    return box.scrollTop + box.clientHeight >= box.scrollHeight - 1 &&
      box.querySelector('tbody tr:last-child')?.getAttribute('aria-rowindex') === '1001';
  });
  const end = await page.evaluate(rowsState);
  assert.deepEqual([end.rowCount, end.lastText, end.lastIndex], [1001, '999', '1001']);
  assert.ok(end.count < 200, `${end.count} rows made at the end`);
  assert.ok(end.lastInView, 'the last row is not in view at the end of the scroll');
  await page.close();
});
