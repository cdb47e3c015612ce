// The native program's answer to a scene: fringolab-scene run with the same
// events, its pictures decoded and its state read back.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

const repository = resolve(import.meta.dirname, '..', '..');
export const sceneDriver = process.env.FRINGOLAB_SCENE ?? join(repository, 'build/release/tools/fringolab-scene');

// The driver writes 8-bit RGB pictures, every row unfiltered.
export function decodePng(bytes) {
  let width = 0;
  let height = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error('not an 8-bit RGB picture');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = y * (width * 3 + 1);
    if (raw[row] !== 0) throw new Error('filtered rows are not expected');
    raw.copy(rgb, y * width * 3, row + 1, row + 1 + width * 3);
  }
  return { width, height, rgb };
}

// Runs the scene and returns { pictures: {name: picture}, clipboard, state: {key: value}, files, texts,
// readingsCsv, profileCsv }.
// `texts` holds the chart, the profile and the readings window (chart.txt,
// profile.txt, readings.txt) when the scene wrote them, and `readingsCsv` and
// `profileCsv` the bytes of the CSV files (readings.csv, profile.csv), or null.
// `files` names files that the scene saves, relative to its scratch folder;
// their bytes come back under the same names.
export function nativeScene(events, { files = [], environment = {} } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'fringolab-web-'));
  try {
    const out = join(folder, 'out');
    const scene = events.map((event) => event.replaceAll('{scratch}', folder));
    execFileSync(sceneDriver, ['--out', out, ...scene], { env: { ...process.env, ...environment }, stdio: 'pipe' });
    const pictures = {};
    let clipboard = null;
    for (const name of readdirSync(out)) {
      if (!name.endsWith('.png')) continue;
      const picture = decodePng(readFileSync(join(out, name)));
      if (name === 'clipboard.png') clipboard = picture;
      else pictures[name.slice(0, -4)] = picture;
    }
    const state = {};
    for (const line of readFileSync(join(out, 'state.txt'), 'utf8').split('\n')) {
      const equals = line.indexOf('=');
      if (equals > 0) state[line.slice(0, equals)] = line.slice(equals + 1);
    }
    const saved = {};
    for (const name of files) saved[name] = readFileSync(join(folder, name));
    const texts = {};
    for (const name of ['chart.txt', 'profile.txt', 'readings.txt'])
      if (existsSync(join(out, name))) texts[name] = readFileSync(join(out, name), 'utf8');
    const bytesOf = (name) => (existsSync(join(out, name)) ? readFileSync(join(out, name)) : null);
    return {
      pictures, clipboard, state, files: saved, texts,
      readingsCsv: bytesOf('readings.csv'), profileCsv: bytesOf('profile.csv'),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
