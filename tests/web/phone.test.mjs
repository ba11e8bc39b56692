// The page on phones: at the sizes of two common phones the window is
// scaled to the screen's width with its layout as designed, nothing scrolls
// sideways and every control is within reach; the boxes stand within what
// the user sees, also zoomed in with the fingers; the fields ask for the
// number keyboard; a tap presses a button, and the focus the calculation
// gives brings up no keyboard by itself.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBox, waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { controls, description, edits } from './lib/description.mjs';
import { focusedId, pasteInto, valuesOf } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const phones = [
  { name: '360 x 740', width: 360, height: 740 },
  { name: '412 x 915', width: 412, height: 915 },
];

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

async function openOnPhone({ width, height }) {
  const page = await site.browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(`${site.server.origin}/Project1.html`);
  await waitForWindow(page);
  return page;
}

// The page's width, the viewport's, and each control's rectangle on the
// screen and relative to the client area in the window's own pixels.
function readPlaces(names) {
  const area = document.getElementById(names[0]).offsetParent;
  const origin = area.getBoundingClientRect();
  const scale = origin.width / area.offsetWidth;
  const places = {};
  for (const name of names) {
    const r = document.getElementById(name).getBoundingClientRect();
    places[name] = { screen: { left: r.left, right: r.right, top: r.top, bottom: r.bottom },
                     left: (r.left - origin.left) / scale, top: (r.top - origin.top) / scale,
                     width: r.width / scale, height: r.height / scale };
  }
  return { scale, pageWidth: document.documentElement.scrollWidth, viewWidth: innerWidth, places };
}

// The open box's rectangle and the visual viewport's, in the page's pixels.
function readBoxAndView() {
  const box = [...document.querySelectorAll('dialog')].find((d) => d.open).getBoundingClientRect();
  const v = visualViewport;
  return { box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
           view: { left: v.offsetLeft, top: v.offsetTop, right: v.offsetLeft + v.width, bottom: v.offsetTop + v.height } };
}

function assertWithin(inner, outer, what) {
  const slack = 0.5;
  assert.ok(inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
            inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack,
            `${what} ${JSON.stringify(inner)} is not within ${JSON.stringify(outer)}`);
}

for (const phone of phones) {
  describe(`on a phone of ${phone.name}`, () => {
    let page;
    before(async () => { page = await openOnPhone(phone); });
    after(async () => { await page?.close(); });

    it('the window fits the width, scaled as a whole, its layout as designed', async () => {
      const shown = await page.evaluate(readPlaces, controls.map((c) => c.name));
      assert.equal(shown.viewWidth, phone.width, 'the viewport grew wider than the screen');
      assert.ok(shown.pageWidth <= phone.width, `the page is ${shown.pageWidth} pixels wide`);
      assert.ok(shown.scale < 1 && shown.scale > 0.6, `scale ${shown.scale}`);
      const tolerance = 0.5 / shown.scale + 0.5;
      for (const c of controls) {
        const e = shown.places[c.name];
        assertWithin(e.screen, { left: 0, right: phone.width, top: 0, bottom: Infinity }, c.name);
        const sides = c.kind === 'label' ? ['left', 'top'] : c.kind === 'checkbox' ? ['left'] : ['left', 'top', 'width', 'height'];
        for (const side of sides) {
          assert.ok(Math.abs(e[side] - c[side]) <= tolerance, `${c.name}: ${side} ${e[side]}, not ${c[side]}`);
        }
      }
    });

    it('the editable fields ask for the number keyboard, and still take any text', async () => {
      const fields = await page.evaluate((names) => names.map((n) => {
        const e = document.getElementById(n);
        return { name: n, type: e.type, inputMode: e.inputMode };
      }), edits.map((c) => c.name));
      for (const [i, field] of fields.entries()) {
        assert.equal(field.type, 'text', field.name);
        assert.equal(field.inputMode, edits[i].readOnly ? '' : 'decimal', field.name);
      }
    });

    it('a tap presses a button; its box stands within the screen, also zoomed in, and with a long text', async () => {
      const cdp = await page.createCDPSession();
      const texts = ['0', 'x'.repeat(400)];
      for (const [i, text] of texts.entries()) {
        await pasteInto(page, 'EDex', text);
        await page.tap('#Button3');
        await waitForBox(page);
        for (const zoom of [1, 2.5]) {
          await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: zoom });
          // The page hears of the new visual viewport by an event of its own,
          // a frame or so after the scale has changed.
          await page.waitForFunction((z) => Math.abs(visualViewport.scale - z) < 0.01 &&
            document.documentElement.style.getPropertyValue('--view-width') === `${visualViewport.width}px`, {}, zoom);
          const { box, view } = await page.evaluate(readBoxAndView);
          assertWithin(box, view, `the box (${text.length} characters, zoom ${zoom})`);
        }
        await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
        assert.ok((await openBox(page)).texts[0].startsWith(i ? "'xxx" : 'Ungültige'), 'not the box of that press');
        await page.tap('dialog button');
        await waitForNoBox(page);
      }
    });

    it('after a calculation started by a tap, the focus is in its field with the keyboard held back until a tap into it', async () => {
      await pasteInto(page, 'EDex', '50');
      await pasteInto(page, 'EAgi', '50');
      await page.tap('#Button3');
      await page.waitForFunction(() => document.getElementById('ETrefferwahrscheinlichkeit').value !== '');
      assert.deepEqual(await valuesOf(page, ['ETrefferwahrscheinlichkeit']), { ETrefferwahrscheinlichkeit: '82,65' });
      assert.equal(await focusedId(page), 'EDex');
      const keyboard = () => page.evaluate(() => document.getElementById('EDex').inputMode);
      assert.equal(await keyboard(), 'none');
      await page.tap('#EDex');
      assert.equal(await keyboard(), 'decimal');
      assert.equal(await focusedId(page), 'EDex');
    });
  });
}

describe('a phone turned on its side and back', () => {
  it('scales the window anew to each width', async () => {
    const portrait = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const page = await openOnPhone(portrait);
    const scales = [];
    for (const [viewport, narrow] of [[{ ...portrait, width: 740, height: 360 }, false], [portrait, true]]) {
      await page.setViewport(viewport);
      // The page fits the window on its own resize event, after the width has changed.
      await page.waitForFunction((w, n) => innerWidth === w && document.documentElement.classList.contains('narrow') === n,
                                 {}, viewport.width, narrow);
      const shown = await page.evaluate(readPlaces, controls.map((c) => c.name));
      assert.ok(shown.pageWidth <= viewport.width, `the page is ${shown.pageWidth} pixels wide at ${viewport.width}`);
      scales.push(shown.scale);
    }
    await page.close();
    assert.equal(scales[0], 1);
    assert.ok(scales[1] < 1, `scale ${scales[1]} at 360 pixels`);
  });
});

describe('on a wide screen', () => {
  it('the window keeps its designed size', async () => {
    const page = await site.browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    await page.goto(`${site.server.origin}/Project1.html`);
    await waitForWindow(page);
    const shown = await page.evaluate(readPlaces, controls.map((c) => c.name));
    await page.close();
    assert.equal(shown.scale, 1);
    assert.equal(shown.places.Button2.width, description.controls.find((c) => c.name === 'Button2').width);
  });
});
