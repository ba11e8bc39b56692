// Debian's Chromium, headless, driven over the DevTools protocol; one launch
// per language setting, as a user's browser has one.
import puppeteer from 'puppeteer-core';
import { controls } from './description.mjs';

export const separators = { de: ',', en: '.' };
const acceptLanguages = { de: 'de-DE,de', en: 'en-US,en' };

export async function launchBrowser(language = 'de') {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Root runs Chromium only without its sandbox.
    args: ['--no-sandbox', `--accept-lang=${acceptLanguages[language]}`, '--window-size=800,700'],
  });
}

// The window is ready for input: all 42 controls there, the headings shown,
// the focus in the first tab stop; and, unless `loaded` is false, the
// program there to answer (the window no longer busy).
export async function waitForWindow(page, timeout = 15000, loaded = true) {
  await page.waitForFunction(
    (names, loaded) => names.every((n) => document.getElementById(n)) &&
      document.getElementById('Label7').textContent.trim() !== '' &&
      document.activeElement?.id === 'EATK' &&
      (!loaded || !document.querySelector('[aria-busy="true"]')),
    { timeout, polling: 20 }, controls.map((c) => c.name), loaded);
}

// A new tab showing the page, ready for input.
export async function openWindow(browser, origin) {
  const page = await browser.newPage();
  await page.goto(`${origin}/Project1.html`);
  await waitForWindow(page);
  return page;
}
