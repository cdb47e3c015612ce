// A generated session (tests/random_sessions/session_generator.mjs) played in
// the page with real pointer, key and menu input, one gesture for each step,
// and then held against the native driver's output for the step's events:
// pictures, the state of every control and every file saved.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { assertSameAsNative } from './native_comparison.mjs';
import { decodePng } from './native_scene.mjs';
import { assertSamePicture, clickControl, clickTab, openMenuItem, pixelOf, pngInPage } from './page_session.mjs';

const selectorOf = (control) => `[data-control="${control}"]`;

// Lets what the page started asynchronously (a cancelled dialog) run out.
const settle = (page) => page.evaluate(() => new Promise((done) => setTimeout(done)));

async function pointAt(page, picture, x, y) {
  if (picture !== 'form') return pixelOf(page, picture, x, y);
  const client = await (await page.$('#client')).boundingBox();
  return { x: client.x + x + 0.5, y: client.y + y + 0.5 };
}

// Off the window, where a menu left the pointer over a picture.
async function parkPointer(page) {
  const { width, height } = page.viewport();
  await page.mouse.move(width - 1, height - 1);
}

async function pressKey(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// Each gesture as the user makes it. `folder` holds the files the session
// opens, taken from what the page saved.
const gestures = {
  tab: (page, { page: index }) => clickTab(page, index),
  click: (page, { control }) => clickControl(page, control),
  async menu(page, { menu, item }) {
    await openMenuItem(page, menu, item);
    await parkPointer(page);
  },
  tick: (page, { count }) => page.evaluate((ticks) => window.testClock.tick(ticks), count),
  // The driver's reports of the other windows, which the tool windows' own
  // tests compare.
  report: () => {},

  async key(page, { control, key, modifier, position }) {
    await page.focus(selectorOf(control));
    await pressKey(page, key, modifier);
    const reached = await page.evaluate((name) => window.fringolab.state()[name].position, control);
    assert.equal(reached, position, `${modifier ? modifier + '+' : ''}${key} took ${control} to ${reached}`);
  },

  async select(page, { control, item }) {
    await page.focus(selectorOf(control));
    await page.select(selectorOf(control), item);
  },

  focus: (page, { control }) => page.focus(selectorOf(control)),

  // Typed at the end of the text, as the driver adds it.
  async type(page, { text }) {
    await pressKey(page, 'End', 'Control');
    for (const [index, line] of text.split('\\n').entries()) {
      if (index > 0) await page.keyboard.press('Enter');
      await page.keyboard.type(line);
    }
  },

  async move(page, { picture, x, y }) {
    const at = await pointAt(page, picture, x, y);
    await page.mouse.move(at.x, at.y);
  },

  async tap(page, { picture, x, y }) {
    await gestures.move(page, { picture, x, y });
    await page.mouse.down();
    await page.mouse.up();
  },

  async drag(page, { picture, x, y, toX, toY }) {
    await gestures.move(page, { picture, x, y });
    await page.mouse.down();
    await gestures.move(page, { picture, x: toX, y: toY });
    await page.mouse.up();
  },

  // The clipboard is emptied first, so that the copy is known to have
  // arrived once it holds a picture.
  async copy(page, { picture, x, y }) {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await gestures.move(page, { picture, x, y });
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'right' });
    await page.click('#popup [data-control="Copy1"]');
    await page.waitForFunction(async () => (await navigator.clipboard.read())[0]?.types.includes('image/png'));
    await parkPointer(page);
  },

  // The size is chosen in the page's own dialog, then the browser's save
  // dialog answers with the file's name; or the first is cancelled.
  async savePicture(page, { file, factor }) {
    await openMenuItem(page, 'File1', 'SavePicture1');
    await page.waitForSelector('#choice[open]');
    if (!file) {
      await page.click('#choice button[value="cancel"]');
      await settle(page);
    } else {
      const before = await page.evaluate((name) => {
        window.saveAnswer = name;
        return window.savedFiles.length;
      }, file);
      await page.select('#choice-list', String(factor - 1));
      await page.click('#choice button[value="chosen"]');
      await page.waitForFunction((count) => window.savedFiles.length > count, {}, before);
    }
    await parkPointer(page);
  },

  // The save dialog answers with the file's name, or is cancelled.
  async save(page, { file }) {
    const before = await page.evaluate((name) => {
      window.saveAnswer = name;
      return window.savedFiles.length;
    }, file);
    await clickControl(page, 'Savebt');
    if (file) await page.waitForFunction((count) => window.savedFiles.length > count, {}, before);
    else await settle(page);
  },

  // The file chooser takes the file as the page saved it, or is cancelled;
  // the comment it holds shows in a message, which the user closes.
  async open(page, { file }, folder) {
    const [chooser] = await Promise.all([page.waitForFileChooser(), openMenuItem(page, 'File1', 'OpenExperiment1')]);
    if (!file) {
      await chooser.cancel();
      await settle(page);
      return;
    }
    const bytes = await page.evaluate((name) => window.savedFiles.find((saved) => saved.name === name).bytes, file);
    writeFileSync(join(folder, file), Buffer.from(bytes));
    // Every event the page acts on leaves a new state behind.
    await page.evaluate(() => { window.stateBeforeOpening = window.fringolab.state(); });
    await chooser.accept([join(folder, file)]);
    await page.waitForFunction(() => window.fringolab.state() !== window.stateBeforeOpening);
    if (await page.$eval('#message', (dialog) => dialog.open)) await page.click('#message-ok');
    await parkPointer(page);
  },
};

export async function playSessionInPage(page, session) {
  const folder = mkdtempSync(join(tmpdir(), 'fringolab-session-'));
  try {
    for (const [index, { gesture }] of session.steps.entries()) {
      try {
        await gestures[gesture.kind](page, gesture, folder);
      } catch (error) {
        error.message = `step ${index + 1} (${JSON.stringify(gesture)}): ${error.message}`;
        throw error;
      }
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The page after the session against the native driver after its events,
// with the driver in `environment`; the picture last copied and the files the
// page saved against the driver's: pictures by their pixels, as the browser
// compresses them its own way, experiment files byte for byte.
export async function assertSessionSameAsNative(page, session, environment) {
  const native = await assertSameAsNative(page, session.events, { files: session.savedFiles, environment });
  if (session.steps.some((step) => step.gesture.kind === 'copy')) {
    const copied = await pngInPage(page, `navigator.clipboard.read().then(([item]) => item.getType('image/png'))`);
    assertSamePicture('clipboard', copied, native.clipboard);
  }
  for (const name of session.savedFiles) {
    const savedBy = `window.savedFiles.find((file) => file.name === ${JSON.stringify(name)})`;
    assert.ok(await page.evaluate(`Boolean(${savedBy})`), `${name}: not saved by the page`);
    if (name.endsWith('.png')) {
      const picture = await pngInPage(page, `new Blob([new Uint8Array(${savedBy}.bytes)])`);
      assertSamePicture(name, picture, decodePng(native.files[name]));
    } else {
      const bytes = Buffer.from(await page.evaluate(`${savedBy}.bytes`));
      assert.deepEqual(bytes, native.files[name], `${name}: differs from the native driver's`);
    }
  }
}
