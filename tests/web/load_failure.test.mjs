// A program that cannot be had says so: when a page's own module cannot be
// fetched or compiled, each page tells it in German in an alert that screen readers read
// out at once, outside the window, and the window stops showing that it is
// loading, its controls greyed; when nothing fails, no such message.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';

import { servedInBrowser } from './lib/site_session.mjs';

const message = 'Das Programm konnte nicht geladen werden. Bitte die Seite neu laden.';

// How a request fails: refused by the network, missing on the host, or
// answered with bytes that are no module.
const failures = {
  network: (request) => request.abort('failed'),
  missing: (request) => request.respond({ status: 404, body: '' }),
  broken: (request) => request.respond({ status: 200, contentType: 'application/wasm', body: 'kein Modul' }),
};

const cases = [
  { page: 'Project1.html', failing: 'Project1.wasm', how: 'network' },
  { page: 'Project1.html', failing: 'Project1.wasm', how: 'broken' },
  { page: 'Verlauf.html', failing: 'Verlauf.wasm', how: 'network' },
  { page: 'Verlauf.html', failing: 'Verlauf.wasm', how: 'missing' },
  { page: 'Verlauf.html', failing: 'Verlauf.wasm', how: 'broken' },
  { page: 'Kampftabelle.html', failing: 'Kampftabelle.wasm', how: 'missing' },
  { page: 'Kreuztabelle.html', failing: 'Kreuztabelle.wasm', how: 'missing' },
  { page: 'Project1.html', failing: null },
  { page: 'Verlauf.html', failing: null },
  { page: 'Kampftabelle.html', failing: null },
  { page: 'Kreuztabelle.html', failing: null },
];

let site;
before(async () => { site = await servedInBrowser(); });
after(async () => { await site?.close(); });

// What the user finds on the page.
function readPage() {
  const client = document.querySelector('.client');
  const alert = document.querySelector('[role="alert"]');
  return {
    alert: alert && { text: alert.textContent, inWindow: Boolean(alert.closest('.window')) },
    busy: client.hasAttribute('aria-busy'),
    enabled: [...client.querySelectorAll('input, button, select')].filter((e) => !e.disabled).length,
  };
}

for (const { page: file, failing, how } of cases) {
  const name = failing ? `${file} says so when ${failing} fails (${how})` : `${file} loads without the message`;
  it(name, { timeout: 30000 }, async () => {
    // A context of its own: no service worker holds the site yet.
    const context = await site.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const path = new URL(request.url()).pathname;
      if (failing && path === `/${failing}`) failures[how](request);
      else request.continue();
    });
    await page.goto(`${site.server.origin}/${file}`, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => !document.querySelector('.client').hasAttribute('aria-busy'), { timeout: 20000 });
    await new Promise((resolve) => setTimeout(resolve, 200));
    const shown = await page.evaluate(readPage);
    await context.close();
    if (failing) {
      assert.deepEqual(shown, { alert: { text: message, inWindow: false }, busy: false, enabled: 0 });
    } else {
      assert.equal(shown.alert, null);
      assert.equal(shown.busy, false);
      assert.ok(shown.enabled > 0, 'the controls greyed');
    }
  });
}
