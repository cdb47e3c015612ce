// Makes the served site installable and offline: writes its web app
// manifest, with the program's name and summary and its icons, and its
// service worker, with every file the site holds and a version drawn from
// their contents.
//   node assemble_offline.mjs window-description.json icons-folder site
import { copyFileSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { join, relative } from 'node:path';

const [descriptionFile, iconsFolder, site] = process.argv.slice(2);
const { appearance, texts } = JSON.parse(readFileSync(descriptionFile, 'utf8'));

mkdirSync(join(site, 'icons'), { recursive: true });
const icons = [192, 512].map((size) => {
  copyFileSync(join(iconsFolder, `${size}x${size}.png`), join(site, 'icons', `${size}x${size}.png`));
  return { src: `icons/${size}x${size}.png`, sizes: `${size}x${size}`, type: 'image/png' };
});
writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify({
  name: appearance.caption,
  short_name: appearance.caption,
  description: texts.page.summary,
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#808080',
  theme_color: appearance.colour,
  icons,
}, null, 2) + '\n');

// Every file that the served page may ask for; the script that brings the
// module to a page opened from a folder is never asked for there.
function filesIn(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesIn(path) : [path];
  });
}
const kept = filesIn(site).map((path) => relative(site, path))
  .filter((file) => file !== 'service-worker.js' && file !== 'fringolab-core-wasm.js').sort();
const hash = createHash('sha256');
for (const file of kept) hash.update(file).update(readFileSync(join(site, file)));
const worker = readFileSync(join(import.meta.dirname, 'page', 'service-worker.js'), 'utf8')
  .replace('{{version}}', hash.digest('hex').slice(0, 16))
  .replace('{{files}}', JSON.stringify(kept));
writeFileSync(join(site, 'service-worker.js'), worker);
