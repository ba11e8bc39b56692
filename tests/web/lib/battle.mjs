// The Kampftabelle's page (Kampftabelle.html) and what the core says it
// shows: the window's description and, for a table file, the fields' texts
// and a sort key, its rows and texts (battle_export, built with the tests).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { typeInto } from './keys.mjs';

const exporter = process.env.BATTLE_EXPORT;
if (!exporter) throw new Error('BATTLE_EXPORT names the built battle_export.js');

function exported(args) {
  const run = spawnSync(process.execPath, [exporter, ...args], { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.status !== 0) throw new Error(`battle_export ${args.join(' ')}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

export const battleDescription = exported(['description']);
export const battleControl = (name) => battleDescription.controls.find((c) => c.name === name);
export const tableRegion = (client) => exported(['region', String(client.width), String(client.height)]);

// A folder of the test's own for the tables it writes.
const folder = mkdtempSync(join(tmpdir(), 'kampftabelle-'));
let written = 0;

// Writes the text (UTF-8, or the bytes given) to a new file; its path.
export function tableFile(content, name = `tabelle-${++written}.csv`) {
  const path = join(folder, name);
  writeFileSync(path, content);
  return path;
}

// The table as the core computes it from the file: `typed` the fields'
// texts by control name, `sort` the key ({ column, descending }).
export function exportTable(path, separator, { typed = {}, ticked = false, sort = null } = {}) {
  return exported(['table', separator, path, ...Object.entries(typed).map(([name, text]) => `${name}=${text}`),
    ...(ticked ? ['ticked'] : []), ...(sort ? [`sort=${sort.column}${sort.descending ? ':desc' : ''}`] : [])]);
}

// The window ready for input: the program attached, the focus in the first stop.
export async function waitForBattleWindow(page, timeout = 15000) {
  await page.waitForFunction((first) => !document.querySelector('[aria-busy="true"]') &&
    document.activeElement?.id === first, { timeout, polling: 20 }, battleDescription.tabStops[0]);
}

export async function openBattleWindow(browser, origin, viewport = { width: 1000, height: 700 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${origin}/Kampftabelle.html`);
  await waitForBattleWindow(page);
  return page;
}

export function clientSize(page) {
  return page.evaluate((name) => {
    const client = document.getElementById(name);
    return { width: client.clientWidth, height: client.clientHeight };
  }, battleDescription.window.name);
}

export async function typeFields(page, typed) {
  for (const [name, text] of Object.entries(typed)) await typeInto(page, name, text);
}

// The table as shown: the header row's texts, every row made so far, the
// columns aligned to the right and the header's sort states.
export function shownTable(page) {
  return page.evaluate(() => {
    const texts = (row) => [...row.cells].map((c) => c.textContent);
    const table = document.querySelector('#SGKampf table');
    const head = table.tHead.rows[0];
    return {
      header: texts(head),
      rows: [...table.tBodies[0].rows].map(texts),
      rightAligned: [...head.cells].map((c) => getComputedStyle(c).textAlign === 'right'),
      sort: [...head.cells].map((c) => c.getAttribute('aria-sort')),
      rowCount: Number(table.getAttribute('aria-rowcount')),
    };
  });
}

export const waitForRows = (page, count, timeout = 5000) => page.waitForFunction(
  (count) => Number(document.querySelector('#SGKampf table').getAttribute('aria-rowcount')) === count + 1,
  { timeout, polling: 10 }, count);

// Pastes the text into the table as the browser's paste event brings it.
export function pasteEvent(page, text) {
  return page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.getElementById('SGKampf').focus();
    document.getElementById('SGKampf').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

// Drops a file built in the page, of that name and text, onto the element.
export function dropFile(page, selector, name, text) {
  return page.evaluate((selector, name, text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], name, { type: 'text/csv' }));
    const target = document.querySelector(selector);
    for (const type of ['dragenter', 'dragover', 'drop']) {
      target.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
    }
  }, selector, name, text);
}

// The example table of the documentation, with the attacker typed.
export const exampleTyped = { EATK: '120', EWaffe: '35' };
