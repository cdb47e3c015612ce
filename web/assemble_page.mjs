// Writes the page as one file: its style and script, and the main window as
// the model describes it after start-up, go into index.html, so that the page
// builds and lays out the window as soon as it is parsed, while the module is
// still loading, with nothing else to fetch first.
//   node assemble_page.mjs page-folder window-description.json site/index.html
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageFolder, descriptionFile, output] = process.argv.slice(2);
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
const description = JSON.stringify(JSON.parse(readFileSync(descriptionFile, 'utf8'))).replaceAll('</', '<\\/');
let html = read('index.html');
html = replaceOnce(html, '<link rel="stylesheet" href="fringolab.css">',
                   `<style>\n${inline(read('fringolab.css'), 'fringolab.css')}</style>`);
html = replaceOnce(html, '<script src="fringolab.js" defer></script>\n', '');
html = replaceOnce(html, '</body>',
                   `<script type="application/json" id="window-description">${description}</script>\n` +
                   `<script>\n${inline(read('fringolab.js'), 'fringolab.js')}</script>\n</body>`);
writeFileSync(output, html);
