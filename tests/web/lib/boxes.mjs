// The notice and the error box: a modal <dialog>, read as a screen reader
// would find it.

// The open box, or null: its title and text by its ARIA references, its
// buttons, the focused element and a stop icon with its text alternative.
export async function openBox(page) {
  return page.evaluate(() => {
    const box = [...document.querySelectorAll('dialog')].find((d) => d.open);
    if (!box) return null;
    const byIds = (attribute) => (box.getAttribute(attribute) ?? '').split(/\s+/).filter(Boolean)
      .map((id) => document.getElementById(id)?.textContent ?? null);
    const icons = [...box.querySelectorAll('img, svg')];
    const iconText = icons.map((i) => i.getAttribute('alt') ?? i.getAttribute('aria-label') ??
      i.querySelector('title')?.textContent ?? '').join('');
    return {
      modal: box.matches(':modal'),
      role: box.getAttribute('role') ?? 'dialog',
      titles: byIds('aria-labelledby'),
      texts: byIds('aria-describedby'),
      buttons: [...box.querySelectorAll('button')].map((b) => b.textContent.trim()),
      okFocused: document.activeElement?.tagName === 'BUTTON' && box.contains(document.activeElement),
      icons: icons.length,
      iconText,
    };
  });
}

export async function waitForBox(page, timeout = 5000) {
  await page.waitForFunction(() => [...document.querySelectorAll('dialog')].some((d) => d.open), { timeout, polling: 10 });
  return openBox(page);
}

// Waits until no box is open and the calculation's steps after it have run.
export async function waitForNoBox(page, timeout = 5000) {
  await page.waitForFunction(() => ![...document.querySelectorAll('dialog')].some((d) => d.open), { timeout, polling: 10 });
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 10)));
}
