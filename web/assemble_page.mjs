// Writes the page as one file: its style and script, the main window as the
// model describes it after start-up and the pictures it shows then go into
// index.html, so that the page shows the window as soon as it is parsed,
// while the module is still loading, with nothing else to fetch first.
// The window's scale rule comes as a tiny module of its own, in base64.
//   node assemble_page.mjs page-folder window-description.json window-scale.wasm site/index.html
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageFolder, descriptionFile, scaleModuleFile, output] = process.argv.slice(2);
const read = (name) => readFileSync(join(pageFolder, name), 'utf8');

// Nothing inside an inline element may close it early.
function inline(text, what) {
  if (/<\/(script|style)/i.test(text)) throw new Error(`${what} closes its element`);
  return text;
}

function replaceOnce(html, placeholder, replacement) {
  const parts = html.split(placeholder);
  if (parts.length !== 2) throw new Error(`index.html must hold ${placeholder} once`);
  return parts[0] + replacement + parts[1];
}

// "</" is written "<\/" in the JSON, which means the same.
const json = (value) => JSON.stringify(value).replaceAll('</', '<\\/');

// A picture's rows, each as runs of equal pixels [count, pixel, count, pixel,
// ...], or 0 for a row the same as the one above: small enough for the page,
// and unpacked there at once.
function packed({ width, height, pixels }) {
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const row = pixels.slice(y * width, (y + 1) * width);
    if (y > 0 && row.every((pixel, x) => pixel === pixels[(y - 1) * width + x])) {
      rows.push(0);
      continue;
    }
    const runs = [];
    for (let x = 0; x < width;) {
      let end = x + 1;
      while (end < width && row[end] === row[x]) ++end;
      runs.push(end - x, row[x]);
      x = end;
    }
    rows.push(runs);
  }
  return { width, height, rows };
}

const { pictures, guidePictures, ...description } = JSON.parse(readFileSync(descriptionFile, 'utf8'));
const startPictures = Object.fromEntries(Object.entries(pictures).map(([name, picture]) => [name, packed(picture)]));
let html = read('index.html');
html = replaceOnce(html, '<link rel="stylesheet" href="fringolab.css">',
                   `<style>\n${inline(read('fringolab.css'), 'fringolab.css')}</style>`);
html = replaceOnce(html, '<script src="fringolab.js" defer></script>\n', '');
html = replaceOnce(html, '{{needsScripts}}', description.texts.page.needsScripts);
html = replaceOnce(html, '</body>',
                   `<script type="application/json" id="window-description">${json(description)}</script>\n` +
                   `<script type="application/json" id="start-pictures">${json(startPictures)}</script>\n` +
                   `<script type="application/octet-stream" id="window-scale-module">` +
                   `${readFileSync(scaleModuleFile).toString('base64')}</script>\n` +
                   `<script>\n${inline(read('fringolab.js'), 'fringolab.js')}</script>\n</body>`);
writeFileSync(output, html);
