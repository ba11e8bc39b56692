// Everything the site loads, its service worker's cache included, is at
// most 640 kB uncompressed: the built folder, and the files the server
// answers a first visit with, each counted once. The site holds two pages,
// the main window's and the series window's, and one module for both: the
// series window's table, chart geometry and SVG drawing grew the module from
// about 200 kB to 380 kB (no stream, locale or format library in it; the
// growth is the code itself, with the exceptions' and Asyncify's glue around
// every call that may throw or wait), and the whole site measured 577 kB.
import assert from 'node:assert/strict';
import { after, it } from 'node:test';

import { openWindow } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { folderBytes } from './lib/site_server.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const limit = 640 * 1000;

let site;
after(async () => { await site?.close(); });

it('the site and a first visit stay within 640 kB', { timeout: 60000 }, async () => {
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
