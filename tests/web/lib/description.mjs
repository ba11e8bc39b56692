// The window's description as the build exports it from form/ and calc/.
import { readFileSync } from 'node:fs';

const path = process.env.WINDOW_DESCRIPTION;
if (!path) throw new Error('WINDOW_DESCRIPTION names the exported description (window_description.json)');

export const description = JSON.parse(readFileSync(path, 'utf8'));
export const controls = description.controls;
export const edits = controls.filter((c) => c.kind === 'edit');
export const control = (name) => controls.find((c) => c.name === name);

// A control's caption as it is shown: a heading's lines, a caption without
// its accelerator mark.
export function shownLines(c) {
  return description.headings[c.name] ?? [c.caption.replace('&', '')];
}

// The built page's folder.
export const siteFolder = process.env.WEB_SITE;
if (!siteFolder) throw new Error('WEB_SITE names the built page\'s folder');
