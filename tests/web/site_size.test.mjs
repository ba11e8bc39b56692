// What the site and each of its pages load, uncompressed as the browser
// decodes it. Each page has a module of its own with only its window's code
// and requests no other page's: the main page loads at most 400 kB, so the
// series window's table, chart geometry and SVG drawing (about 130 kB of
// module) and the Kampftabelle's reading and rows (about 150 kB) stay out of
// its start; the series page loads no more than when it ran the main page's
// module (about 545 kB), the Kampftabelle's page and the Kreuztabelle's (its
// grid and colours) at most as much. Every module carries the shared
// run-time, the boxes and the calculations (about 230 kB), and each page its
// own copy of the run-time's script (about 60 kB), so the whole site, which
// the service worker caches on the first visit after the page has loaded, is
// at most 1,900 kB.
import assert from 'node:assert/strict';
import { stat } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, it } from 'node:test';

import { openWindow } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { folderBytes } from './lib/site_server.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const siteLimit = 1900 * 1000;

// Each page with its own code (its document, which holds its script, and its
// module) and the most it may load.
const pages = [
  { file: 'Project1.html', code: ['/Project1.html', '/Project1.wasm'], limit: 400 * 1000 },
  { file: 'Verlauf.html', code: ['/Verlauf.html', '/Verlauf.wasm'], limit: 550 * 1000 },
  { file: 'Kampftabelle.html', code: ['/Kampftabelle.html', '/Kampftabelle.wasm'], limit: 550 * 1000 },
  { file: 'Kreuztabelle.html', code: ['/Kreuztabelle.html', '/Kreuztabelle.wasm'], limit: 550 * 1000 },
];

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

// The paths the page itself requests until its window is ready, the module
// compiled and started, and its loading over (the service worker's install,
// which fetches the whole site, runs apart from the page).
async function requestedBy(file) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  const paths = new Set();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin === site.server.origin) paths.add(url.pathname);
  });
  await page.goto(`${site.server.origin}/${file}`, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.querySelector('.client').hasAttribute('aria-busy'), { timeout: 20000 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  await context.close();
  return [...paths];
}

const bytesOf = async (paths) => {
  let sum = 0;
  for (const path of paths) sum += (await stat(join(siteFolder, path))).size;
  return sum;
};

for (const { file, code, limit } of pages) {
  it(`${file} loads its own code, none of another page's, within ${limit / 1000} kB`, { timeout: 60000 }, async () => {
    const paths = await requestedBy(file);
    const bytes = await bytesOf(paths);
    console.log(`${file} loads ${bytes} bytes: ${paths.join(' ')}`);
    for (const own of code) assert.ok(paths.includes(own), `${file} does not request ${own}`);
    const others = pages.filter((p) => p.file !== file).flatMap((p) => p.code);
    assert.deepEqual(paths.filter((path) => others.includes(path)), []);
    assert.ok(bytes <= limit, `${file} loads ${bytes} bytes`);
  });
}

it(`the site and a first visit stay within ${siteLimit / 1000} kB`, { timeout: 60000 }, async () => {
  const onDisk = await folderBytes(siteFolder);
  site.server.served.clear();
  const page = await openWindow(site.browser, site.server.origin);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => setTimeout(resolve, 500));  // the cache fills after the worker's install
  const served = [...site.server.served.values()].reduce((a, b) => a + b, 0);
  console.log(`site folder ${onDisk} bytes; served on a first visit ${served} bytes:`,
              JSON.stringify(Object.fromEntries(site.server.served)));
  assert.ok(onDisk <= siteLimit, `the site folder holds ${onDisk} bytes`);
  assert.ok(served <= siteLimit, `a first visit loads ${served} bytes`);
});
