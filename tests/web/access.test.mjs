// The page for every reader: the tab order is the document's order (the
// window's, then the link below it), with no tabindex above 0; axe-core finds no violation with the window alone, with
// the notice and with the error box open, on a wide screen and on a phone;
// in the system's high contrast every control is drawn, the check box
// ticked and unticked; printed without background graphics the window is on
// one page with its texts, fields and check box legible.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { waitForBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { controls, description } from './lib/description.mjs';
import { pressAlt, typeInto } from './lib/keys.mjs';
import { changedPixels, darkPixels, pixelsUnlike, printedPages, screenPixels } from './lib/pixels.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

async function open(viewport = { width: 800, height: 700 }) {
  const page = await site.browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${site.server.origin}/Project1.html`);
  await waitForWindow(page);
  return page;
}

const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});

// Where a control lies on the page, the client area's top left at `area`.
const placeOf = (c, area) => ({ left: area.left + c.left, top: area.top + c.top, right: area.left + c.left + c.width,
                                bottom: area.top + c.top + c.height, width: c.width, height: c.height });

// The check box's box: the square at the left of its control, beside its caption.
const checkBox = controls.find((c) => c.kind === 'checkbox');
const boxOf = (area) => placeOf({ ...checkBox, width: checkBox.height }, area);

describe('the tab order', () => {
  it('is the order of the focusable elements in the document, none with a tabindex above 0', async () => {
    const page = await open();
    const found = await page.evaluate(() => ({
      order: [...document.querySelectorAll('input, button, select, textarea, a[href], [tabindex]')]
        .filter((e) => e.tabIndex >= 0).map((e) => e.id),
      positive: [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).map((e) => e.id),
    }));
    await page.close();
    assert.deepEqual(found.positive, []);
    // The window's stops, then the links to the other pages below it.
    assert.deepEqual(found.order, [...description.tabStops, 'Verlauf', 'Kampftabelle', 'Kreuztabelle']);
  });
});

const states = [
  { name: 'the window', open: async () => {} },
  { name: 'the notice', open: async (page) => {
    for (const [field, text] of Object.entries({ EATK: '10', EDEF: '999' })) await typeInto(page, field, text);
    await pressAlt(page, 's');
    await waitForBox(page);
  } },
  { name: 'the error box', open: async (page) => {
    await pressAlt(page, 'a');
    await waitForBox(page);
  } },
];

const screens = [
  { name: 'a wide screen', viewport: { width: 800, height: 700 } },
  { name: 'a phone', viewport: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
];

describe('axe-core', () => {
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

describe('in the system\'s high contrast (forced colours)', () => {
  for (const scheme of ['light', 'dark']) {
    it(`every control and the check box, ticked and unticked, stand out from the background (${scheme})`, async () => {
      const page = await open();
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features: [
        { name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: scheme }] });
      assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
      const area = await rectOf(page, '#Form1');
      const box = boxOf(area);
      const whole = { x: 0, y: 0, width: Math.ceil(area.right) + 2, height: Math.ceil(area.bottom) + 2 };
      const unticked = await screenPixels(page, whole);
      await page.click('#CBElementresistenz');
      const ticked = await screenPixels(page, whole);
      await page.close();

      const background = unticked.at(Math.round(area.right) - 4, Math.round(area.bottom) - 4);
      assert.ok(pixelsUnlike(unticked, box, background) >= 2 * box.width, 'the unticked box is not drawn');
      assert.ok(pixelsUnlike(ticked, box, background) >= 2 * box.width, 'the ticked box is not drawn');
      assert.ok(changedPixels(unticked, ticked, box) >= box.width, 'ticked and unticked look alike');
      for (const c of controls.filter((c) => c.kind !== 'label' && c.kind !== 'checkbox')) {
        assert.ok(pixelsUnlike(unticked, placeOf(c, area), background) >= c.width, `${c.name} is not drawn`);
      }
    });
  }
});

describe('printed without background graphics', () => {
  it('the window is on one page, its texts, fields and check box legible, ticked and unticked', async () => {
    const page = await open();
    await page.emulateMediaType('print');
    const pages = [await printedPages(page)];
    await page.click('#CBElementresistenz');
    pages.push(await printedPages(page));
    const rects = await page.evaluate((names) => Object.fromEntries(['Form1-title', 'Form1', ...names].map((n) => {
      const r = document.getElementById(n).getBoundingClientRect();
      return [n, { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }];
    })), controls.map((c) => c.name));
    await page.close();

    assert.deepEqual(pages.map((p) => p.length), [1, 1], 'not one page');
    const [unticked, ticked] = pages.map((p) => p[0]);
    assert.ok(darkPixels(unticked, rects['Form1-title']) > 50, 'the title bar\'s text is not printed');
    for (const c of controls) {
      const r = rects[c.name];
      const text = c.kind === 'label' || c.kind === 'button';
      if (text && (c.caption !== '' || c.name in description.headings)) {
        assert.ok(darkPixels(unticked, r) > 10, `${c.name}'s text is not printed`);
      }
      if (c.kind === 'edit') assert.ok(darkPixels(unticked, r) >= r.width, `${c.name}'s border is not printed`);
    }
    const box = boxOf(rects.Form1);
    assert.ok(darkPixels(unticked, box) >= 2 * box.width, 'the unticked box is not printed');
    assert.ok(changedPixels(unticked, ticked, box) >= box.width, 'the tick is not printed');
  });
});
