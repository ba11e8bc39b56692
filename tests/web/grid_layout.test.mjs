// The Kreuztabelle's page as its description lays it out: the controls at
// their places with their captions, starting texts, choices and Alt
// letters; the grid and the legend in the regions the description gives for
// the client area, also as the viewport changes and at a phone's width; the
// tab order past the greyed buttons; the accessible names (axe-core finds
// no violation, with a grid shown); the links to and from the other pages,
// the installed app's shortcut and the page working offline after a visit.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { description } from './lib/description.mjs';
import { focusedId } from './lib/keys.mjs';
import { exampleTyped, exportGrid, gridDescription, gridRegions, openGridWindow, typeFields, waitForGrid,
  waitForGridWindow } from './lib/grid.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const { tabStops } = gridDescription;
const placed = gridDescription.controls.filter((c) => c.kind !== 'table');
const tags = { label: 'LABEL', edit: 'INPUT text', button: 'BUTTON', checkbox: 'INPUT checkbox', dropdown: 'SELECT' };
const gridButtons = ['BKopieren', 'BSpeichern'];

let site, page;
before(async () => {
  site = await servedInBrowser();
  page = await openGridWindow(site.browser, site.server.origin);
});
after(async () => { await site?.close(); });

// Each named element's box relative to the client area in the window's own
// pixels (a scaled window's divided by its scale), and what it shows.
function readElements(client, names) {
  const area = document.getElementById(client);
  const origin = area.getBoundingClientRect();
  const scale = origin.width / area.offsetWidth;
  const read = (e) => {
    const parts = [e, ...(e.type === 'checkbox' ? e.labels : [])].map((p) => p.getBoundingClientRect());
    const left = Math.min(...parts.map((p) => p.left)), top = Math.min(...parts.map((p) => p.top));
    return {
      tag: e.tagName + (e.tagName === 'INPUT' ? ` ${e.type}` : ''),
      left: (left - origin.left) / scale, top: (top - origin.top) / scale,
      width: (Math.max(...parts.map((p) => p.right)) - left) / scale,
      height: (Math.max(...parts.map((p) => p.bottom)) - top) / scale,
      text: e.type === 'checkbox' ? [...e.labels].map((l) => l.textContent).join('') : e.textContent,
      value: e.value, htmlFor: e.htmlFor, shortcut: e.getAttribute('aria-keyshortcuts'),
      options: e.tagName === 'SELECT' ? [...e.options].map((o) => o.textContent) : null,
      chosen: e.tagName === 'SELECT' ? e.selectedIndex : null,
      underlined: [...e.querySelectorAll('u')].map((u) => u.textContent.toLowerCase()),
    };
  };
  return Object.fromEntries(names.map((n) => [n, read(document.getElementById(n))]));
}

const near = (shown, expected, what) => {
  for (const side of ['left', 'top', 'width', 'height']) {
    assert.ok(Math.abs(shown[side] - expected[side]) <= 0.5, `${what} ${side} ${shown[side]}, not ${expected[side]}`);
  }
};

// The grid's and the legend's boxes where the description puts them.
async function assertRegions() {
  const client = await page.evaluate((name) => {
    const c = document.getElementById(name);
    return { width: c.clientWidth, height: c.clientHeight };
  }, gridDescription.window.name);
  const shown = await page.evaluate(readElements, gridDescription.window.name, ['SGKreuz', 'Legende']);
  const expected = gridRegions(client);
  near(shown.SGKreuz, expected.table, 'grid');
  near(shown.Legende, expected.legend, 'legend');
  return client;
}

describe('the window', () => {
  it('holds every control at its place with its caption, starting text or choices and its Alt letter', async () => {
    const shown = await page.evaluate(readElements, gridDescription.window.name, placed.map((c) => c.name));
    assert.equal(await page.title(), gridDescription.window.title);
    for (const c of placed) {
      const e = shown[c.name];
      assert.equal(e.tag, tags[c.kind], c.name);
      const sides = c.kind === 'label' ? ['left', 'top'] : ['left', 'top', 'width', 'height'];
      for (const side of sides) assert.ok(Math.abs(e[side] - c[side]) <= 0.5, `${c.name} ${side} ${e[side]}, not ${c[side]}`);
      if (c.kind === 'edit') assert.deepEqual([e.value, shown[c.label].htmlFor], [c.caption, c.name], c.name);
      if (c.kind === 'label' || c.kind === 'button' || c.kind === 'checkbox') assert.equal(e.text, c.caption.replace('&', ''), c.name);
      if (c.accelerator) {
        assert.deepEqual([e.underlined, e.shortcut], [[c.accelerator], `Alt+${c.accelerator.toUpperCase()}`], c.name);
      }
    }
    for (const d of gridDescription.dropDowns) {
      assert.deepEqual([shown[d.control].options, shown[d.control].chosen], [d.choices, d.starting], d.control);
    }
    const letters = placed.filter((c) => c.accelerator).map((c) => c.accelerator);
    assert.equal(new Set(letters).size, letters.length, 'each Alt letter once');
  });

  it('opens with the empty grid named by the starting fields, as an ARIA grid in a named region', async () => {
    const { corner } = exportGrid(',', {});
    const shown = await page.evaluate(() => {
      const box = document.getElementById('SGKreuz');
      const table = box.querySelector('table');
      return [box.getAttribute('role'), table.getAttribute('role'), table.tHead.textContent, table.tBodies[0].rows.length];
    });
    assert.deepEqual(shown, ['region', 'grid', corner, 0]);
  });
});

describe('the tab order', () => {
  const states = [
    { name: 'before a grid', greyed: gridButtons },
    { name: 'with a grid', open: async () => {
      await typeFields(page, exampleTyped);
      await page.click('#BBerechnen');
      await waitForGrid(page, exportGrid(',', exampleTyped));
    }, greyed: [] },
  ];
  for (const state of states) {
    const stops = tabStops.filter((s) => !state.greyed.includes(s));
    it(`${state.name}: Tab visits the ${stops.length} stops not greyed in order and wraps; Shift+Tab goes back`, async () => {
      await state.open?.();
      await page.focus(`#${tabStops[0]}`);
      const forwards = [await focusedId(page)];
      for (const _ of stops) {
        await page.keyboard.press('Tab');
        forwards.push(await focusedId(page));
      }
      assert.deepEqual(forwards, [...stops, stops[0]]);
      const backwards = [];
      await page.keyboard.down('Shift');
      for (const _ of stops) {
        await page.keyboard.press('Tab');
        backwards.push(await focusedId(page));
      }
      await page.keyboard.up('Shift');
      assert.deepEqual(backwards, [...stops].reverse());
    });
  }
});

describe('the grid and the legend take the room', () => {
  it('in the regions the description gives, also as the viewport changes', async () => {
    for (const viewport of [{ width: 1000, height: 700 }, { width: 1400, height: 1000 }, { width: 900, height: 640 }]) {
      await page.setViewport(viewport);
      await page.waitForFunction((w) => document.getElementById('Form4').clientWidth === w, {}, viewport.width);
      assert.equal((await assertRegions()).width, viewport.width);
    }
  });

  it('at a phone\'s width the window is scaled to it, nothing beyond it', async () => {
    await page.setViewport({ width: 360, height: 740 });
    await page.waitForFunction(() => document.getElementById('SGKreuz').getBoundingClientRect().right < 360);
    const client = await assertRegions();
    const fits = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, view: innerWidth,
      right: Math.max(...['BSpeichern', 'Legende'].map((n) => document.getElementById(n).getBoundingClientRect().right)) }));
    assert.equal(client.width, gridDescription.window.minimumWidth);
    assert.ok(fits.scroll <= fits.view && fits.right <= fits.view, JSON.stringify(fits));
    await page.setViewport({ width: 1000, height: 700 });
  });

  it('axe-core finds no violation with a grid shown', async () => {
    await page.addScriptTag({ path: axeSource });
    const violations = await page.evaluate(async () => (await axe.run(document)).violations
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(violations, []);
  });
});

describe('the site', () => {
  const linkTo = (on, href) => on.evaluate((href) => {
    const a = [...document.querySelectorAll('nav a')].find((e) => e.getAttribute('href') === href);
    return a && { text: a.textContent, inWindow: Boolean(a.closest('.window')) };
  }, href);

  it('the other pages link to it, it links to them, the manifest offers it, and it works offline', { timeout: 60000 }, async () => {
    const other = await site.browser.newPage();
    const title = gridDescription.window.title;
    for (const from of ['Project1.html', 'Verlauf.html', 'Kampftabelle.html']) {
      await other.goto(`${site.server.origin}/${from}`);
      assert.deepEqual(await linkTo(other, 'Kreuztabelle.html'), { text: title, inWindow: false }, from);
    }
    assert.deepEqual(await linkTo(page, 'Project1.html'), { text: description.window.title, inWindow: false });
    for (const href of ['Verlauf.html', 'Kampftabelle.html']) assert.equal((await linkTo(page, href))?.inWindow, false, href);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.shortcuts.find((s) => s.url === 'Kreuztabelle.html')?.name, title);

    await other.goto(`${site.server.origin}/Project1.html`);
    await other.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, 500));  // the cache fills after the worker's install
    await site.server.stop();
    await Promise.all([other.waitForNavigation(), other.click('a[href="Kreuztabelle.html"]')]);
    await waitForGridWindow(other);
    await typeFields(other, exampleTyped);
    await other.click('#BBerechnen');
    await waitForGrid(other, exportGrid(',', exampleTyped));
  });
});
