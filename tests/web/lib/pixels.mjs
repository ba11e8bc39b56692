// Pictures of the page as pixels: a screenshot decoded by the browser itself,
// a printed PDF drawn by poppler's pdftoppm at 96 pixels per inch (one
// pixel for each of the page's), and the few measures the tests take of them.
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

// { width, height, at(x, y) -> [r, g, b] } of a part of the page's screen.
export async function screenPixels(page, clip) {
  const png = await page.screenshot({ clip, encoding: 'base64' });
  const decoder = await page.browser().newPage();
  const rgba = await decoder.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { width: image.width, height: image.height, data: [...context.getImageData(0, 0, image.width, image.height).data] };
  }, png);
  await decoder.close();
  return { width: rgba.width, height: rgba.height, at: (x, y) => rgba.data.slice((y * rgba.width + x) * 4, (y * rgba.width + x) * 4 + 3) };
}

// The printed pages of the page, each as { width, height, at(x, y) }.
export async function printedPages(page, options = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'printed-'));
  try {
    await writeFile(join(folder, 'page.pdf'), await page.pdf({ printBackground: false, ...options }));
    await promisify(execFile)('pdftoppm', ['-r', '96', join(folder, 'page.pdf'), join(folder, 'page')]);
    const names = (await readdir(folder)).filter((n) => n.endsWith('.ppm')).sort();
    return Promise.all(names.map(async (n) => portablePixmap(await readFile(join(folder, n)))));
  } finally {
    await rm(folder, { recursive: true });
  }
}

// A binary PPM (P6, 8 bits).
function portablePixmap(bytes) {
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error('not an 8-bit binary PPM');
  const width = Number(header[1]), height = Number(header[2]), start = header[0].length;
  return { width, height, at: (x, y) => [...bytes.subarray(start + (y * width + x) * 3, start + (y * width + x) * 3 + 3)] };
}

const differs = (a, b) => a.some((v, i) => Math.abs(v - b[i]) > 48);
const dark = (c) => c[0] + c[1] + c[2] < 3 * 128;

// The pixels within a rectangle (page pixels, rounded inwards) that
// `test(colour)` holds for.
export function count(picture, rect, test) {
  let n = 0;
  for (let y = Math.ceil(rect.top); y < Math.floor(rect.bottom); ++y) {
    for (let x = Math.ceil(rect.left); x < Math.floor(rect.right); ++x) if (test(picture.at(x, y))) ++n;
  }
  return n;
}

export const darkPixels = (picture, rect) => count(picture, rect, dark);
export const pixelsUnlike = (picture, rect, colour) => count(picture, rect, (c) => differs(c, colour));

// The pixels at which two pictures of the same rectangle differ.
export function changedPixels(a, b, rect) {
  let n = 0;
  for (let y = Math.ceil(rect.top); y < Math.floor(rect.bottom); ++y) {
    for (let x = Math.ceil(rect.left); x < Math.floor(rect.right); ++x) if (differs(a.at(x, y), b.at(x, y))) ++n;
  }
  return n;
}
