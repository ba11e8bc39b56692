// The series page keeps the site's rules for every reader and every screen:
// the shared head (description, theme colour, manifest), the fields asking
// for the keyboard with digits, the tab order the document's, no tabindex
// above 0; axe-core finds no violation with the window and with the error
// box, on a wide screen and on a phone; in the system's high contrast every
// control is drawn; presses made while the module loads are answered once it
// is there, each once.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { pressAlt, typeInto } from './lib/keys.mjs';
import { pixelsUnlike, screenPixels } from './lib/pixels.mjs';
import { seriesDescription, waitForSeriesWindow } from './lib/series.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const screens = [
  { name: 'a wide screen', viewport: { width: 1000, height: 700 } },
  { name: 'a phone', viewport: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
];

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

async function open(viewport = screens[0].viewport) {
  const page = await site.browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${site.server.origin}/Verlauf.html`);
  await waitForSeriesWindow(page);
  return page;
}

// First, before the site's service worker holds the module.
it('presses made while the module loads are answered once it is there, each once', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.__boxes = 0;
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) if (node.nodeName === 'DIALOG') ++window.__boxes;
    }).observe(document, { childList: true, subtree: true });
  });
  await page.emulateNetworkConditions({ download: 100 * 1000, upload: 50 * 1000, latency: 150 });
  await page.goto(`${site.server.origin}/Verlauf.html`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.activeElement?.id === 'EATK', { timeout: 30000, polling: 20 });
  const busy = () => page.$eval('.client', (e) => e.getAttribute('aria-busy') === 'true');
  assert.equal(await busy(), true, 'the module was there already: no loading to test');
  await typeInto(page, 'EVon', 'x');
  await page.click('#BBerechnen');
  await pressAlt(page, 'b');
  assert.equal(await busy(), true, 'the presses came after the module');

  // The second box opens as the first closes.
  for (let i = 1; i <= 2; ++i) {
    await page.waitForFunction((n) => window.__boxes === n, { timeout: 30000, polling: 10 }, i);
    const box = await waitForBox(page);
    assert.deepEqual(box.titles, ['Project1']);
    await page.keyboard.press('Enter');
  }
  await waitForNoBox(page);
  // What the program would run after the second press's handler, it runs
  // before the browser's next frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  assert.equal(await busy(), false);
  assert.equal(await page.evaluate(() => window.__boxes), 2, 'a press answered twice');
  await page.close();
});

describe('the series page\'s document', () => {
  it('has the site\'s head, decimal keyboards on its fields, its tab stops in document order, none above 0', async () => {
    const page = await open();
    const found = await page.evaluate(() => ({
      head: ['description', 'theme-color'].map((n) => document.querySelector(`meta[name="${n}"]`)?.content ?? ''),
      manifest: document.querySelector('link[rel="manifest"]')?.getAttribute('href'),
      keyboards: [...document.querySelectorAll('input[type="text"]')].map((e) => [e.id, e.inputMode]),
      positive: [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).map((e) => e.id),
      order: [...document.querySelectorAll('input, button, select, textarea, a[href], [tabindex]')]
        .filter((e) => e.tabIndex >= 0).map((e) => e.id),
    }));
    await page.close();
    assert.ok(found.head.every((content) => content !== ''), 'a meta element missing');
    assert.equal(found.manifest, 'manifest.webmanifest');
    const fields = seriesDescription.controls.filter((c) => c.kind === 'edit').map((c) => [c.name, 'decimal']);
    assert.deepEqual(found.keyboards, fields);
    assert.deepEqual(found.positive, []);
    // The window's stops, then the links to the other pages below it.
    assert.deepEqual(found.order, [...seriesDescription.tabStops, 'Schadensberechnung', 'Kampftabelle', 'Kreuztabelle']);
  });
});

describe('axe-core on the series page', () => {
  const states = [
    { name: 'the window', open: async () => {} },
    { name: 'the error box', open: async (page) => {
      await typeInto(page, 'EVon', 'x');
      await pressAlt(page, 'b');
      await waitForBox(page);
    } },
  ];
  for (const screen of screens) {
    for (const state of states) {
      it(`finds no violation on ${screen.name} with ${state.name}`, async () => {
        const page = await open(screen.viewport);
        await state.open(page);
        await page.addScriptTag({ path: axeSource });
        const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        await page.close();
        assert.deepEqual(violations, []);
      });
    }
  }
});

it('in the system\'s high contrast every control but the labels stands out from the background', async () => {
  const page = await open();
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  const shown = seriesDescription.controls.filter((c) => c.kind !== 'label');
  const rects = await page.evaluate((names) => Object.fromEntries(names.map((n) => {
    const r = document.getElementById(n).getBoundingClientRect();
    return [n, { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }];
  })), shown.map((c) => c.name));
  const client = await page.$eval(`#${seriesDescription.window.name}`, (e) => e.getBoundingClientRect().toJSON());
  const picture = await screenPixels(page, { x: 0, y: 0, width: Math.ceil(client.right), height: Math.ceil(client.bottom) });
  await page.close();
  const background = picture.at(Math.round(client.right) - 2, Math.round(client.bottom) - 2);
  for (const c of shown) {
    assert.ok(pixelsUnlike(picture, rects[c.name], background) >= rects[c.name].width, `${c.name} is not drawn`);
  }
});
