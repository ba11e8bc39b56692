// Damage and hit runs through the page under both decimal separators, with
// their notices and error boxes, and a change of the browser's language while
// the page is open. The cases are those the desktop windows are tested with;
// texts are written for German settings and swapped for English ones.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { waitForBox, waitForNoBox } from './lib/boxes.mjs';
import { launchBrowser, separators, waitForWindow } from './lib/browser.mjs';
import { description, siteFolder } from './lib/description.mjs';
import { focusedId, pressAlt, typeInto, valuesOf } from './lib/keys.mjs';
import { serveFolder } from './lib/site_server.mjs';

const { noDamage, agility } = description.notices;
// The failure of a field whose text is not a number names the text as typed.
const notANumberIn = (field) => (typed) => `'${typed[field]}' ist kein gültiger Gleitkommawert`;

// `spread`: the varied damage's pure damage (the draw is the page's own);
// `error`: the failure's text, or how it follows from the typed texts.
const damageRuns = [
  { name: 'typical run', typed: { EATK: '120', EWaffe: '30', EDEF: '100', EHP: '500' },
    results: { ESchaden: '400', EKritisch: '800', ESchadenEle: '400', EHSchaden: '480', ENSchaden: '320', ESchlaege: '2' },
    spread: 400 },
  { name: 'element resistance ticked', typed: { EATK: '120', EWaffe: '30', EDEF: '100', EHP: '500' }, ticked: true,
    results: { ESchaden: '400', ESchadenEle: '200' }, spread: 400 },
  { name: 'limits written back, decimal separator',
    typed: { EATK: '1000', EWaffe: '0,5', EDEF: '0', EHP: '1000000', EElement: '-150' },
    results: { EATK: '999', EHP: '999999', EElement: '-100', ESchaden: '3998', ESchadenEle: '-3998', ESchlaege: '251' },
    spread: 3998 },
  { name: 'halfway element damage rounds away from zero', typed: { EATK: '31,25', EElement: '-50' },
    results: { ESchaden: '125', ESchadenEle: '-63', EHSchaden: '150', ENSchaden: '100' }, spread: 125 },
  { name: 'no damage', typed: { EATK: '10', EWaffe: '0', EDEF: '999', EHP: '500' },
    results: { ESchaden: '0', EKritisch: '0', ESchadenStreuung: '0', ESchlaege: 'Unbesiegbar!' }, notice: noDamage },
  { name: 'umlaut typed', typed: { EWaffe: 'zwölf' }, results: { ESchaden: '' }, error: notANumberIn('EWaffe') },
  { name: 'markup typed', typed: { EATK: '<b>1</b>' }, results: { EATK: '<b>1</b>', ESchaden: '' }, error: notANumberIn('EATK') },
  { name: 'starting values: no hits for no hit points', typed: {},
    results: { ESchaden: '0', ESchadenStreuung: '0', ESchlaege: '' } },
].map((run) => ({ ...run, letter: 's', focus: 'EATK' }));

const hitRuns = [
  { name: 'typical', typed: { EAgi: '50', EDex: '50' }, results: { ETrefferwahrscheinlichkeit: '82,65' } },
  { name: 'negative agility', typed: { EAgi: '-100', EDex: '10' }, results: { ETrefferwahrscheinlichkeit: '166,25' } },
  { name: 'limits written back', typed: { EHitrate: '150', EEVA: '0', EAgi: '0', EDex: '1000' },
    results: { EHitrate: '100', EDex: '999', ETrefferwahrscheinlichkeit: '100,00' } },
  { name: 'agility too high', typed: { EAgi: '999', EDex: '1' },
    results: { ETrefferwahrscheinlichkeit: 'Unbesiegbar!' }, notice: agility },
  { name: 'starting values: 0 / 0', typed: {}, results: { ETrefferwahrscheinlichkeit: '' },
    error: 'Ungültige Gleitkommaoperation' },
  { name: 'division by zero', typed: { EAgi: '5', EHitrate: '150' },
    results: { EHitrate: '100', ETrefferwahrscheinlichkeit: '' }, error: 'Gleitkommadivision durch Null' },
  { name: 'the other separator', typed: { EHitrate: '9.5' }, results: { ETrefferwahrscheinlichkeit: '' },
    error: notANumberIn('EHitrate') },
].map((run) => ({ ...run, letter: 'a', focus: 'EDex' }));

// A text as typed or shown under a separator: the two marks trade places.
function localised(text, separator) {
  return separator === ',' ? text : text.replace(/[.,]/g, (mark) => (mark === ',' ? '.' : ','));
}
const localisedAll = (texts, separator) =>
  Object.fromEntries(Object.entries(texts).map(([field, text]) => [field, localised(text, separator)]));

// The varied damage lies between -20 % and +19 % of the pure damage.
function spreadRange(pure) {
  return [Math.round(pure * 0.8), Math.round(pure * 1.19)];
}

let server;
before(async () => { server = await serveFolder(siteFolder); });
after(async () => { await server?.stop(); });

// Types the run's inputs, presses its accelerator from EEVA and closes a box
// with Enter or Esc; returns what the box showed, the fields and the focus.
async function run(page, r, separator, closeKey) {
  const typed = localisedAll(r.typed, separator);
  for (const [field, text] of Object.entries(typed)) await typeInto(page, field, text);
  if (r.ticked) await page.click('#CBElementresistenz');
  await page.click('#EEVA');
  await pressAlt(page, r.letter);
  let box = null;
  if (r.notice || r.error) {
    box = await waitForBox(page);
    await page.keyboard.press(closeKey);
    await waitForNoBox(page);
  }
  const fields = [...Object.keys(r.results), ...(r.spread ? ['ESchadenStreuung'] : [])];
  return { box, typed, values: await valuesOf(page, fields), focus: await focusedId(page) };
}

function checkBox(box, r, typed) {
  assert.equal(box.modal, true, 'not modal');
  assert.deepEqual(box.titles, ['Project1']);
  assert.deepEqual(box.buttons, ['OK']);
  assert.ok(box.okFocused, 'OK has not the focus');
  if (r.notice) {
    assert.deepEqual(box.texts, [r.notice]);
    assert.notEqual(box.role, 'alertdialog');
    assert.equal(box.icons, 0);
  } else {
    const failure = typeof r.error === 'function' ? r.error(typed) : r.error;
    assert.deepEqual(box.texts, [`${failure}.`]);
    assert.equal(box.role, 'alertdialog');
    assert.ok(box.icons >= 1 && box.iconText.trim() !== '', 'no stop icon with a text alternative');
  }
}

for (const language of ['de', 'en']) {
  describe(`runs under ${language} settings`, () => {
    const separator = separators[language];
    let browser, page;
    before(async () => {
      browser = await launchBrowser(language);
      page = await browser.newPage();
    });
    after(async () => { await browser?.close(); });

    for (const [i, r] of [...damageRuns, ...hitRuns].entries()) {
      it(r.name, async () => {
        await page.goto(`${server.origin}/Project1.html`);
        await waitForWindow(page);
        const shown = await run(page, r, separator, i % 2 ? 'Escape' : 'Enter');
        if (r.notice || r.error) checkBox(shown.box, r, shown.typed);
        const { ESchadenStreuung: spread, ...values } = shown.values;
        const expected = localisedAll(r.results, separator);
        if (!r.spread && spread !== undefined) values.ESchadenStreuung = spread;
        assert.deepEqual(values, expected);
        if (r.spread) {
          const [low, high] = spreadRange(r.spread);
          assert.match(spread, /^-?\d+$/);
          assert.ok(Number(spread) >= low && Number(spread) <= high, `varied damage ${spread} outside ${low}…${high}`);
        }
        assert.equal(shown.focus, r.error ? 'EEVA' : r.focus);
      });
    }
  });
}

describe('a change of the browser\'s language while the page is open', () => {
  let browser;
  after(async () => { await browser?.close(); });

  it('takes effect at once for reading and for showing', async () => {
    browser = await launchBrowser('de');
    const page = await browser.newPage();
    await page.goto(`${server.origin}/Project1.html`);
    await waitForWindow(page);
    for (const [field, text] of Object.entries({ EAgi: '50', EDex: '50' })) await typeInto(page, field, text);
    await pressAlt(page, 'a');
    assert.deepEqual(await valuesOf(page, ['ETrefferwahrscheinlichkeit']), { ETrefferwahrscheinlichkeit: '82,65' });

    // The language as the browser's settings would change it; Chromium
    // announces a change of its settings with this event.
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'en-US' });
    await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
    await typeInto(page, 'EDex', '50.0');
    await pressAlt(page, 'a');
    assert.deepEqual(await valuesOf(page, ['ETrefferwahrscheinlichkeit']), { ETrefferwahrscheinlichkeit: '82.65' });
  });
});
