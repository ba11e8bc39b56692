// The series page as its description lays it out: the window filling the
// viewport under its title bar, the controls at their places with their
// captions, the labels naming their fields, the drop-down's choices, and the
// table and the chart in the regions the description gives for the client
// area's size, also after the viewport changes and on a narrow one.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { clientSize, exportSeries, openSeriesWindow, seriesDescription, shownTable } from './lib/series.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const tags = { label: 'LABEL', edit: 'INPUT text', button: 'BUTTON', checkbox: 'INPUT checkbox',
               dropdown: 'SELECT', table: 'DIV', chart: 'svg' };
const placed = seriesDescription.controls.filter((c) => c.kind !== 'table' && c.kind !== 'chart');

let site, page;
before(async () => {
  site = await servedInBrowser();
  page = await openSeriesWindow(site.browser, site.server.origin, { width: 1000, height: 700 });
});
after(async () => { await site?.close(); });

// Each named element's box relative to the client area in the window's own
// pixels (a scaled window's divided by its scale), and what it shows.
function readElements(client, names) {
  const area = document.getElementById(client);
  const origin = area.getBoundingClientRect();
  const scale = origin.width / area.offsetWidth;
  // A check box's control is the box and its caption together, as in the
  // main window.
  const read = (e) => {
    const parts = [e, ...(e.type === 'checkbox' ? e.labels : [])].map((p) => p.getBoundingClientRect());
    const left = Math.min(...parts.map((p) => p.left)), top = Math.min(...parts.map((p) => p.top));
    const r = { left, top, width: Math.max(...parts.map((p) => p.right)) - left,
                height: Math.max(...parts.map((p) => p.bottom)) - top };
    return {
      tag: e.tagName + (e.tagName === 'INPUT' ? ` ${e.type}` : ''),
      left: (r.left - origin.left) / scale, top: (r.top - origin.top) / scale,
      width: r.width / scale, height: r.height / scale,
      text: e.type === 'checkbox' ? [...e.labels].map((l) => l.textContent).join('') : e.textContent,
      value: e.value, htmlFor: e.htmlFor,
      underlined: [...e.querySelectorAll('u')].map((u) => u.textContent),
      options: e.tagName === 'SELECT' ? [...e.options].map((o) => [o.value, o.textContent]) : null,
      selected: e.tagName === 'SELECT' ? e.selectedIndex : null,
    };
  };
  return Object.fromEntries(names.map((n) => [n, read(document.getElementById(n))]));
}

const regionsShown = () => page.evaluate(readElements, seriesDescription.window.name, ['SGVerlauf', 'PBVerlauf']);

function assertPlaced(shown, expected, what) {
  for (const side of ['left', 'top', 'width', 'height']) {
    assert.ok(Math.abs(shown[side] - expected[side]) <= 0.5, `${what} ${side} ${shown[side]}, not ${expected[side]}`);
  }
}

async function assertRegions(separator = ',') {
  const client = await clientSize(page);
  const { regions } = exportSeries(client, separator, { field: 'EATK', from: '0', to: '0', step: '1' });
  const shown = await regionsShown();
  assertPlaced(shown.SGVerlauf, regions.table, 'table');
  assertPlaced(shown.PBVerlauf, regions.chart, 'chart');
  return client;
}

describe('the window', () => {
  it('fills the viewport below its title bar, in sky blue', async () => {
    const shown = await page.evaluate((name) => {
      const client = document.getElementById(name);
      const bar = document.getElementById(`${name}-title`);
      return { title: document.title, bar: bar.textContent, barBottom: bar.getBoundingClientRect().bottom,
               client: client.getBoundingClientRect().toJSON(), background: getComputedStyle(client).backgroundColor };
    }, seriesDescription.window.name);
    const { title, background } = seriesDescription.window;
    assert.deepEqual([shown.title, shown.bar], [title, title]);
    assert.deepEqual([shown.client.left, shown.client.top, shown.client.right, shown.client.bottom],
                     [0, shown.barBottom, 1000, 700]);
    assert.equal(shown.background, `rgb(${background.join(', ')})`);
  });

  it('holds every control at its place with its caption or starting text', async () => {
    const shown = await page.evaluate(readElements, seriesDescription.window.name, placed.map((c) => c.name));
    for (const c of placed) {
      const e = shown[c.name];
      assert.equal(e.tag, tags[c.kind], c.name);
      const sides = c.kind === 'label' ? ['left', 'top'] : ['left', 'top', 'width', 'height'];
      for (const side of sides) assert.ok(Math.abs(e[side] - c[side]) <= 0.5, `${c.name} ${side} ${e[side]}, not ${c[side]}`);
      if (c.kind === 'edit') assert.equal(e.value, c.caption, c.name);
      if (c.kind === 'label' || c.kind === 'button' || c.kind === 'checkbox') {
        assert.equal(e.text, c.caption.replace('&', ''), c.name);
      }
      if (c.accelerator) assert.deepEqual(e.underlined.map((u) => u.toLowerCase()), [c.accelerator], c.name);
    }
  });

  it('names each field and the drop-down by the label above it', async () => {
    const labels = seriesDescription.controls.filter((c) => c.label);
    const shown = await page.evaluate(readElements, seriesDescription.window.name, labels.map((c) => c.label));
    for (const field of labels) assert.equal(shown[field.label].htmlFor, field.name);
  });

  it('offers the nine fields in the drop-down, the starting one chosen', async () => {
    const { DDFeld } = await page.evaluate(readElements, seriesDescription.window.name, ['DDFeld']);
    assert.deepEqual(DDFeld.options, seriesDescription.choices.map((c) => [c.field, c.caption]));
    assert.equal(DDFeld.selected, seriesDescription.startingChoice);
  });

  it('shows the table\'s header row for the starting field and no rows', async () => {
    const client = await clientSize(page);
    const { header } = exportSeries(client, ',', { field: seriesDescription.choices[0].field, from: '0', to: '0', step: '1' });
    assert.deepEqual(await shownTable(page), { header, rows: [] });
  });
});

describe('the table and the chart take the room', () => {
  it('in the regions the description gives for the client area', async () => {
    const client = await assertRegions();
    assert.deepEqual(client.width, 1000);
  });

  it('and follow the viewport when it changes', async () => {
    for (const viewport of [{ width: 760, height: 560 }, { width: 1400, height: 1000 }]) {
      await page.setViewport(viewport);
      await page.waitForFunction((w) => document.getElementById('SGVerlauf').offsetWidth === w - 16, {}, viewport.width);
      const client = await assertRegions();
      assert.equal(client.width, viewport.width);
    }
  });

  it('a viewport narrower than the window\'s minimum scales the window to its width', async () => {
    await page.setViewport({ width: 360, height: 740 });
    await page.waitForFunction(() => document.getElementById('SGVerlauf').getBoundingClientRect().right < 360);
    const client = await assertRegions();
    const fits = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, view: innerWidth,
      right: document.getElementById('BSpeichern').getBoundingClientRect().right }));
    assert.equal(client.width, seriesDescription.window.minimumWidth);
    assert.ok(fits.scroll <= fits.view && fits.right <= fits.view, JSON.stringify(fits));
  });
});
