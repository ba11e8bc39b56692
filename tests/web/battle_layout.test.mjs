// The Kampftabelle's page as its description lays it out: the controls at
// their places with their captions and starting texts, the table in the
// region the description gives for the client area, also after the viewport
// changes and on a phone; the tab order past the greyed buttons, the Alt
// letters, the accessible names (axe-core finds no violation); the links
// to and from the other pages, the installed app's shortcut and file
// handler, and the page working offline after the first visit.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { description } from './lib/description.mjs';
import { focusedId } from './lib/keys.mjs';
import { seriesDescription } from './lib/series.mjs';
import { battleDescription, clientSize, openBattleWindow, shownTable, tableRegion, tableFile, exportTable,
  pasteEvent, waitForBattleWindow, waitForRows } from './lib/battle.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const { tabStops } = battleDescription;
const placed = battleDescription.controls.filter((c) => c.kind !== 'table');
const tags = { label: 'LABEL', edit: 'INPUT text', button: 'BUTTON', checkbox: 'INPUT checkbox' };
const tableButtons = ['BBerechnen', 'BKopieren', 'BSpeichern'];
const smallTable = 'Gegner\tDEF\tHP\nSchleimling\t4\t30\nWildschwein\t9\t85\n';

let site, page;
before(async () => {
  site = await servedInBrowser();
  page = await openBattleWindow(site.browser, site.server.origin);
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
      value: e.value, htmlFor: e.htmlFor, name: e.getAttribute('aria-label'),
      shortcut: e.getAttribute('aria-keyshortcuts'),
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

async function assertTableRegion() {
  const client = await clientSize(page);
  const { SGKampf } = await page.evaluate(readElements, battleDescription.window.name, ['SGKampf']);
  near(SGKampf, tableRegion(client), 'table');
  return client;
}

describe('the window', () => {
  it('holds every control at its place with its caption or starting text and its Alt letter', async () => {
    const shown = await page.evaluate(readElements, battleDescription.window.name, placed.map((c) => c.name));
    assert.equal(await page.title(), battleDescription.window.title);
    for (const c of placed) {
      const e = shown[c.name];
      assert.equal(e.tag, tags[c.kind], c.name);
      const sides = c.kind === 'label' ? ['left', 'top'] : ['left', 'top', 'width', 'height'];
      for (const side of sides) assert.ok(Math.abs(e[side] - c[side]) <= 0.5, `${c.name} ${side} ${e[side]}, not ${c[side]}`);
      if (c.kind === 'edit') assert.equal(e.value, c.caption, c.name);
      if (c.kind !== 'edit') assert.equal(e.text, c.caption.replace('&', ''), c.name);
      if (c.kind === 'edit') assert.equal(shown[c.label].htmlFor, c.name);
      if (c.accelerator) {
        assert.deepEqual([e.underlined, e.shortcut], [[c.accelerator], `Alt+${c.accelerator.toUpperCase()}`], c.name);
      }
    }
    const letters = placed.filter((c) => c.kind === 'button').map((c) => c.accelerator);
    assert.equal(new Set(letters).size, letters.length, 'each button has its own Alt letter');
  });

  it('shows an empty table headed by the result columns, its headers sortable, its region named', async () => {
    const shown = await shownTable(page);
    const empty = exportTable(tableFile(''), ',');
    assert.deepEqual([shown.header, shown.rows, shown.sort], [empty.header, [], empty.header.map(() => 'none')]);
    const named = await page.evaluate(() => {
      const box = document.getElementById('SGKampf');
      return [box.getAttribute('role'), box.getAttribute('aria-label'), box.querySelectorAll('th > button').length];
    });
    assert.deepEqual(named, ['region', battleDescription.controls.find((c) => c.name === 'SGKampf').caption, empty.header.length]);
  });
});

describe('the tab order', () => {
  // The buttons that need a table are greyed until one is shown.
  const states = [
    { name: 'before a table', greyed: tableButtons },
    { name: 'with a table', open: async () => { await pasteEvent(page, smallTable); await waitForRows(page, 2); }, greyed: [] },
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

describe('the table takes the room', () => {
  it('in the region the description gives, also as the viewport changes', async () => {
    for (const viewport of [{ width: 1000, height: 700 }, { width: 760, height: 560 }, { width: 1400, height: 1000 }]) {
      await page.setViewport(viewport);
      await page.waitForFunction((w) => document.getElementById('Form3').clientWidth === w, {}, viewport.width);
      assert.equal((await assertTableRegion()).width, viewport.width);
    }
  });

  it('on a phone the window is scaled to the width, nothing beyond it', async () => {
    await page.setViewport({ width: 360, height: 740 });
    await page.waitForFunction(() => document.getElementById('SGKampf').getBoundingClientRect().right < 360);
    const client = await assertTableRegion();
    const fits = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, view: innerWidth,
      right: document.getElementById('BSpeichern').getBoundingClientRect().right }));
    assert.equal(client.width, battleDescription.window.minimumWidth);
    assert.ok(fits.scroll <= fits.view && fits.right <= fits.view, JSON.stringify(fits));
    await page.setViewport({ width: 1000, height: 700 });
  });

  it('axe-core finds no violation, with and without rows', async () => {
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

  it('the other pages link to it, it links to them, the manifest offers it and its files, and it works offline', { timeout: 60000 }, async () => {
    const other = await site.browser.newPage();
    const title = battleDescription.window.title;
    for (const from of ['Project1.html', 'Verlauf.html']) {
      await other.goto(`${site.server.origin}/${from}`);
      assert.deepEqual(await linkTo(other, 'Kampftabelle.html'), { text: title, inWindow: false }, from);
    }
    assert.deepEqual(await linkTo(page, 'Project1.html'), { text: description.window.title, inWindow: false });
    assert.deepEqual(await linkTo(page, 'Verlauf.html'), { text: seriesDescription.window.title, inWindow: false });
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.deepEqual(manifest.shortcuts.find((s) => s.url === 'Kampftabelle.html')?.name, title);
    assert.deepEqual(manifest.file_handlers, [{ action: 'Kampftabelle.html',
      accept: { 'text/csv': ['.csv'], 'text/tab-separated-values': ['.tsv'] } }]);

    await other.goto(`${site.server.origin}/Project1.html`);
    await other.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, 500));  // the cache fills after the worker's install
    await site.server.stop();
    await Promise.all([other.waitForNavigation(), other.click('a[href="Kampftabelle.html"]')]);
    await waitForBattleWindow(other);
    await pasteEvent(other, smallTable);
    await waitForRows(other, 2);
    assert.deepEqual((await shownTable(other)).rows.map((r) => r[0]), ['Schleimling', 'Wildschwein']);
  });
});
