// The installed app and the site at its folder's address: the manifest names
// the app, its colours, its description and its icons of 192 and 512 pixels,
// plain and maskable, which are there at those sizes; the page's head
// carries the description and the theme colour; the site opened at its
// folder's address leads to the page, also without a network, and the boxes
// keep their title "Project1" there.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

// A PNG's size from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('the app manifest', () => {
  let manifest, head;
  before(async () => {
    const page = await site.browser.newPage();
    await page.goto(`${site.server.origin}/Project1.html`);
    await waitForWindow(page);
    const link = await page.$eval('link[rel="manifest"]', (l) => l.href);
    manifest = { url: link, ...JSON.parse(await (await fetch(link)).text()) };
    head = await page.evaluate(() => ({
      description: document.querySelector('meta[name="description"]')?.content,
      themeColour: document.querySelector('meta[name="theme-color"]')?.content,
      viewport: document.querySelector('meta[name="viewport"]')?.content,
    }));
    await page.close();
  });

  it('names the app, starts at the page and gives its colours and description, as the page\'s head does', () => {
    assert.equal(manifest.name, 'Fabelwerk Schadensberechnung');
    assert.ok(manifest.short_name && manifest.short_name.length <= 20, `short name ${manifest.short_name}`);
    assert.equal(new URL(manifest.start_url, manifest.url).pathname, '/Project1.html');
    for (const colour of ['theme_color', 'background_color']) assert.match(manifest[colour] ?? '', /^#[0-9a-f]{6}$/i, colour);
    assert.ok(manifest.description?.length > 10, 'no description');
    assert.equal(head.description, manifest.description);
    assert.equal(head.themeColour, manifest.theme_color);
    assert.match(head.viewport, /width=device-width/);
    assert.doesNotMatch(head.viewport, /user-scalable=no|maximum-scale/, 'zooming with the fingers is taken away');
  });

  for (const size of [192, 512]) {
    for (const purpose of ['any', 'maskable']) {
      it(`has an icon of ${size} pixels for the purpose "${purpose}", a PNG of that size`, async () => {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` &&
          (i.purpose ?? 'any').split(/\s+/).includes(purpose));
        assert.ok(icon, 'none in the manifest');
        assert.equal(icon.type, 'image/png');
        const bytes = Buffer.from(await (await fetch(new URL(icon.src, manifest.url))).arrayBuffer());
        assert.deepEqual(pngSize(bytes), [size, size]);
      });
    }
  }
});

// Presses Alt+A with the starting values: the error box, whose title it
// returns after closing it.
async function boxTitle(page) {
  await pressAlt(page, 'a');
  const box = await waitForBox(page);
  await page.keyboard.press('Enter');
  await waitForNoBox(page);
  return box.titles;
}

describe('at the site\'s folder address', () => {
  it('leads to the page, whose boxes are titled "Project1", also without a network', { timeout: 60000 }, async () => {
    const local = await servedInBrowser();
    try {
      const page = await local.browser.newPage();
      await page.goto(`${local.server.origin}/`);
      await waitForWindow(page);
      assert.deepEqual(await boxTitle(page), ['Project1']);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await local.server.stop();
      await page.goto(`${local.server.origin}/`);
      await waitForWindow(page);
      assert.deepEqual(await boxTitle(page), ['Project1']);
    } finally {
      await local.close().catch(() => {});
    }
  });

  it('a host that answers the folder with the page itself still gives the boxes the title "Project1"', async () => {
    const context = await site.browser.createBrowserContext();  // without the site's service worker
    const page = await context.newPage();
    const document = await readFile(join(siteFolder, 'Project1.html'));
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (new URL(request.url()).pathname === '/') {
        request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: document });
      } else {
        request.continue();
      }
    });
    await page.goto(`${site.server.origin}/`);
    await waitForWindow(page);
    assert.equal(new URL(page.url()).pathname, '/');
    assert.deepEqual(await boxTitle(page), ['Project1']);
    await context.close();
  });
});
