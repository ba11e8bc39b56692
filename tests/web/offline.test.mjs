// Once opened, the page works without the network: its service worker
// answers from its cache when the server is gone.
import assert from 'node:assert/strict';
import { after, it } from 'node:test';

import { openWindow, waitForWindow } from './lib/browser.mjs';
import { pressAlt, typeInto, valuesOf } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

let site;
after(async () => { await site?.close(); });

it('loads again and calculates with the server stopped', { timeout: 60000 }, async () => {
  site = await servedInBrowser();
  const page = await openWindow(site.browser, site.server.origin);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await site.server.stop();

  await page.reload();
  await waitForWindow(page);
  const other = await site.browser.newPage();
  await other.goto(page.url());
  await waitForWindow(other);
  for (const [field, text] of Object.entries({ EAgi: '50', EDex: '50' })) await typeInto(other, field, text);
  await pressAlt(other, 'a');
  assert.deepEqual(await valuesOf(other, ['ETrefferwahrscheinlichkeit']), { ETrefferwahrscheinlichkeit: '82,65' });
});
