// How a table comes into the Kampftabelle, each computed at once as the
// core computes it: through the real clipboard (Einfügen, Alt+E, Ctrl+V in
// the table), the browser's paste event, a real file chosen in the file
// picker, a file dropped onto the page, one the installed app is opened
// with; and what the window says when the
// clipboard holds no text, when the browser does not let the page read it,
// when a file cannot be read and when a table is refused as a whole, the rows
// shown staying. Berechnen (a click, Enter in a field) computes the same
// table again with the fields as they are now.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { focusedId, pressAlt } from './lib/keys.mjs';
import { battleDescription, dropFile, exampleTyped, exportTable, openBattleWindow, pasteEvent, shownTable,
  tableFile, typeFields, waitForRows } from './lib/battle.mjs';
import { servedInBrowser } from './lib/site_session.mjs';

// A table with a name, a level carried through, fields given and one left to
// the window's field, a check-box column, an empty cell, a quoted cell with
// the separator, and a row with a cell too many.
const table = [
  'Gegner;Stufe;DEF;HP;Tem (Agi);Elementresistenz?',
  'Schleimling;1;4;30;12;nein',
  '"Drache; alt";40;38;900;;ja',
  'Golem;12;95;1200;6;nein;zu viel',
  '',
].join('\r\n');
const tablePath = tableFile(table, 'gegner.csv');

let site, context, page;
before(async () => {
  site = await servedInBrowser();
  context = await site.browser.createBrowserContext();
  const cdp = await site.browser.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', { browserContextId: context.id, origin: site.server.origin,
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
});
after(async () => { await site?.close(); });
beforeEach(async () => {
  page = await openBattleWindow(context, site.server.origin);
  await typeFields(page, exampleTyped);
});
afterEach(async () => { await page.close(); });

const expected = (typed = exampleTyped, path = tablePath) => exportTable(path, ',', { typed });
const putOnClipboard = (text) => page.evaluate((text) => navigator.clipboard.writeText(text), text);

async function assertShows(computed) {
  assert.ok(computed.rows.length > 0 && !computed.notice, 'the core computes the table');
  await waitForRows(page, computed.rows.length);
  const wanted = [computed.header, computed.rows, computed.rightAligned];
  let shown;
  for (let tries = 0; tries < 50; ++tries) {
    const t = await shownTable(page);
    shown = [t.header, t.rows, t.rightAligned];
    if (JSON.stringify(shown) === JSON.stringify(wanted)) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.deepEqual(shown, wanted);
}

async function closeBox(expectedBox) {
  const box = await waitForBox(page);
  assert.deepEqual([box.texts, box.icons > 0], expectedBox);
  await page.keyboard.press('Enter');
  await waitForNoBox(page);
}

describe('a table comes in and is computed at once', () => {
  const ways = [
    { name: 'Einfügen clicked, from the clipboard', put: () => putOnClipboard(table), press: () => page.click('#BEinfuegen') },
    { name: 'Alt+E in a field, from the clipboard', put: () => putOnClipboard(table), press: () => pressAlt(page, 'e'), focus: 'EHP' },
    { name: 'Ctrl+V in the table, from the clipboard', put: () => putOnClipboard(table), focus: 'SGKampf',
      press: async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyV');
        await page.keyboard.up('Control');
      } },
    { name: 'the paste event in the table', press: () => pasteEvent(page, table), focus: 'SGKampf' },
    { name: 'a file chosen in the picker', focus: 'BOeffnen', press: async () => {
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#BOeffnen')]);
      assert.equal(await page.$eval('input[type="file"]', (e) => e.accept), '.csv,.tsv,.txt');
      await chooser.accept([tablePath]);
    } },
    { name: 'a file dropped onto the table', press: () => dropFile(page, '#SGKampf', 'gegner.csv', table) },
    { name: 'a file dropped beside the window', press: () => dropFile(page, 'nav', 'gegner.csv', table) },
  ];
  // The launch queue of an installed app opened with a file, where the
  // browser has one: headless Chromium installs no app, so the page gets the
  // queue the browser would give it, holding a real file.
  it('a file the installed app is opened with', async () => {
    const launched = await context.newPage();
    await launched.evaluateOnNewDocument((text) => {
      const file = new File([text], 'gegner.csv', { type: 'text/csv' });
      const queue = { setConsumer: (consumer) => setTimeout(() => consumer({ files: [{ name: file.name, getFile: async () => file }] })) };
      Object.defineProperty(window, 'launchQueue', { get: () => queue, configurable: true });
    }, table);
    await launched.setViewport({ width: 1000, height: 700 });
    await launched.goto(`${site.server.origin}/Kampftabelle.html`);
    const computed = exportTable(tablePath, ',');
    await waitForRows(launched, computed.rows.length);
    assert.deepEqual((await shownTable(launched)).rows, computed.rows);
    await launched.close();
  });
  for (const way of ways) {
    it(way.name, async () => {
      await way.put?.();
      if (way.focus) await page.focus(`#${way.focus}`);
      await way.press();
      await assertShows(expected());
      if (way.focus) assert.equal(await focusedId(page), way.focus);
    });
  }
});

describe('what cannot be read leaves the rows shown as they were', () => {
  // Each after the table has come in by a paste.
  const cases = [
    { name: 'an empty clipboard: the notice', press: async () => { await putOnClipboard(''); await page.click('#BEinfuegen'); },
      box: [[battleDescription.emptyClipboardNotice], false] },
    { name: 'a table without a field among its columns: its notice', press: () => pasteEvent(page, 'Gegner\tStufe\nSchleimling\t1\n'),
      box: () => [[exportTable(tableFile('Gegner\tStufe\nSchleimling\t1\n'), ',').notice], false] },
    // The browser gives a folder chosen in the picker as a file it cannot
    // read; a file removed once chosen cannot be had, since it is read at once.
    { name: 'a folder chosen as the file: the error box naming it', press: async () => {
      const folder = mkdtempSync(join(tmpdir(), 'kein-ordner-'));
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#BOeffnen')]);
      await chooser.accept([folder]);
      return folder.split('/').at(-1);
    }, box: (name) => [[battleDescription.openFailure.replace('NAME', name)], true] },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      await pasteEvent(page, table);
      await assertShows(expected());
      const before = await shownTable(page);
      const made = await c.press();
      await closeBox(typeof c.box === 'function' ? c.box(made) : c.box);
      assert.deepEqual(await shownTable(page), before);
    });
  }

  it('a clipboard the browser does not let the page read: a box that says to paste with Ctrl+V, no rows', async () => {
    const refused = await site.browser.createBrowserContext();
    const other = await openBattleWindow(refused, site.server.origin);
    await other.click('#BEinfuegen');
    const box = await waitForBox(other);
    assert.equal(box.texts.length, 1);
    assert.match(box.texts[0], /Zwischenablage.*Strg\+V/);
    await other.keyboard.press('Enter');
    assert.equal((await shownTable(other)).rows.length, 0);
    await refused.close();
  });

  it('a file picker cancelled: nothing changes', async () => {
    await pasteEvent(page, table);
    await assertShows(expected());
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#BOeffnen')]);
    await chooser.cancel();
    await assertShows(expected());
    await pasteEvent(page, table);  // the window takes the next input
    await assertShows(expected());
  });
});

describe('Berechnen computes the same table again with the fields as they are now', () => {
  const ways = [
    { name: 'a click', press: () => page.click('#BBerechnen') },
    { name: 'Enter in a field', press: async () => { await page.focus('#EWaffe'); await page.keyboard.press('Enter'); } },
  ];
  for (const way of ways) {
    it(way.name, async () => {
      await pasteEvent(page, table);
      await assertShows(expected());
      const changed = { EATK: '250', EWaffe: '10', EDEF: '7', EAgi: '30' };
      await typeFields(page, changed);
      await way.press();
      const again = expected({ ...exampleTyped, ...changed });
      await assertShows(again);
      assert.notDeepEqual(again.rows, expected().rows, 'the fields change the rows');
    });
  }
});
