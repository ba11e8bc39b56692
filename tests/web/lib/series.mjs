// The series page (Verlauf.html) and what the core says it shows: the
// window's description and, for given inputs and a client size, the series,
// its texts and the chart's geometry (series_export, built with the tests).
import { spawnSync } from 'node:child_process';

import { typeInto } from './keys.mjs';

const exporter = process.env.SERIES_EXPORT;
if (!exporter) throw new Error('SERIES_EXPORT names the built series_export.js');

function exported(args) {
  const run = spawnSync(process.execPath, [exporter, ...args], { encoding: 'utf8', maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error(`series_export ${args.join(' ')}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

export const seriesDescription = exported(['description']);
export const seriesControl = (name) => seriesDescription.controls.find((c) => c.name === name);

// A series as the page is given it: the varied field, its range, the other
// fields' texts by name, the check box.
export function exportSeries(client, separator, { field, from, to, step, typed = {}, ticked = false }) {
  return exported(['series', String(client.width), String(client.height), separator, field, from, to, step,
    ...Object.entries(typed).map(([name, text]) => `${name}=${text}`), ...(ticked ? ['ticked'] : [])]);
}

// The window ready for input: its chart drawn, the focus in the first stop.
export async function waitForSeriesWindow(page, timeout = 15000) {
  await page.waitForFunction((first) => document.getElementById('PBVerlauf')?.childElementCount > 0 &&
    document.activeElement?.id === first, { timeout, polling: 20 }, seriesDescription.tabStops[0]);
}

export async function openSeriesWindow(browser, origin, viewport = { width: 1000, height: 700 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${origin}/Verlauf.html`);
  await waitForSeriesWindow(page);
  return page;
}

// The client area's size in the window's own pixels.
export function clientSize(page) {
  return page.evaluate((name) => {
    const client = document.getElementById(name);
    return { width: client.clientWidth, height: client.clientHeight };
  }, seriesDescription.window.name);
}

// Types the series' inputs into the window, as a user does.
export async function typeSeries(page, { field, from, to, step, typed = {}, ticked = false }) {
  await page.select('#DDFeld', field);
  for (const [name, text] of Object.entries({ ...typed, EVon: from, EBis: to, ESchritt: step })) {
    await typeInto(page, name, text);
  }
  if (ticked) await page.click('#CBElementresistenz');
}

// The table as shown: the header row's and every row's cell texts.
export function shownTable(page) {
  return page.evaluate(() => {
    const texts = (row) => [...row.cells].map((c) => c.textContent);
    const table = document.querySelector('#SGVerlauf table');
    return { header: texts(table.tHead.rows[0]), rows: [...table.tBodies[0].rows].map(texts) };
  });
}

// A typical series: the defence varied for the README's attacker.
export const defenceSeries = {
  field: 'EDEF', from: '0', to: '400', step: '10',
  typed: { EATK: '120', EWaffe: '30', EHP: '500', EDex: '60', EAgi: '40' },
};
