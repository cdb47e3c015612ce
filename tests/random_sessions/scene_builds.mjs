// The scene driver as each build makes it: native, ARM64 under qemu-user and
// WebAssembly under node. Each plays a scene in a scratch folder of its own;
// what it writes is then compared with the native driver's output, every
// picture by its pixels (the builds may compress them differently) and every
// other file byte for byte.
import { execFile } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { decodePng } from '../web/native_scene.mjs';
import { assertSamePicture } from '../web/page_session.mjs';

const repository = resolve(import.meta.dirname, '..', '..');

// The ARM64 driver is linked statically, so qemu-user runs it without a
// target root; the WebAssembly one reaches the real filesystem through node.
export const driverBuilds = {
  native: {
    program: join(repository, 'build/release/tools/fringolab-scene'),
    command: (program) => [program],
  },
  arm64: {
    program: join(repository, 'build/aarch64/tools/fringolab-scene'),
    command: (program) => ['qemu-aarch64', program],
  },
  wasm: {
    program: join(repository, 'build/wasm/tools/fringolab-scene.js'),
    command: (program) => [process.execPath, '--no-experimental-fetch', program],
  },
};

// Comments hold characters beyond ASCII: every build saves them in UTF-8, as
// the WebAssembly C library always does.
export const driverEnvironment = { LC_ALL: 'C.UTF-8' };

const run = promisify(execFile);

// Plays the events with {scratch} standing for `folder`, writing the driver's
// output to folder/out. Gives the exit status and what the driver reported.
export async function playScene(build, events, folder) {
  const [program, ...first] = driverBuilds[build].command(driverBuilds[build].program);
  const scene = events.map((event) => event.replaceAll('{scratch}', folder));
  try {
    const { stderr } = await run(program, [...first, '--out', join(folder, 'out'), ...scene], {
      env: { ...process.env, ...driverEnvironment },
      maxBuffer: 1 << 24,
    });
    return { status: 0, stderr };
  } catch (error) {
    if (typeof error.code !== 'number') throw error;
    return { status: error.code, stderr: error.stderr };
  }
}

// Every file the scene wrote: its output folder's and the saved ones.
export function sceneFiles(folder, savedFiles) {
  const files = new Map();
  const out = join(folder, 'out');
  for (const name of readdirSync(out).sort()) files.set(name, readFileSync(join(out, name)));
  for (const name of savedFiles) {
    const path = join(folder, name);
    files.set(`saved ${name}`, existsSync(path) ? readFileSync(path) : null);
  }
  return files;
}

// The first byte where two files part, and the line it lies on.
function firstDifferentByte(name, bytes, reference) {
  let at = 0;
  while (at < bytes.length && at < reference.length && bytes[at] === reference[at]) ++at;
  const lineStart = reference.lastIndexOf(10, at - 1) + 1;
  const lineOf = (text) => {
    const end = text.indexOf(10, lineStart);
    return JSON.stringify(text.subarray(lineStart, end < 0 ? text.length : end).toString('utf8'));
  };
  return `${name}: differs from byte ${at} on, in the line ${lineOf(bytes)} (native ${lineOf(reference)})`;
}

// The first difference of a build's files from the native driver's, or null.
export function firstDifference(files, reference) {
  const names = [...new Set([...reference.keys(), ...files.keys()])].sort();
  for (const name of names) {
    const bytes = files.get(name);
    const expected = reference.get(name);
    if (!bytes || !expected) {
      if (bytes !== expected) return `${name}: ${bytes ? 'written' : 'missing'}, but ${expected ? 'written' : 'missing'} by the native driver`;
      continue;
    }
    if (name.endsWith('.png')) {
      try {
        assertSamePicture(name, decodePng(bytes), decodePng(expected));
      } catch (error) {
        return error.message;
      }
    } else if (!bytes.equals(expected)) {
      return firstDifferentByte(name, bytes, expected);
    }
  }
  return null;
}

// The facts of the native driver's state.txt that disagree with what the
// generator expects.
export function unexpectedState(files, expected) {
  const state = Object.fromEntries(files.get('state.txt').toString('utf8').split('\n').filter(Boolean)
    .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]));
  return Object.entries(expected).filter(([key, value]) => state[key] !== value)
    .map(([key, value]) => `${key} is ${state[key]}, the generator expected ${value}`);
}
