// The series page is reachable from the main page by a link outside its
// panel and from the installed app's shortcuts, and leads back by a link
// outside its window; once the site has been opened both work without the
// network: the service worker serves them with each page's own module, the
// series page's fetched only by the worker on the first visit.
import assert from 'node:assert/strict';
import { after, it } from 'node:test';

import { openWindow, waitForWindow } from './lib/browser.mjs';
import { description } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { seriesDescription, shownTable, typeSeries, waitForSeriesWindow } from './lib/series.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

let site;
after(async () => { await site?.close(); });

// The link of that address on the page, its text and where it stands.
const linkTo = (page, href) => page.evaluate((href) => {
  const a = [...document.querySelectorAll('a')].find((e) => e.getAttribute('href') === href);
  return a && { text: a.textContent, inPanel: Boolean(a.closest('.window')), inNav: Boolean(a.closest('nav')) };
}, href);

it('the main page and it link to each other outside their windows, the manifest lists it, and both work offline', { timeout: 60000 }, async () => {
  site = await servedInBrowser();
  const page = await openWindow(site.browser, site.server.origin);
  assert.deepEqual(await linkTo(page, 'Verlauf.html'), { text: seriesDescription.window.title, inPanel: false, inNav: true });
  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  assert.equal(manifest.shortcuts.find((s) => s.url === 'Verlauf.html')?.name, seriesDescription.window.title);

  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => setTimeout(resolve, 500));  // the cache fills after the worker's install
  await site.server.stop();
  await Promise.all([page.waitForNavigation(), page.click('a[href="Verlauf.html"]')]);
  await waitForSeriesWindow(page);
  await typeSeries(page, { field: 'EHP', from: '100', to: '300', step: '100', typed: { EATK: '50' } });
  await pressAlt(page, 'b');
  await page.waitForFunction(() => document.querySelectorAll('#SGVerlauf tbody tr').length === 3, { timeout: 5000 });
  assert.deepEqual((await shownTable(page)).rows.map((r) => r[0]), ['100', '200', '300']);

  assert.deepEqual(await linkTo(page, 'Project1.html'), { text: description.window.title, inPanel: false, inNav: true });
  await Promise.all([page.waitForNavigation(), page.click('a[href="Project1.html"]')]);
  await waitForWindow(page);
});
