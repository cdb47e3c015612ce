// The web page against the native program: the same user events, done with
// real pointer and keyboard input in Chromium, must leave the same pictures,
// control states, clipboard picture and saved file as fringolab-scene.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng, nativeScene } from './native_scene.mjs';
import { assertSameAsNative } from './native_comparison.mjs';
import {
  assertSamePicture, browser, clickControl, clickTab, keepDownloads, openMenuItem, openPage, pixelOf, pngInPage,
  sharePageSession, site, startServer, takeDownload, url,
} from './page_session.mjs';

sharePageSession();

describe('the page matches the native program', () => {
  test('at start-up', async () => {
    const page = await openPage(browser, url);
    await assertSameAsNative(page, []);
    await page.close();
  });

  // Each step: what the user does in the page, and the same as driver events.
  const scenes = [
    {
      name: 'wedge of material Y in white light',
      steps: [
        [(page) => page.select('[data-control="objectcb"]', 'Material Y'), 'select objectcb 2'],
        [(page) => clickControl(page, 'wcb'), 'click wcb'],
      ],
    },
    {
      name: 'cone lens, curvature by keyboard, black and white',
      steps: [
        [(page) => clickTab(page, 1), 'tab 1'],
        [(page) => page.select('[data-control="curvecb"]', 'Cone'), 'select curvecb 2'],
        [async (page) => {
          await page.focus('[data-control="radiussb"]');
          for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
          await page.keyboard.press('PageDown');
        }, ['scroll radiussb 41', 'scroll radiussb 42', 'scroll radiussb 43', 'scroll radiussb 63']],
        [(page) => clickControl(page, 'bwcb'), 'click bwcb'],
      ],
    },
    {
      name: 'circle lens in white light, then back to one wavelength',
      steps: [
        [(page) => clickTab(page, 1), 'tab 1'],
        [(page) => page.select('[data-control="curvecb"]', 'Circle'), 'select curvecb 1'],
        [(page) => clickControl(page, 'wcb'), 'click wcb'],
        [(page) => clickControl(page, 'wcb'), 'click wcb'],
      ],
    },
    {
      name: 'soap film, transmitted, with its cross-section, after ticks',
      steps: [
        [(page) => clickTab(page, 2), 'tab 2'],
        [(page) => clickControl(page, 'refractrb'), 'click refractrb'],
        [(page) => clickControl(page, 'Crosscb'), 'click Crosscb'],
        [(page) => page.evaluate(() => window.testClock.tick(40)), 'tick 40'],
      ],
    },
    {
      name: 'soap film dipped again and paused',
      steps: [
        [(page) => page.evaluate(() => window.testClock.tick(120)), 'tick 120'],
        [(page) => clickTab(page, 2), 'tab 2'],
        [(page) => clickControl(page, 'dipbt'), 'click dipbt'],
        [(page) => page.evaluate(() => window.testClock.tick(7)), 'tick 7'],
        [(page) => clickControl(page, 'Stopbt'), 'click Stopbt'],
        [(page) => page.evaluate(() => window.testClock.tick(5)), 'tick 5'],
      ],
    },
  ];

  for (const scene of scenes) {
    test(scene.name, async () => {
      const page = await openPage(browser, url);
      for (const [act] of scene.steps) await act(page);
      await assertSameAsNative(page, scene.steps.flatMap(([, events]) => events));
      await page.close();
    });
  }

  test('after dragging the wavelength slider', async () => {
    const page = await openPage(browser, url);
    const bar = await (await page.$('[data-control="wlsb"]')).boundingBox();
    const y = bar.y + bar.height / 2;
    const start = bar.x + bar.width * 150 / 1536;
    await page.mouse.move(start, y);
    await page.mouse.down();
    const positions = [await page.evaluate(() => window.fringolab.state().wlsb.position)];
    for (let step = 1; step <= 8; ++step) {
      await page.mouse.move(start + step * bar.width / 12, y);
      positions.push(await page.evaluate(() => window.fringolab.state().wlsb.position));
    }
    await page.mouse.up();
    // Every move reached the model as it happened.
    assert.equal(new Set(positions).size, positions.length, `positions ${positions}`);
    // The pens that one render leaves are the next one's: every step counts.
    await assertSameAsNative(page, positions.map((position) => `scroll wlsb ${position}`));
    await page.close();
  });

  test('with the ruler drawn by the mouse on a window scaled twice', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1300, height: 1300 });
    assert.match(await page.$eval('#window', (element) => element.style.transform), /scale\(2\)/);
    await clickControl(page, 'measurecb');
    const events = ['click measurecb'];
    for (const [x, y] of [[40, 60], [41, 60]]) {
      const at = await pixelOf(page, 'basecolorim', x, y);
      await page.mouse.move(at.x, at.y);
      events.push(`move basecolorim ${x} ${y}`);
    }
    await page.mouse.down();
    await page.mouse.up();
    events.push('release basecolorim 41 60');
    const end = await pixelOf(page, 'basecolorim', 300, 70);
    await page.mouse.move(end.x, end.y);
    events.push('move basecolorim 300 70');
    await assertSameAsNative(page, events);
    await page.close();
  });

  // A finger or a pen, unlike a mouse, arrives where it comes down without
  // moving there first. Each pointer taps the anchor, then presses, drags and
  // lifts, and must leave the ruler that the desktop program draws.
  const pointers = {
    mouse: {
      tap: async (page, at) => { await page.mouse.move(at.x, at.y); await page.mouse.down(); await page.mouse.up(); },
      press: (page, at) => page.mouse.move(at.x, at.y).then(() => page.mouse.down()),
      drag: (page, at) => page.mouse.move(at.x, at.y),
      lift: (page) => page.mouse.up(),
    },
    touch: {
      tap: async (page, at) => { await page.touchscreen.touchStart(at.x, at.y); await page.touchscreen.touchEnd(); },
      press: (page, at) => page.touchscreen.touchStart(at.x, at.y),
      drag: (page, at) => page.touchscreen.touchMove(at.x, at.y),
      lift: (page) => page.touchscreen.touchEnd(),
    },
    pen: (() => {
      let last = null;
      const send = async (page, type, at, buttons) => {
        last = at;
        const session = await page.createCDPSession();
        await session.send('Input.dispatchMouseEvent', {
          type, x: at.x, y: at.y, button: type === 'mouseMoved' ? 'none' : 'left', buttons, clickCount: 1, pointerType: 'pen',
        });
        await session.detach();
      };
      const pen = {
        press: (page, at) => send(page, 'mousePressed', at, 1),
        drag: (page, at) => send(page, 'mouseMoved', at, 1),
        lift: (page) => send(page, 'mouseReleased', last, 0),
        tap: async (page, at) => { await pen.press(page, at); await pen.lift(page); },
      };
      return pen;
    })(),
  };

  for (const [kind, pointer] of Object.entries(pointers)) {
    test(`with the ruler drawn by ${kind} on the cross-section`, async () => {
      const page = await openPage(browser, url);
      await clickControl(page, 'measurecb');
      await pointer.tap(page, await pixelOf(page, 'csim', 100, 50));
      await pointer.press(page, await pixelOf(page, 'csim', 180, 60));
      await pointer.drag(page, await pixelOf(page, 'csim', 250, 80));
      await pointer.lift(page);
      await assertSameAsNative(page, [
        'click measurecb', 'move csim 100 50', 'release csim 100 50',
        'move csim 180 60', 'move csim 250 80', 'release csim 250 80',
      ]);
      await page.close();
    });
  }

  test('after the pointer leaves the pictures for the window', async () => {
    const page = await openPage(browser, url);
    await clickControl(page, 'measurecb');
    const on = await pixelOf(page, 'csim', 100, 50);
    await page.mouse.move(on.x, on.y);
    await page.mouse.down();
    await page.mouse.up();
    const client = await (await page.$('#client')).boundingBox();
    await page.mouse.move(client.x + 3, client.y + 340);
    await assertSameAsNative(page, ['click measurecb', 'move csim 100 50', 'release csim 100 50', 'move form 3 340']);
    await page.close();
  });
});

describe('copying a picture', () => {
  test('puts the native picture on the clipboard as a PNG', async () => {
    const page = await openPage(browser, url);
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await clickTab(page, 1);
    const at = await pixelOf(page, 'basecolorim', 200, 40);
    await page.mouse.move(at.x, at.y);
    await page.mouse.click(at.x, at.y, { button: 'right' });
    await page.click('#popup [data-control="Copy1"]');
    // The browser may show the new item before its picture is on it.
    await page.waitForFunction(async () => (await navigator.clipboard.read())[0]?.types.includes('image/png'));
    const types = await page.evaluate(async () => (await navigator.clipboard.read())[0].types);
    const copied = await pngInPage(page, `navigator.clipboard.read().then(([item]) => item.getType('image/png'))`);
    assert.deepEqual(types, ['image/png']);
    const native = await assertSameAsNative(page, ['tab 1', 'move basecolorim 200 40', 'release basecolorim 200 40', 'click Copy1']);
    assertSamePicture('clipboard', copied, native.clipboard);
    await page.close();
  });
});

describe('a challenge for the class', () => {
  // The page asks for the challenge's texts with the browser's own prompt;
  // each answer given here is typed into the next one.
  async function typeIntoPrompts(page, answers) {
    const prompts = [];
    page.on('dialog', async (dialog) => {
      prompts.push(dialog.message());
      await dialog.accept(answers.shift());
    });
    return prompts;
  }

  async function takeMessage(page) {
    await page.waitForSelector('#message[open]');
    const text = await page.$eval('#message-text', (element) => element.textContent);
    await page.click('#message-ok');
    return text;
  }

  test('joined by its code, answered and ended as the native program plays it', async () => {
    const page = await openPage(browser, url);
    const answers = ['W-0042', '512,5'];
    const prompts = await typeIntoPrompts(page, answers);

    await openMenuItem(page, 'Challenge1', 'JoinChallenge1');
    assert.match(await takeMessage(page), /^Challenge W-0042: find the wavelength/);
    const joined = ['click JoinChallenge1', 'challenge W-0042'];
    await assertSameAsNative(page, joined);
    assert.equal(await page.$eval('[data-control="wlsb"]', (slider) => slider.getAttribute('aria-valuetext')),
      'hidden for the challenge');

    await openMenuItem(page, 'Challenge1', 'Answer1');
    assert.match(await takeMessage(page), /your readings give none yet/);
    assert.deepEqual(prompts, [
      "The challenge's code, as the teacher gives it (such as W-4821):", 'Your wavelength \u03BB, in nm:',
    ]);

    await openMenuItem(page, 'Challenge1', 'EndChallenge1');
    await assertSameAsNative(page, [...joined, 'click Answer1', 'answer 512,5', 'click EndChallenge1']);
    await page.close();
  });
});

// A text's translation in a shipped catalogue, po/CODE.po, as the
// translators wrote it.
function translationOf(code, english) {
  const catalogue = readFileSync(new URL(`../../po/${code}.po`, import.meta.url), 'utf8');
  const quoted = JSON.stringify(english);
  const entry = `\nmsgid ${quoted}\n`;
  const start = catalogue.indexOf(entry);
  assert.notEqual(start, -1, `po/${code}.po has no ${quoted}`);
  return JSON.parse(catalogue.slice(start + entry.length).match(/^msgstr (".*")/)[1]);
}

describe('the window\'s language', () => {
  test('?lang=de gives German captions, accessible names, page texts and other windows', async () => {
    const german = (english) => translationOf('de', english);
    const page = await openPage(browser, url + '?lang=de');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    const shown = (name) => page.$eval(`[data-control="${name}"]`, (control) => control.textContent);
    assert.equal(await shown('File1'), german('&File').replace('&', ''));
    assert.equal(await page.$eval('[data-control="wcb"]', (box) => box.closest('label')?.textContent ?? box.getAttribute('aria-label')),
                 german('&White Light').replace('&', ''));
    assert.equal(await page.$eval('[data-control="curvecb"]', (list) => list.getAttribute('aria-label')),
                 german('Type of Lens'));
    assert.equal(await page.$eval('#choice button[value="cancel"]', (button) => button.textContent), german('Cancel'));

    await openMenuItem(page, 'View1', 'ColourChart1');
    await page.waitForSelector('#colour-chart[open]');
    assert.equal(await page.$eval('#colour-chart h2', (title) => title.textContent), german('Interference Colour Chart'));

    // Switched back, the open chart follows (moved off the menu bar, as its
    // title is dragged).
    await page.$eval('#colour-chart', (chart) => Object.assign(chart.style, { left: '0px', top: '600px', margin: '0' }));
    await openMenuItem(page, 'View1', 'Language1');
    await page.waitForSelector('#choice[open]');
    await page.select('#choice-list', '0');
    await page.click('#choice button[value="chosen"]');
    await page.waitForFunction(() => document.querySelector('#colour-chart h2').textContent === 'Interference Colour Chart');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await page.evaluate(() => localStorage.removeItem('fringolab-language'));
    await page.close();
  });

  test('shows its captions in German while the module is on its way', async () => {
    const page = await openPage(browser, url + '?lang=de-AT', { withoutModule: true });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.$eval('[data-control="File1"]', (menu) => menu.textContent),
                 translationOf('de', '&File').replace('&', ''));
    assert.equal(await page.$eval('[data-control="curvecb"]', (list) => list.options[1].text),
                 translationOf('de', 'Circle'));
    await page.close();
  });


  test('comes from ?lang=, switches in View > Language and is remembered', async () => {
    const page = await openPage(browser, url + '?lang=en-XA');
    const fileMenu = () => page.$eval('[data-control="File1"]', (menu) => menu.textContent);
    assert.equal(await fileMenu(), '[\u0191\u00EE\u013C\u00E9]');
    assert.match(await page.$eval('[data-control="wlsb"]', (slider) => slider.getAttribute('aria-label')), /^\[/);

    await openMenuItem(page, 'View1', 'Language1');
    await page.waitForSelector('#choice[open]');
    await page.select('#choice-list', '0');
    await page.click('#choice button[value="chosen"]');
    await page.waitForFunction(() => document.querySelector('[data-control="File1"]').textContent === 'File');
    assert.equal(await page.evaluate(() => localStorage.getItem('fringolab-language')), 'en');
    await assertSameAsNative(page, ['click Language1', 'language English']);
    await page.evaluate(() => localStorage.removeItem('fringolab-language'));
    await page.close();
  });
});

describe('saving a picture', () => {
  test('asks for the size in the page, then saves the native PNG', async () => {
    const native = nativeScene([
      'tab 1', 'move csim 60 40', 'savepicture 2 {scratch}/rings-side.png', 'click SavePicture2',
      'tab 0', 'savefile {scratch}/wedge.png', 'click SavePicture1',
    ], { files: ['rings-side.png', 'wedge.png'] });

    const page = await openPage(browser, url);
    await clickTab(page, 1);
    const at = await pixelOf(page, 'csim', 60, 40);
    await page.mouse.move(at.x, at.y);
    await page.mouse.click(at.x, at.y, { button: 'right' });
    await page.click('#popup [data-control="SavePicture2"]');
    await page.waitForSelector('#choice[open]');
    const offered = await page.evaluate(() => ({
      title: document.getElementById('choice-title').textContent,
      sizes: [...document.querySelectorAll('#choice-list option')].map((option) => option.textContent),
    }));
    assert.equal(offered.title, 'Save Picture');
    assert.equal(offered.sizes.length, 4);
    assert.match(offered.sizes[1], /^PNG picture enlarged 2 times, \d+ × \d+ pixels \(\*\.png\)$/);
    await page.evaluate(() => { window.saveAnswer = 'rings-side.png'; });
    await page.select('#choice-list', '1');
    await page.click('#choice button[value="chosen"]');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    const saved = await page.evaluate(() => window.savedFiles[0]);
    assert.equal(saved.name, 'rings-side.png');
    // The browser's encoder compresses them: the same pixels, in less room
    // than the module's uncompressed rows.
    const pixelsOf = (bytes) => pngInPage(page, `new Blob([new Uint8Array(${JSON.stringify([...bytes])})])`);
    const large = decodePng(native.files['rings-side.png']);
    assertSamePicture('saved', await pixelsOf(saved.bytes), large);
    assert.ok(saved.bytes.length < large.rgb.length / 4, `${saved.bytes.length} bytes`);

    // Without the browser's save dialog: a download under the model's name,
    // of the picture last under the pointer, as Copy takes it.
    await page.evaluate(() => { delete window.showSaveFilePicker; });
    await keepDownloads(page);
    await clickTab(page, 0);
    await openMenuItem(page, 'File1', 'SavePicture1');
    await page.waitForSelector('#choice[open]');
    await page.click('#choice button[value="chosen"]');
    const download = await takeDownload(page);
    assert.equal(download.name, 'air-wedge-side-view.png');
    assertSamePicture('downloaded', await pixelsOf(download.bytes), decodePng(native.files['wedge.png']));

    // Cancelled, nothing is saved.
    await openMenuItem(page, 'File1', 'SavePicture1');
    await page.waitForSelector('#choice[open]');
    await page.click('#choice button[value="cancel"]');
    await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
    assert.deepEqual(await page.evaluate(() => window.downloads), []);
    await page.close();
  });
});

describe('saving the experiment', () => {
  async function fillSaveBox(page, comment) {
    await openMenuItem(page, 'File1', 'SaveExperiment1');
    await page.click('[data-control="Memo1"]');
    await page.keyboard.type(comment);
  }

  // The comment's quotes, backslash and line break pass through the model's
  // state to the page and back.
  test('offers the bytes the native program writes', async () => {
    const page = await openPage(browser, url);
    await clickTab(page, 1);
    const lines = ['Rings of the parabolic lens, seen in the "green" line of a mercury lamp (C:\\lamps), measured twice', 'again'];
    await fillSaveBox(page, lines.join('\n'));
    await page.evaluate(() => { window.saveAnswer = 'rings.txt'; });
    await clickControl(page, 'Savebt');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    const saved = await page.evaluate(() => window.savedFiles[0]);
    const native = await assertSameAsNative(page, [
      'tab 1', 'click SaveExperiment1', 'focus Memo1', `type Memo1 ${lines.join('\\n')}`,
      'savefile {scratch}/rings.txt', 'click Savebt',
    ], { files: ['rings.txt'] });
    assert.equal(saved.name, 'rings.txt');
    assert.deepEqual(Buffer.from(saved.bytes), native.files['rings.txt']);
    await page.close();
  });

  // The comments are short enough for one line: only their own bytes differ.
  test('writes the comment in UTF-8, with or without the browser\'s save dialog', async () => {
    const native = nativeScene([
      'click SaveExperiment1', 'focus Memo1', 'type Memo1 x', 'savefile {scratch}/e.txt', 'click Savebt',
    ], { files: ['e.txt'] });
    const expected = (comment) => Buffer.concat([Buffer.from(comment), native.files['e.txt'].subarray(1)]);

    const page = await openPage(browser, url);
    await fillSaveBox(page, 'Keil aus Glas, Dicke ändern');
    await clickControl(page, 'Savebt');
    await page.waitForFunction(() => window.savedFiles.length === 1);
    assert.deepEqual(Buffer.from(await page.evaluate(() => window.savedFiles[0].bytes)), expected('Keil aus Glas, Dicke ändern'));

    // Without it the file is a download under a name of the page's choosing.
    await page.evaluate(() => { delete window.showSaveFilePicker; });
    await keepDownloads(page);
    await fillSaveBox(page, 'Ölfilm');
    await clickControl(page, 'Savebt');
    const download = await takeDownload(page);
    assert.equal(download.name, 'experiment.txt');
    assert.deepEqual(download.bytes, expected('Ölfilm'));
    await page.close();
  });

  test('keeps the box open when the dialog is cancelled', async () => {
    const page = await openPage(browser, url);
    await fillSaveBox(page, 'not saved');
    await page.evaluate(() => { window.saveAnswer = null; });
    await clickControl(page, 'Savebt');
    await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
    assert.deepEqual(await page.evaluate(() => window.savedFiles), []);
    await assertSameAsNative(page, [
      'click SaveExperiment1', 'focus Memo1', 'type Memo1 not saved', 'canceldialog', 'click Savebt',
    ]);
    await page.close();
  });
});

describe('links to an experiment', () => {
  test('a link made by Copy Link opens what the saved file opens', async () => {
    const page = await openPage(browser, url);
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await clickTab(page, 1);
    await page.select('[data-control="curvecb"]', 'Cone');
    await openMenuItem(page, 'File1', 'CopyLink1');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes('#'));
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, url + '#Start%20Data%0D%0A1%202%2040%20600');
    await page.close();

    // The native program saves the same experiment to a file and opens it afresh.
    const folder = mkdtempSync(join(tmpdir(), 'fringolab-link-'));
    try {
      const file = join(folder, 'cone.exp');
      nativeScene(['tab 1', 'select curvecb 2', `savefile ${file}`, 'click SaveExperiment1', 'click Savebt']);
      const opened = await openPage(browser, link);
      await assertSameAsNative(opened, [`openfile ${file}`, 'click OpenExperiment1']);
      await opened.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a link that holds no experiment says why and changes nothing', async () => {
    const bad = [
      ['#lesson-3', 'It is not an experiment file: it has no line "Start Data"'],
      ['#Start%20Data%0D%0A1%200%2040%201537', 'The wavelength setting 1537 lies outside its range, 0 to 1536'],
      ['#Start%20Data%0D%0A0%20500%2', 'It is not an experiment: a "%" stands without two hexadecimal digits'],
    ];
    for (const [fragment, problem] of bad) {
      const page = await openPage(browser, url + fragment);
      assert.equal(await page.$eval('#message', (dialog) => dialog.open && dialog.textContent.includes('Cannot open the link:')),
                   true, fragment);
      assert.match(await page.$eval('#message-text', (text) => text.textContent), new RegExp(problem.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
      await page.click('#message-ok');
      await assertSameAsNative(page, []);
      await page.close();
    }
  });
});

describe('opening an experiment file', () => {
  test('restores what the native program restores from it and shows its comment', async () => {
    const saved = nativeScene([
      'tab 1', 'select curvecb 2', 'scroll wlsb 1300', 'click SaveExperiment1', 'focus Memo1',
      'type Memo1 Cone in red', 'savefile {scratch}/cone.txt', 'click Savebt',
    ], { files: ['cone.txt'] });
    const folder = mkdtempSync(join(tmpdir(), 'fringolab-web-'));
    try {
      const file = join(folder, 'cone.txt');
      writeFileSync(file, saved.files['cone.txt']);
      const page = await openPage(browser, url);
      const [chooser] = await Promise.all([page.waitForFileChooser(), openMenuItem(page, 'File1', 'OpenExperiment1')]);
      await chooser.accept([file]);
      await page.waitForFunction(() => document.getElementById('message').open);
      assert.match(await page.$eval('#message', (dialog) => dialog.textContent), /cone\.txt:\s+Cone in red/);
      await page.click('#message-ok');
      await assertSameAsNative(page, [`openfile ${file}`, 'click OpenExperiment1']);
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('the page as a program', () => {
  test('opens from a folder with the module embedded', async () => {
    const page = await openPage(browser, pathToFileURL(join(site, 'index.html')).href);
    await assertSameAsNative(page, []);
    await page.close();
  });

  // The browser compiles the module as it streams in only when the server
  // calls it WebAssembly; the page then compiles it once it is whole.
  test('starts from a server that does not call the module WebAssembly', async () => {
    const plain = await startServer({ '.wasm': 'application/octet-stream' });
    try {
      const page = await openPage(browser, plain.url);
      await assertSameAsNative(page, []);
      await page.close();
    } finally {
      plain.server.close();
    }
  });

  // Before the module has come, the page shows the window with the pictures
  // that the build drew with the program's own code: the native program's.
  test('shows the start-up window while the module loads, and takes no input', async () => {
    const page = await openPage(browser, url, { withoutModule: true });
    await clickTab(page, 1);
    await clickControl(page, 'bwcb');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    await page.keyboard.down('Alt');
    await page.keyboard.press('n');
    await page.keyboard.up('Alt');
    assert.equal(await page.evaluate(() => window.fringolab.ready), false);
    assert.equal(await page.$eval('[data-control="bwcb"] input', (box) => box.checked), false);
    assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
    await assertSameAsNative(page, []);
    await page.close();
  });

  // The module is asked for before the page's scripts run, and the scripts
  // take that answer rather than asking again.
  test('fetches the module once', async () => {
    const page = await browser.newPage();
    const modules = [];
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) modules.push(request.url());
    });
    await page.goto(url);
    await page.waitForFunction(() => window.fringolab?.ready);
    assert.deepEqual(modules, [url + 'fringolab-core.wasm']);
    await page.close();
  });

  // The window is built from a description the build wrote into the page:
  // it must be the model's own, as the model gives it once started.
  test('is built from the description that the model gives', async () => {
    const page = await openPage(browser, url);
    const { written, live } = await page.evaluate(() => {
      const model = new (Object.getPrototypeOf(window.fringolab.model()).constructor)();
      model.start();
      const live = { appearance: JSON.parse(model.appearance()), controls: JSON.parse(model.controls()),
                     state: JSON.parse(model.stateChanges()), texts: JSON.parse(model.texts()) };
      model.delete();
      return { written: JSON.parse(document.getElementById('window-description').textContent), live };
    });
    // The texts of the page and of the other windows in English, as the
    // model gives them; and what the page shows first in each other language.
    const { startTexts, ...window } = written;
    assert.deepEqual(window, live);
    assert.deepEqual(Object.keys(startTexts).sort(), ['de', 'es', 'fr', 'it', 'nl', 'pt']);
    for (const shown of Object.values(startTexts)) assert.deepEqual(Object.keys(shown), ['page', 'captions']);
    await page.close();
  });

  test('shows the about box and ends on Exit', async () => {
    const page = await openPage(browser, url);
    await openMenuItem(page, 'Help1', 'About1');
    assert.match(await page.$eval('#message', (dialog) => dialog.open && dialog.textContent), /thin-film interference/);
    await page.click('#message-ok');
    assert.deepEqual(await page.evaluate(() => window.testClock.running()), [100]);
    await clickControl(page, 'exitbt');
    assert.equal(await page.$eval('#ended', (element) => element.hidden), false);
    assert.equal(await page.$eval('#window', (element) => element.hidden), true);
    assert.deepEqual(await page.evaluate(() => window.testClock.running()), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('animates the soap film every 100 ms while the page is visible', async () => {
    const page = await openPage(browser, url, { doubles: false });
    const drain = async () => (await page.evaluate(() => window.fringolab.state())).Soaptr.tag;
    const before = await drain();
    await page.evaluate(() => new Promise((done) => setTimeout(done, 600)));
    const ticked = before - await drain();
    assert.ok(ticked >= 2 && ticked <= 7, `${ticked} ticks in 600 ms`);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const hiddenAt = await drain();
    await page.evaluate(() => new Promise((done) => setTimeout(done, 400)));
    assert.equal(await drain(), hiddenAt);
    await page.close();
  });

  test('is used by keyboard: every control in reach of Tab, mnemonics with Alt', async () => {
    const page = await openPage(browser, url);
    const reached = new Set();
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      const name = await page.evaluate(() => document.activeElement.closest('[data-control]')?.dataset.control);
      if (name) reached.add(name);
    }
    for (const name of ['File1', 'Help1', 'typenb', 'objectcb', 'thicknesssb', 'wcb', 'wlsb', 'measurecb', 'bwcb', 'exitbt', 'csim', 'basecolorim'])
      assert.ok(reached.has(name), `${name} not reached by Tab (reached ${[...reached]})`);

    await page.focus('[data-control="wcb"] input');
    await page.keyboard.press('Space');
    await page.keyboard.down('Alt');
    await page.keyboard.press('n');
    await page.keyboard.up('Alt');
    await assertSameAsNative(page, ['click wcb', 'tab 1']);
    await page.close();
  });

  test('steps a slider by a whole unit of its label with Ctrl or Shift and an arrow', async () => {
    const page = await openPage(browser, url);
    await page.focus('[data-control="wlsb"]');
    for (const [modifier, key] of [['Control', 'ArrowRight'], ['Control', 'ArrowRight'], ['Shift', 'ArrowLeft']]) {
      await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      await page.keyboard.up(modifier);
    }
    await assertSameAsNative(page, ['step wlsb +1', 'step wlsb +1', 'step wlsb -1']);
    await page.close();
  });

  test('names its pictures and sliders as the desktop does', async () => {
    const page = await openPage(browser, url);
    const state = await page.evaluate(() => window.fringolab.state());
    for (const name of ['csim', 'basecolorim', 'wlsb', 'thicknesssb', 'Memo1', 'exitbt']) {
      const label = await page.$eval(`[data-control="${name}"]`, (element) => element.getAttribute('aria-label'));
      assert.equal(label, state[name].accessibleName, name);
      assert.notEqual(label, name);
    }
    assert.match(state.basecolorim.accessibleName, /^Top view: air wedge/);
    await page.close();
  });

  test('carries out every kind of request the model makes', async () => {
    const page = await openPage(browser, url);
    const { kinds, handled } = await page.evaluate(() => ({
      kinds: [...window.fringolab.requestKinds()].sort(),
      handled: window.fringolab.carriesOut().sort(),
    }));
    assert.deepEqual(handled, kinds);
    await page.close();
  });

  test('served, can be installed, and opens after one visit with the server gone', async () => {
    // A server of its own, on an origin of its own; not in an incognito
    // context, where nothing can be installed.
    const own = await startServer();
    const context = browser.defaultBrowserContext();
    try {
      const page = await openPage(context, own.url, { offline: true });
      await page.evaluate(async () => {
        await window.fringolab.offline;
        await navigator.serviceWorker.ready;
      });
      const session = await page.createCDPSession();
      assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      await page.close();

      own.server.close();
      own.server.closeAllConnections();
      const offline = await openPage(context, own.url + '#Start%20Data%0D%0A1%202%2072%20900', { offline: true });
      await assertSameAsNative(offline, ['tab 1', 'select curvecb 2', 'scroll radiussb 72', 'scroll wlsb 900']);
      await offline.close();
    } finally {
      own.server.close();
    }
  });

  test('opened from a folder, registers no service worker', async () => {
    const page = await openPage(browser, pathToFileURL(join(site, 'index.html')).href);
    assert.equal(await page.evaluate(() => window.fringolab.offline), undefined);
    assert.equal(await page.$('link[rel="manifest"]'), null);
    await page.close();
  });
});

