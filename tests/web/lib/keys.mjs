// What a user does with keyboard and mouse, as real input events.

// Alt with a letter: an accelerator.
export async function pressAlt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

export async function selectAll(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
}

// Clicks into the field, selects what it holds and types the text over it
// (an empty text deletes it).
export async function typeInto(page, field, text) {
  await page.click(`#${field}`);
  await selectAll(page);
  if (text === '') await page.keyboard.press('Delete');
  else await page.keyboard.type(text);
}

// Puts the text into the field in place of its selection as one insertion,
// as a paste does.
export async function pasteInto(page, field, text) {
  await page.click(`#${field}`);
  await selectAll(page);
  await page.keyboard.sendCharacter(text);
}

export async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id ?? null);
}

export async function valuesOf(page, fields) {
  return page.evaluate((names) => Object.fromEntries(names.map((n) => [n, document.getElementById(n).value])), fields);
}
