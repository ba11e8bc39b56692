// Whatever a user pastes into a field is shown as it stands, never as markup,
// and answered at once: a figure, or the error box with the pasted text in
// its message (shortened around the middle when it is long); the window goes
// on afterwards.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';

import { openBox, waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { description } from './lib/description.mjs';
import { pasteInto, pressAlt, typeInto, valuesOf } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

const suffix = "' ist kein gültiger Gleitkommawert.";

// The table the desktop window is tested with; an empty damage means the run
// fails on the pasted text.
const pasted = description.hostilePastes.map((p) => ({
  name: p.name, text: p.before + p.repeated.repeat(p.times) + p.after, damage: p.damage,
}));

let site, page;
before(async () => {
  site = await servedInBrowser();
  page = await site.browser.newPage();
});
after(async () => { await site?.close(); });

// The box's text as the error box shows it: all of it, or, beyond the box's
// size, its beginning and end.
function checkShown(shown, text) {
  const whole = `'${text}${suffix}`;
  if (whole.length <= description.boxCharacters) {
    assert.equal(shown, whole);
  } else {
    assert.ok([...shown].length <= description.boxCharacters + 1, `${shown.length} characters`);
    assert.ok(shown.startsWith(whole.slice(0, 20)), shown.slice(0, 40));
    assert.ok(shown.endsWith(whole.slice(-60)), shown.slice(-80));
  }
}

for (const p of pasted) {
  it(`${p.name}: shown literally and answered at once`, { timeout: 30000 }, async () => {
    await page.goto(`${site.server.origin}/Project1.html`);
    await waitForWindow(page);
    await pasteInto(page, 'EATK', p.text);
    assert.ok((await valuesOf(page, ['EATK'])).EATK === p.text, 'the field does not hold the pasted text');
    await page.click('#EHP');
    const started = performance.now();
    await pressAlt(page, 's');
    if (p.damage) {
      assert.equal((await valuesOf(page, ['ESchaden'])).ESchaden, p.damage);
      assert.equal(await openBox(page), null);
    } else {
      const box = await waitForBox(page);
      const elapsed = performance.now() - started;
      assert.equal(box.texts.length, 1);
      checkShown(box.texts[0], p.text);
      assert.ok(elapsed < 5000, `the box took ${Math.round(elapsed)} ms`);
      const markup = await page.evaluate(() => {
        const text = document.getElementById(document.querySelector('dialog[open]').getAttribute('aria-describedby'));
        return text.querySelectorAll('b, script, img').length;
      });
      assert.equal(markup, 0, 'the text was taken as markup');
      await page.keyboard.press('Enter');
      await waitForNoBox(page);
      assert.deepEqual(await valuesOf(page, ['ESchaden']), { ESchaden: '' });
      assert.ok((await valuesOf(page, ['EATK'])).EATK === p.text, 'the field lost the pasted text');
    }
    assert.equal(await page.evaluate(() => window.injected), undefined, 'pasted code ran');

    // The window goes on: the next run with a plain value works.
    await typeInto(page, 'EATK', '100');
    await pressAlt(page, 's');
    assert.deepEqual(await valuesOf(page, ['ESchaden']), { ESchaden: '400' });
  });
}
