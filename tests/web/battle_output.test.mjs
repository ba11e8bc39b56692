// What the Kampftabelle gives back, under German and English settings: the
// rows sorted by a click on a header (numbers as numbers, a second click
// reverses, a new table comes in its own order again, Berechnen keeps the
// sort), the header marking the sorted column; the rows as shown on the real
// clipboard (Kopieren, Ctrl+C in the table) and as a download of the core's
// CSV; a clipboard the browser refuses; and a long table whose rows are made
// as it scrolls to them, each at its place, down to the last.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { launchBrowser, separators } from './lib/browser.mjs';
import { siteFolder } from './lib/description.mjs';
import { pressAlt } from './lib/keys.mjs';
import { exampleTyped, exportTable, openBattleWindow, pasteEvent, shownTable, tableFile, typeFields, waitForRows }
  from './lib/battle.mjs';
import { serveFolder } from './lib/site_server.mjs';

// Each language's table: decimals in its own way, a formula-like name.
const tables = {
  de: 'Gegner\tDEF\tHP\tAusweichrate (EVA)\nMoorhexe\t14\t160\t12,5\nSchleimling\t4\t30\t5\n=Golem\t95\t1200\t0\nWolf\t9\t85\t7,5\n',
  en: 'Gegner,DEF,HP,Ausweichrate (EVA)\nMoorhexe,14,160,12.5\nSchleimling,4,30,5\n=Golem,95,1200,0\nWolf,9,85,7.5\n',
};

let server, downloads;
before(async () => {
  server = await serveFolder(siteFolder);
  downloads = await mkdtemp(join(tmpdir(), 'battle-downloads-'));
});
after(async () => {
  await server?.stop();
  if (downloads) await rm(downloads, { recursive: true });
});

const clickHeader = (page, column) => page.click(`#SGKampf th:nth-child(${column + 1}) > button`);

async function waitForShown(page, computed) {
  const wanted = JSON.stringify(computed.rows);
  await page.waitForFunction((wanted) => JSON.stringify([...document.querySelectorAll('#SGKampf tbody tr')]
    .map((r) => [...r.cells].map((c) => c.textContent))) === wanted, { timeout: 5000, polling: 20 }, wanted);
}

for (const language of ['de', 'en']) {
  describe(`under ${language} settings`, () => {
    const separator = separators[language];
    const path = tableFile(tables[language], `${language}.csv`);
    const exported = (sort = null) => exportTable(path, separator, { typed: exampleTyped, sort });
    let browser, page;
    before(async () => {
      browser = await launchBrowser(language);
      await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
        'clipboard-sanitized-write']);
      page = await openBattleWindow(browser, server.origin, { width: 1100, height: 760 });
      await typeFields(page, exampleTyped);
      await pasteEvent(page, tables[language]);
      const computed = exported();
      assert.ok(computed.rows.length === 4 && !computed.notice, 'the core computes the table');
      await waitForRows(page, 4);
      await waitForShown(page, computed);
    });
    after(async () => { await browser?.close(); });

    it('a click on a header sorts by it, a second reverses, another column starts ascending', async () => {
      const { header } = exported();
      const def = header.indexOf('DEF'), name = header.indexOf('Gegner'), hits = header.length - 8;
      const clicks = [
        { column: def, sort: { column: def, descending: false } },
        { column: def, sort: { column: def, descending: true } },
        { column: name, sort: { column: name, descending: false } },
        { column: hits, sort: { column: hits, descending: false } },
      ];
      for (const click of clicks) {
        await clickHeader(page, click.column);
        const computed = exported(click.sort);
        await waitForShown(page, computed);
        const marks = header.map((_, i) => (i === click.column ? (click.sort.descending ? 'descending' : 'ascending') : 'none'));
        assert.deepEqual((await shownTable(page)).sort, marks, JSON.stringify(click));
      }
      assert.notDeepEqual(exported({ column: def, descending: false }).rows, exported().rows, 'sorting changes the order');
    });

    it('Berechnen keeps the sort; a new table comes in its own order', async () => {
      const { header } = exported();
      const def = header.indexOf('DEF');
      await clickHeader(page, def);
      await clickHeader(page, def);
      await waitForShown(page, exported({ column: def, descending: true }));
      await page.click('#BBerechnen');
      await waitForShown(page, exported({ column: def, descending: true }));
      await pasteEvent(page, tables[language]);
      await waitForShown(page, exported());
      assert.deepEqual((await shownTable(page)).sort, header.map(() => 'none'));
    });

    const copies = [
      { name: '"Kopieren"', copy: () => page.click('#BKopieren') },
      { name: 'Ctrl+C in the table', copy: async () => {
        await page.focus('#SGKampf');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Control');
      } },
    ];
    for (const { name, copy } of copies) {
      it(`${name} puts the rows as shown on the clipboard as tab-separated text`, async () => {
        const def = exported().header.indexOf('DEF');
        await clickHeader(page, def);
        const sorted = exported({ column: def, descending: false });
        await waitForShown(page, sorted);
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await copy();
        await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''), { timeout: 5000 });
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), sorted.tabText);
        await pasteEvent(page, tables[language]);  // back to the input's order
        await waitForShown(page, exported());
      });
    }

    it('"Speichern …" downloads the core\'s CSV of the rows as shown', async () => {
      const name = exported().header.indexOf('Gegner');
      await clickHeader(page, name);
      await clickHeader(page, name);
      const sorted = exported({ column: name, descending: true });
      await waitForShown(page, sorted);
      const folder = join(downloads, language);
      const session = await browser.target().createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
      const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => {
        if (e.state === 'completed') resolve();
      }));
      await pressAlt(page, 's');
      await done;
      assert.deepEqual(await readdir(folder), ['Kampftabelle.csv']);
      const bytes = await readFile(join(folder, 'Kampftabelle.csv'));
      assert.ok(bytes.equals(Buffer.from(sorted.csv, 'utf8')), 'not the core\'s CSV');
      assert.ok(bytes.toString('utf8').includes("'=Golem"), 'the formula-like name guarded');
    });
  });
}

describe('the clipboard and a long table', () => {
  it('a clipboard the browser refuses: the error box, the rows stay', async () => {
    const browser = await launchBrowser('de');
    try {
      const context = await browser.createBrowserContext();
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Browser.setPermission', { browserContextId: context.id, origin: server.origin,
        permission: { name: 'clipboard-write' }, setting: 'denied' });
      const page = await openBattleWindow(context, server.origin);
      await pasteEvent(page, tables.de);
      await waitForRows(page, 4);
      const before = await shownTable(page);
      await pressAlt(page, 'k');
      const box = await waitForBox(page);
      assert.deepEqual([box.role, box.texts], ['alertdialog', ['Die Tabelle konnte nicht in die Zwischenablage kopiert werden.']]);
      await page.keyboard.press('Enter');
      await waitForNoBox(page);
      assert.deepEqual(await shownTable(page), before);
    } finally {
      await browser.close();
    }
  });

  it('5,000 rows: those in view made, the others as the table scrolls to them, each at its place, down to the last', async () => {
    const browser = await launchBrowser('de');
    try {
      const lines = ['Gegner\tDEF\tHP'];
      for (let i = 1; i <= 5000; ++i) lines.push(`Gegner ${i}\t${i % 97}\t${100 + i}`);
      const page = await openBattleWindow(browser, server.origin);
      await pasteEvent(page, lines.join('\n'));
      await waitForRows(page, 5000, 10000);
      const made = () => page.evaluate(() => document.querySelectorAll('#SGKampf tbody tr').length);
      assert.ok(await made() < 300, `${await made()} rows made at first`);
      // Row r stands where it would with every row made: the header's height and r rows above it.
      const placed = (wanted) => page.evaluate((wanted) => {
        const box = document.getElementById('SGKampf');
        const rows = [...box.querySelectorAll('tbody tr')];
        const row = rows.find((r) => r.cells[0].textContent === wanted);
        if (!row) return null;
        const height = rows[0].getBoundingClientRect().height;
        const header = box.querySelector('thead tr').getBoundingClientRect().height;
        const index = Number(row.getAttribute('aria-rowindex')) - 2;
        const top = row.getBoundingClientRect().top - box.getBoundingClientRect().top + box.scrollTop - box.clientTop;
        return { index, offBy: top - header - index * height,
                 inView: row.getBoundingClientRect().bottom <= box.getBoundingClientRect().bottom + 1 };
      }, wanted);
      for (const [at, wanted, index] of [[0.5, 'Gegner 2500', 2499], [1, 'Gegner 5000', 4999]]) {
        await page.evaluate((at) => {
          const box = document.getElementById('SGKampf');
          box.scrollTop = (box.scrollHeight - box.clientHeight) * at;
        }, at);
        await page.waitForFunction((wanted) => [...document.querySelectorAll('#SGKampf tbody tr')]
          .some((r) => r.cells[0].textContent === wanted), { timeout: 10000 }, wanted);
        const shown = await placed(wanted);
        assert.equal(shown.index, index);
        assert.ok(Math.abs(shown.offBy) < 1, JSON.stringify(shown));
        assert.ok(await made() < 300, `${await made()} rows made`);
      }
      assert.ok((await placed('Gegner 5000')).inView, 'the last row is not in view at the end of the scroll');
    } finally {
      await browser.close();
    }
  });
});
