// On a slow network the window is ready for input before the calculator's
// module is there: its elements with their texts, the focus in the first
// field, the buttons showing that the calculator is still loading. Presses
// made meanwhile, by mouse and by Alt key, are answered once it is there,
// each once and in their order.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';

import { openBox, waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { focusedId, pressAlt, valuesOf } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

// About a mobile network's slow end: the module takes seconds.
const slowNetwork = { download: 100 * 1000, upload: 50 * 1000, latency: 150 };

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

// The window's state as the user finds it.
function readLoading() {
  const client = document.querySelector('.client');
  return {
    busy: client.getAttribute('aria-busy') === 'true',
    cursors: [...client.querySelectorAll('button')].map((b) => getComputedStyle(b).cursor),
    heading: document.getElementById('Label7').innerText,
    boxes: window.__boxes,
  };
}

it('a press made as soon as the window is ready is answered once the module is there, once', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.__boxes = 0;
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) if (node.nodeName === 'DIALOG') ++window.__boxes;
    }).observe(document, { childList: true, subtree: true });
  });
  await page.emulateNetworkConditions(slowNetwork);
  await page.goto(`${site.server.origin}/Project1.html`, { waitUntil: 'domcontentloaded' });
  await waitForWindow(page, 30000, false);

  const ready = await page.evaluate(readLoading);
  assert.equal(ready.busy, true, 'the module was there already: no loading to test');
  assert.deepEqual(ready.cursors, ['progress', 'progress', 'progress']);
  assert.equal(ready.heading, 'Eingaben der Werte \ndes Angreifers');
  await page.click('#Button3');
  await pressAlt(page, 'a');
  await page.click('#Button1');
  assert.equal((await page.evaluate(readLoading)).busy, true, 'the presses came after the module');

  // The second box opens as the first closes.
  for (let i = 1; i <= 2; ++i) {
    await page.waitForFunction((n) => window.__boxes === n, { timeout: 30000, polling: 10 }, i);
    const box = await waitForBox(page);
    assert.deepEqual(box.texts, ['Ungültige Gleitkommaoperation.']);
    await page.keyboard.press('Enter');
  }
  await waitForNoBox(page);
  await page.waitForFunction(() => document.getElementById('ESchaden').value !== '');
  await new Promise((resolve) => setTimeout(resolve, 300));
  const done = await page.evaluate(readLoading);
  assert.equal(done.busy, false);
  assert.deepEqual(done.cursors, ['default', 'default', 'default']);
  assert.equal(done.boxes, 2, 'a press answered twice');
  assert.equal(await openBox(page), null);
  assert.deepEqual(await valuesOf(page, ['ESchaden', 'ESchlaege']), { ESchaden: '0', ESchlaege: '' });
  assert.equal(await focusedId(page), 'EATK');
  await page.close();
});
