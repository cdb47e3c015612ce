// Writes the physics guide beside the page: its pages and diagrams, and the
// pictures of the experiments that the program draws for it, as PNG files
// that the pages name in place of "picture:NAME". Each language's pages,
// translated-folder/LANG, go in site/guide/LANG.
//   node assemble_guide.mjs guide-folder translated-folder window-description.json site/guide
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const [guideFolder, translatedFolder, descriptionFile, output] = process.argv.slice(2);

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, body) {
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

// An 8-bit RGB picture; each pixel comes red, green, blue and alpha from the
// lowest byte up.
function png({ width, height, pixels }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (1 + 3 * width));
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const pixel = pixels[y * width + x];
      rows.set([pixel & 0xff, (pixel >>> 8) & 0xff, (pixel >>> 16) & 0xff], y * (1 + 3 * width) + 1 + 3 * x);
    }
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows, { level: 9 })),
                        chunk('IEND', Buffer.alloc(0))]);
}

mkdirSync(output, { recursive: true });
const { guidePictures } = JSON.parse(readFileSync(descriptionFile, 'utf8'));
for (const [name, picture] of Object.entries(guidePictures)) writeFileSync(join(output, `${name}.png`), png(picture));
// The pages and diagrams of `folder` into `site`, whose pictures are in
// `pictures` from there.
function copyGuide(folder, site, pictures) {
  mkdirSync(site, { recursive: true });
  for (const file of readdirSync(folder)) {
    if (file.endsWith('.html')) {
      const page = readFileSync(join(folder, file), 'utf8').replace(/"picture:([a-z-]+)"/g, `"${pictures}$1.png"`);
      writeFileSync(join(site, file), page);
    } else if (file.endsWith('.svg')) {
      copyFileSync(join(folder, file), join(site, file));
    }
  }
}

copyGuide(guideFolder, output, '');
if (existsSync(translatedFolder)) {
  for (const language of readdirSync(translatedFolder)) copyGuide(join(translatedFolder, language), join(output, language), '../');
}
