// The Kreuztabelle's page (Kreuztabelle.html) and what the core says it
// shows: the window's description and, for the inputs typed, its grid,
// colours and texts (grid_export, built with the tests).
import { spawnSync } from 'node:child_process';

import { typeInto } from './keys.mjs';

const exporter = process.env.GRID_EXPORT;
if (!exporter) throw new Error('GRID_EXPORT names the built grid_export.js');

function exported(args) {
  const run = spawnSync(process.execPath, [exporter, ...args], { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.status !== 0) throw new Error(`grid_export ${args.join(' ')}: ${run.stderr.slice(-500)}`);
  return JSON.parse(run.stdout);
}

export const gridDescription = exported(['description']);
export const gridRegions = (client) => exported(['region', String(client.width), String(client.height)]);

// The grid as the core computes it: `typed` the fields' texts by control
// name (a drop-down by the field's control name), `forced` for forced colours.
export const exportGrid = (separator, typed, { forced = false } = {}) =>
  exported(['grid', separator, ...Object.entries(typed).map(([name, text]) => `${name}=${text}`),
    ...(forced ? ['forced'] : [])]);

// The example of the documentation: ATK from 0 to 200 against DEF from 0 to
// 100, Schläge, with the weapon, HP and dexterity typed.
export const exampleTyped = { EWaffe: '35', EHP: '500', EDex: '40', EZeilenVon: '0', EZeilenBis: '200',
  EZeilenSchritt: '20', ESpaltenVon: '0', ESpaltenBis: '100', ESpaltenSchritt: '10' };

// The window ready for input: the program attached, the focus in the first stop.
export async function waitForGridWindow(page, timeout = 15000) {
  await page.waitForFunction((first) => !document.querySelector('[aria-busy="true"]') &&
    document.activeElement?.id === first, { timeout, polling: 20 }, gridDescription.tabStops[0]);
}

export async function openGridWindow(browser, origin, viewport = { width: 1000, height: 700 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${origin}/Kreuztabelle.html`);
  await waitForGridWindow(page);
  return page;
}

// Types the texts; a drop-down is chosen by its field's control name.
export async function typeFields(page, typed) {
  for (const [name, text] of Object.entries(typed)) {
    if (name.startsWith('DD')) await page.select(`#${name}`, text);
    else await typeInto(page, name, text);
  }
}

// The grid as shown: the corner, the headers, each cell's text, hint (its
// tooltip and its accessible description) and painted colours.
export function shownGrid(page) {
  return page.evaluate(() => {
    const table = document.querySelector('#SGKreuz table');
    const head = [...table.tHead.rows[0].cells];
    const rows = [...table.tBodies[0].rows];
    const rgb = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number);
    return {
      corner: head[0]?.textContent,
      columnHeaders: head.slice(1).map((c) => c.textContent),
      rowHeaders: rows.map((r) => r.cells[0].textContent),
      cells: rows.flatMap((r) => [...r.cells].slice(1).map((c) => ({ text: c.textContent,
        hint: c.getAttribute('title') ?? '', description: c.getAttribute('aria-description') ?? '' }))),
      colours: rows.flatMap((r) => [...r.cells].slice(1).map((c) => {
        const style = getComputedStyle(c);
        return { inline: c.style.backgroundColor !== '', background: rgb(style.backgroundColor), text: rgb(style.color) };
      })),
    };
  });
}

// Waits until the grid shows the computed grid's corner, headers and texts.
export const waitForGrid = (page, computed, timeout = 10000) => page.waitForFunction(
  (wanted) => JSON.stringify([...document.querySelectorAll('#SGKreuz tr')].map((r) =>
    [...r.cells].map((c) => c.textContent))) === wanted,
  { timeout, polling: 10 }, JSON.stringify([[computed.corner, ...computed.columnHeaders],
    ...computed.rowHeaders.map((h, r) => [h, ...computed.cells.slice(r * computed.columnHeaders.length,
      (r + 1) * computed.columnHeaders.length).map((c) => c.text)])]));
