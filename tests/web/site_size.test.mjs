// Everything the page loads, its service worker's cache included, is at
// most 400 kB uncompressed: the built folder, and the files the server
// answers a first visit with, each counted once.
import assert from 'node:assert/strict';
import { after, it } from 'node:test';

import { openWindow } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { folderBytes } from './lib/site_server.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const limit = 400 * 1000;

let site;
after(async () => { await site?.close(); });

it('the site and a first visit stay within 400 kB', { timeout: 60000 }, async () => {
  const onDisk = await folderBytes(siteFolder);
  site = await servedInBrowser();
  const page = await openWindow(site.browser, site.server.origin);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => setTimeout(resolve, 500));  // the cache fills after the worker's install
  const served = [...site.server.served.values()].reduce((a, b) => a + b, 0);
  console.log(`site folder ${onDisk} bytes; served on a first visit ${served} bytes:`,
              JSON.stringify(Object.fromEntries(site.server.served)));
  assert.ok(onDisk <= limit, `the site folder holds ${onDisk} bytes`);
  assert.ok(served <= limit, `a first visit loads ${served} bytes`);
});
