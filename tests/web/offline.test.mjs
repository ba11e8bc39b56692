// Once opened, the page works without the network: its service worker
// answers from its cache when the server is gone.
import assert from 'node:assert/strict';
import { after, it } from 'node:test';

import { launchBrowser, openWindow, waitForWindow } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt, typeInto, valuesOf } from './lib/keys.mjs';
import { serveFolder } from './lib/site_server.mjs';

let server, browser;
after(async () => {
  await browser?.close();
  await server?.stop();
});

it('loads again and calculates with the server stopped', { timeout: 60000 }, async () => {
  server = await serveFolder(siteFolder);
  browser = await launchBrowser('de');
  const page = await openWindow(browser, server.origin);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await server.stop();

  await page.reload();
  await waitForWindow(page);
  const other = await browser.newPage();
  await other.goto(page.url());
  await waitForWindow(other);
  for (const [field, text] of Object.entries({ EAgi: '50', EDex: '50' })) await typeInto(other, field, text);
  await pressAlt(other, 'a');
  assert.deepEqual(await valuesOf(other, ['ETrefferwahrscheinlichkeit']), { ETrefferwahrscheinlichkeit: '82,65' });
});
