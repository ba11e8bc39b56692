// 100,000 presses of both calculation buttons: the figures stay right and
// memory stays flat. A real key press over the DevTools protocol takes
// milliseconds (100,000 would take many minutes), so these presses are Alt+S
// and Alt+A key events sent in a loop inside the page, in batches; the
// failing presses, whose boxes a user closes, go through real key events.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { waitForWindow } from './lib/browser.mjs';
import { pressAlt, typeInto } from './lib/keys.mjs';
import { servedInBrowser } from './lib/site_session.mjs';
import { wasmBytes, watchWasmMemory } from './lib/wasm_memory.mjs';

// One input per press, as in the desktop windows' test; each button's
// presses come in blocks, since moving the focus between the two buttons'
// fields costs the page more than a press.
const presses = {
  s: [
    { inputs: { EATK: '120', EWaffe: '30', EDEF: '100', EHP: '500' }, field: 'ESchaden', result: '400' },
    { inputs: { EATK: '1000', EWaffe: '0', EDEF: '0', EHP: '0' }, field: 'ESchaden', result: '3996' },
  ],
  a: [
    { inputs: { EHitrate: '95', EEVA: '5', EAgi: '50', EDex: '50' }, field: 'ETrefferwahrscheinlichkeit', result: '82,65' },
    { inputs: { EHitrate: '95', EEVA: '5', EAgi: '0', EDex: '1000' }, field: 'ETrefferwahrscheinlichkeit', result: '90,25' },
  ],
};
const block = 500;
const total = 100_000;
const batch = 10_000;
const warmUp = 1_000;

// Runs presses [from, to) inside the page; returns the first wrong one. The
// page answers a press once its message loop takes it up, a few promise
// turns later; the next press waits for the answer, as a user's would.
async function pressInPage(presses, block, from, to) {
  const answered = async (field) => {
    for (let turn = 0; turn < 10000 && field.value === ''; ++turn) await (turn < 100 ? null : new Promise(setTimeout));
  };
  for (let i = from; i < to; ++i) {
    const letter = Math.floor(i / block) % 2 ? 'a' : 's';
    const p = presses[letter][i % presses[letter].length];
    for (const [field, text] of Object.entries(p.inputs)) document.getElementById(field).value = text;
    const result = document.getElementById(p.field);
    result.value = '';
    const target = document.activeElement ?? document.body;
    const key = { key: letter, code: `Key${letter.toUpperCase()}`, altKey: true, bubbles: true, cancelable: true };
    target.dispatchEvent(new KeyboardEvent('keydown', key));
    target.dispatchEvent(new KeyboardEvent('keyup', key));
    await answered(result);
    if (result.value !== p.result) return { press: i, shown: result.value };
  }
  return null;
}

let site, page, session;
before(async () => {
  site = await servedInBrowser();
  page = await site.browser.newPage();
  await watchWasmMemory(page);
  session = await page.createCDPSession();
  await page.goto(`${site.server.origin}/Project1.html`);
  await waitForWindow(page);
});
after(async () => { await site?.close(); });

async function memory() {
  await session.send('HeapProfiler.collectGarbage');
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  const nodes = await page.evaluate(() => document.getElementsByTagName('*').length);
  return { wasm: await wasmBytes(page), js: usedSize, nodes };
}

it('100,000 presses keep their figures and the memory flat', { timeout: 240000 }, async () => {
  assert.equal(await page.evaluate(pressInPage, presses, block, 0, warmUp), null);
  const before = await memory();
  assert.ok(before.wasm > 0, 'no WebAssembly memory seen');
  for (let from = warmUp; from < total; from += batch) {
    assert.equal(await page.evaluate(pressInPage, presses, block, from, Math.min(from + batch, total)), null);
  }
  const atEnd = await memory();
  console.log(`after ${warmUp} presses: ${JSON.stringify(before)}; after ${total}: ${JSON.stringify(atEnd)}`);
  assert.equal(atEnd.wasm, before.wasm, 'the WebAssembly memory grew');
  assert.ok(atEnd.js - before.js <= 1 << 20, 'the script heap grew by more than 1 MB');
  assert.equal(atEnd.nodes, before.nodes);
});

it('failing presses: every box closes with Enter and none stays', { timeout: 120000 }, async () => {
  const before = await memory();
  await typeInto(page, 'EHP', 'x');
  for (let i = 0; i < 200; ++i) {
    await pressAlt(page, 's');
    assert.deepEqual((await waitForBox(page)).texts, ["'x' ist kein gültiger Gleitkommawert."]);
    await page.keyboard.press('Enter');
    await waitForNoBox(page);
  }
  const atEnd = await memory();
  assert.equal(atEnd.nodes, before.nodes, 'boxes left behind');
  assert.equal(atEnd.wasm, before.wasm, 'the WebAssembly memory grew');
});
