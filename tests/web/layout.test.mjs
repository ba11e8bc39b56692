// The page as the window's description lays it out: the panel, the 42
// controls at their places with their starting texts, the labels that name
// the fields, the headings, the footnote and the accelerators' marks.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openWindow } from './lib/browser.mjs';
import { controls, description, edits, shownLines } from './lib/description.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const elementTags = { edit: 'INPUT text', checkbox: 'INPUT checkbox', button: 'BUTTON', label: 'LABEL' };

let site, page, shown;

// Every control's element as laid out, relative to the panel's client area.
function readControls(names) {
  const area = document.getElementById(names[0]).offsetParent;
  const origin = area.getBoundingClientRect();
  // A check box's control is the box and its caption together.
  const rectangle = (e) => {
    const parts = [e, ...(e.type === 'checkbox' ? e.labels : [])].map((p) => p.getBoundingClientRect());
    const left = Math.min(...parts.map((p) => p.left)), top = Math.min(...parts.map((p) => p.top));
    const right = Math.max(...parts.map((p) => p.right)), bottom = Math.max(...parts.map((p) => p.bottom));
    return { left, top, right, bottom, width: right - left, height: bottom - top };
  };
  const read = (e) => {
    const r = rectangle(e);
    const style = getComputedStyle(e);
    return {
      tag: e.tagName + (e.tagName === 'INPUT' ? ` ${e.type}` : ''),
      left: r.left - origin.left - area.clientLeft, top: r.top - origin.top - area.clientTop,
      right: r.right - origin.left - area.clientLeft, bottom: r.bottom - origin.top - area.clientTop,
      width: r.width, height: r.height,
      text: e.type === 'checkbox' ? [...e.labels].map((l) => l.innerText).join('') : e.innerText, value: e.value, readOnly: e.readOnly, checked: e.checked, htmlFor: e.htmlFor,
      bold: Number(style.fontWeight) >= 700, tabIndex: e.tabIndex,
      describedBy: e.getAttribute('aria-describedby'),
      underlined: [...e.querySelectorAll('*')].filter((u) => getComputedStyle(u).textDecorationLine.includes('underline'))
        .map((u) => u.textContent),
    };
  };
  return {
    area: { width: area.clientWidth, height: area.clientHeight, background: getComputedStyle(area).backgroundColor,
            top: origin.top + area.clientTop },
    title: document.title,
    titleBars: [...document.querySelectorAll('body *')].filter((e) => !area.contains(e) && e.children.length === 0 &&
      e.textContent.trim() === document.title).map((e) => e.getBoundingClientRect().bottom),
    controls: Object.fromEntries(names.map((n) => [n, read(document.getElementById(n))])),
  };
}

before(async () => {
  site = await servedInBrowser();
  page = await openWindow(site.browser, site.server.origin);
  shown = await page.evaluate(readControls, controls.map((c) => c.name));
});
after(async () => { await site?.close(); });

describe('the panel', () => {
  it('is the client area in sky blue, under a title bar with the page\'s title', () => {
    const { clientWidth, clientHeight, background, title } = description.window;
    assert.deepEqual([shown.area.width, shown.area.height], [clientWidth, clientHeight]);
    assert.equal(shown.area.background, `rgb(${background.join(', ')})`);
    assert.equal(shown.title, title);
    assert.ok(shown.titleBars.some((bottom) => bottom <= shown.area.top + 0.5), 'no title bar above the panel');
  });
});

describe('the 42 controls', () => {
  for (const c of controls) {
    it(`${c.name}: its element, place and starting state`, () => {
      const e = shown.controls[c.name];
      assert.equal(e.tag, elementTags[c.kind]);
      const place = c.kind === 'label' ? ['left', 'top'] : ['left', 'top', 'width', 'height'];
      for (const side of place) assert.ok(Math.abs(e[side] - c[side]) <= 0.5, `${side} ${e[side]}, not ${c[side]}`);
      if (c.kind === 'edit') {
        assert.equal(e.value, c.caption);
        assert.equal(e.readOnly, c.readOnly);
        assert.ok(e.tabIndex >= 0, 'not in the tab order');
      } else if (c.kind === 'checkbox') {
        assert.equal(e.checked, false);
        assert.equal(e.text, c.caption);
      } else {
        assert.deepEqual(e.text.split('\n').map((l) => l.trim()), shownLines(c).map((l) => l.trim()));
        assert.equal(e.bold, c.bold);
      }
      if (c.accelerator) assert.deepEqual(e.underlined.map((u) => u.toLowerCase()), [c.accelerator]);
    });
  }

  it('each label names the field below it and ends above it', () => {
    for (const field of edits) {
      const label = shown.controls[field.label];
      assert.equal(label.htmlFor, field.name, `${field.label} is not the label of ${field.name}`);
      assert.ok(label.bottom <= shown.controls[field.name].top + 0.5, `${field.label} overlaps ${field.name}`);
    }
  });

  it('no two controls overlap', () => {
    const names = Object.keys(shown.controls);
    const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
    for (const [i, a] of names.entries()) {
      for (const b of names.slice(i + 1)) assert.ok(apart(shown.controls[a], shown.controls[b]), `${a} overlaps ${b}`);
    }
  });

  it('the footnote describes the field whose label carries its mark', () => {
    for (const [field, note] of Object.entries(description.footnotes)) {
      assert.ok((shown.controls[field].describedBy ?? '').split(/\s+/).includes(note));
    }
  });
});

describe('before the script runs', () => {
  it('the page already holds the panel and the 42 controls as shown, the headings included', async () => {
    const early = await site.browser.newPage();
    await early.setJavaScriptEnabled(false);
    await early.goto(`${site.server.origin}/Project1.html`);
    const before = await early.evaluate(readControls, controls.map((c) => c.name));
    await early.close();
    assert.deepEqual([before.area.width, before.area.height, before.area.background],
                     [shown.area.width, shown.area.height, shown.area.background]);
    for (const c of controls) {
      const e = before.controls[c.name], later = shown.controls[c.name];
      const same = ['tag', 'left', 'top', 'value', 'readOnly', 'tabIndex', 'describedBy', 'underlined',
                    'text', 'width', 'height'];
      for (const key of same) assert.deepEqual(e[key], later[key], `${c.name}: ${key}`);
    }
  });
});
