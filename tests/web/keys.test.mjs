// The keyboard as on the desktop: the tab order, text selected on entering a
// field, the accelerators, Enter and Esc, Ctrl+A, and "Ende" in a tab.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';

import { openBox, waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { openWindow } from './lib/browser.mjs';
import { controls, description } from './lib/description.mjs';
import { focusedId, pressAlt, selectAll, typeInto, valuesOf } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

let site, page;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });
beforeEach(async () => { page = await openWindow(site.browser, site.server.origin); });
afterEach(async () => { await page.close(); });


async function tabTo(stop) {
  for (let i = 0; i < description.tabStops.indexOf(stop); ++i) await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), stop);
}

describe('the tab order', () => {
  it('Tab visits the 21 stops in order and wraps to the first', async () => {
    const visited = [await focusedId(page)];
    for (const _ of description.tabStops) {
      await page.keyboard.press('Tab');
      visited.push(await focusedId(page));
    }
    assert.deepEqual(visited, [...description.tabStops, description.tabStops[0]]);
  });

  it('Shift+Tab visits them backwards and wraps to the last', async () => {
    const visited = [];
    await page.keyboard.down('Shift');
    for (const _ of description.tabStops) {
      await page.keyboard.press('Tab');
      visited.push(await focusedId(page));
    }
    await page.keyboard.up('Shift');
    assert.deepEqual(visited, [...description.tabStops].reverse());
  });

  it('a field entered by Tab has its whole text selected', async () => {
    const withText = controls.filter((c) => c.kind === 'edit' && c.caption !== '');
    for (const _ of description.tabStops) {
      await page.keyboard.press('Tab');
      const selection = await page.evaluate(() => {
        const e = document.activeElement;
        return e.tagName === 'INPUT' && e.type === 'text' ? [e.id, e.selectionStart, e.selectionEnd, e.value.length] : null;
      });
      if (selection && withText.some((c) => c.name === selection[0])) {
        assert.deepEqual(selection.slice(1, 3), [0, selection[3]], `${selection[0]} not selected`);
      }
    }
  });
});

describe('the accelerators press their button and leave the focus where it was', () => {
  // A failing run moves no focus, so the focus after the box shows where the
  // accelerator left it.
  const cases = [
    { letter: 's', typed: { EHP: 'x' }, box: "'x' ist kein gültiger Gleitkommawert.", result: 'ESchaden' },
    { letter: 'a', typed: {}, box: 'Ungültige Gleitkommaoperation.', result: 'ETrefferwahrscheinlichkeit' },
  ];
  for (const c of cases) {
    it(`Alt+${c.letter.toUpperCase()}`, async () => {
      for (const [field, text] of Object.entries(c.typed)) await typeInto(page, field, text);
      await page.click('#EEVA');
      await pressAlt(page, c.letter);
      assert.deepEqual((await waitForBox(page)).texts, [c.box]);
      await page.keyboard.press('Enter');
      await waitForNoBox(page);
      assert.equal(await focusedId(page), 'EEVA');
      assert.equal((await valuesOf(page, [c.result]))[c.result], '');
    });
  }
});

describe('Enter and Esc', () => {
  it('Enter in a field and Esc on a button press nothing', async () => {
    await page.keyboard.press('Enter');
    await tabTo('Button1');
    await page.keyboard.press('Escape');
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await openBox(page), null);
    assert.deepEqual(await valuesOf(page, ['ESchaden']), { ESchaden: '' });
  });

  it('Enter presses the focused button', async () => {
    await tabTo('Button1');
    await page.keyboard.press('Enter');
    assert.deepEqual(await valuesOf(page, ['ESchaden', 'ESchlaege']), { ESchaden: '0', ESchlaege: '' });
    assert.equal(await focusedId(page), 'EATK');
  });
});

it('Ctrl+A selects a field\'s whole text, which typing replaces', async () => {
  await page.click('#EElement');
  await page.keyboard.press('End');
  await page.keyboard.type('5');
  await selectAll(page);
  await page.keyboard.type('7');
  assert.deepEqual(await valuesOf(page, ['EElement']), { EElement: '7' });
});

it('"Ende" in a tab shows the window as ended', async () => {
  const before = await page.evaluate(() => document.body.innerText.split('\n').filter((l) => l.trim()));
  await page.click('#EHP');
  await pressAlt(page, 'd');
  await page.waitForFunction(() => document.getElementById('EATK').disabled, { timeout: 5000 });
  const ended = await page.evaluate((names) => ({
    disabled: names.filter((n) => !document.getElementById(n).disabled),
    lines: document.body.innerText.split('\n').filter((l) => l.trim()),
  }), controls.filter((c) => c.kind !== 'label').map((c) => c.name));
  assert.deepEqual(ended.disabled, [], 'still enabled');
  assert.ok(ended.lines.some((l) => !before.includes(l)), 'no line says the program has ended');
});
