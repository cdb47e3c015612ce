// The measurement lab's readings window in the page against the scene driver:
// readings taken with the ruler on the top view and added, edited and deleted
// in the window by pointer and keys must leave the driver's readings, result,
// tab-separated text and CSV file; what the model refuses shows with its
// reason and changes nothing.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeScene } from './native_scene.mjs';
import {
  browser, clickControl, clickTab, keepDownloads, openMenuItem, openPage, pixelOf, sharePageSession, takeDownload,
  url,
} from './page_session.mjs';

sharePageSession();

// What the user does in the page, with the same as driver events. The ruler
// goes through its phases on every click of a picture: the anchor follows
// the pointer, then the free end, then it stands still.
class Lab {
  constructor(page) {
    this.page = page;
    this.events = [];
    this.rulerPhase = 0;
  }

  async step(action, ...events) {
    await action(this.page);
    this.events.push(...events);
  }

  async clickTopView(x, y) {
    const at = await pixelOf(this.page, 'basecolorim', x, y);
    await this.page.mouse.click(at.x, at.y);
    this.events.push(`move basecolorim ${x} ${y}`, `release basecolorim ${x} ${y}`);
    this.rulerPhase = (this.rulerPhase + 1) % 3;
  }

  // The ruler laid from one pixel to another of a row and left standing; one
  // that stands already is lifted first.
  async layRuler(from, to, y = 60) {
    if (this.rulerPhase === 2) await this.clickTopView(from + 10, y);
    if (this.rulerPhase === 1) throw new Error('the ruler is being drawn');
    await this.clickTopView(from, y);
    await this.clickTopView(to, y);
  }

  async openReadings() {
    await this.step((page) => openMenuItem(page, 'View1', 'Readings1'), 'click Readings1');
    await this.page.waitForFunction(() => document.getElementById('readings').open);
    // Moved by its title below the main window, off the pictures and the tabs.
    const title = await (await this.page.$('#readings header h2')).boundingBox();
    const main = await (await this.page.$('#window')).boundingBox();
    await this.page.mouse.move(title.x + 5, title.y + 5);
    await this.page.mouse.down();
    await this.page.mouse.move(title.x + 5, main.y + main.height + 12, { steps: 4 });
    await this.page.mouse.up();
  }

  async typeFringeNumber(fringe) {
    await this.page.click('#readings-fringe', { clickCount: 3 });
    await this.page.keyboard.type(String(fringe));
  }

  // The table's cell of a reading (from 0), in column 0 (m) or 1 (the length).
  cell(row, column) {
    return `#readings-table tbody tr:nth-child(${row + 1}) td:nth-child(${column + 1}) input`;
  }

  async typeIntoCell(row, column, text, key) {
    await this.page.click(this.cell(row, column), { clickCount: 3 });
    await this.page.keyboard.type(text);
    await this.page.keyboard.press(key);
  }
}

async function pressAlt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

// What a screen reader finds in the window: "role: name" of each control.
async function accessibleNames(page) {
  const names = [];
  const walk = (node) => {
    if (['button', 'spinbutton', 'radio', 'textbox'].includes(node.role)) names.push(`${node.role}: ${node.name}`);
    (node.children ?? []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ root: await page.$('#readings') }));
  return names;
}

function shownReadings(page) {
  return page.evaluate(() => {
    const text = (name) => document.getElementById('readings-' + name).textContent;
    return {
      scale: text('scale'),
      pointer: text('pointer'),
      headings: [text('fringe-heading'), text('length-heading')],
      rows: [...document.querySelectorAll('#readings-table tbody tr')]
        .map((row) => [...row.querySelectorAll('input')].map((input) => input.value)),
      result: text('result'),
      slope: text('slope'),
      message: text('message'),
      findShown: !document.getElementById('readings-find').hidden,
      findRadius: document.getElementById('readings-find-radius').checked,
      fringe: document.getElementById('readings-fringe').value,
      usable: ['add', 'fringe', 'delete'].map((name) => !document.getElementById('readings-' + name).disabled),
    };
  });
}

// The driver's readings.txt: the scale, what lies under the pointer, the
// readings tab-separated under their headings, the result (or why there is
// none) and the slope.
function parseReadingsReport(text) {
  const [scale, pointer, heading, ...rest] = text.split('\n');
  const rows = [];
  while (/^-?\d+\t/.test(rest[0])) rows.push(rest.shift().split('\t'));
  const [result, slope = ''] = rest.filter((line) => line !== '');
  const table = [heading, ...rows.map((row) => row.join('\t'))].join('\n') + '\n';
  return { scale, pointer, rows, result, slope, table };
}

async function assertShowsNative(page, events) {
  const native = nativeScene([...events, 'readings']);
  const report = parseReadingsReport(native.texts['readings.txt']);
  const shown = await shownReadings(page);
  assert.equal(shown.scale, report.scale);
  assert.equal(shown.pointer, report.pointer);
  // The table shows each length to a tenth of a micrometre; the report in
  // full.
  assert.deepEqual(shown.rows, report.rows.map(([fringe, length]) => [fringe, Number(length).toFixed(4)]));
  assert.equal(shown.result, report.result);
  assert.equal(shown.slope, report.slope);
  return { native, report, shown };
}

describe('the readings window', () => {
  test('keeps the readings added, edited and deleted on the wedge as the native program does, and gives them away', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1280, height: 1000 });
    const lab = new Lab(page);
    await lab.step((p) => clickControl(p, 'measurecb'), 'click measurecb');
    await lab.openReadings();
    // Each added as the number the box counts up to, the last as one typed.
    for (const [fringe, end] of [[1, 201], [2, 302], [3, 404]]) {
      await lab.layRuler(100, end);
      await lab.step((p) => p.click('#readings-add'), `addreading ${fringe}`);
    }
    assert.equal((await shownReadings(page)).fringe, '4');
    await lab.typeFringeNumber(9);
    await lab.step((p) => p.click('#readings-add'), 'addreading 9');

    // A cell goes to the model with its row's other cell as the table shows
    // it, on Enter or on leaving it.
    const shownLength = await page.$eval(lab.cell(3, 1), (input) => input.value);
    assert.equal(shownLength, '1.8059');
    await lab.step(() => lab.typeIntoCell(3, 0, '4', 'Enter'), `editreading 3 4 ${shownLength}`);
    await lab.step(() => lab.typeIntoCell(3, 1, '2,4', 'Tab'), 'editreading 3 4 2,4');
    assert.deepEqual((await shownReadings(page)).rows[3], ['4', '2.4000']);

    // What is no length is refused with the reason, and the cell shows the
    // model's reading again.
    await lab.typeIntoCell(1, 1, 'abc', 'Enter');
    let shown = await shownReadings(page);
    assert.equal(shown.message, 'The length must be a number of millimetres, such as 1.25.');
    assert.deepEqual(shown.rows[1], ['2', '1.2000']);

    // Delete takes the row the focus was in.
    await page.click(lab.cell(0, 0));
    await lab.step((p) => p.click('#readings-delete'), 'deletereading 0');
    shown = await shownReadings(page);
    assert.equal(shown.message, '', 'a change the model takes clears the last reason');
    const { native, report } = await assertShowsNative(page, lab.events);
    assert.match(report.result, /^T = /);
    assert.equal(shown.rows.length, 3);
    // Each cell is named by its column.
    assert.deepEqual((await accessibleNames(page)).filter((name) => name.startsWith('textbox')),
                     Array(3).fill(['textbox: m', 'textbox: x (mm)']).flat());

    // The plot's points and line come from the model's readings and fit.
    const plot = await page.evaluate(() => JSON.parse(window.fringolab.model().readings()));
    assert.deepEqual(plot.points, report.rows.map(([fringe, length]) => [Number(fringe), Number(length)]));
    assert.deepEqual(plot.line.map(([fringe]) => fringe), [2, 4]);

    // Copy puts the readings on the clipboard as the native report holds them.
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.click('#readings-copy');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), report.table);

    // Export CSV… downloads the native program's file.
    await keepDownloads(page);
    await page.click('#readings-export');
    const download = await takeDownload(page);
    assert.equal(download.name, 'readings.csv');
    assert.equal(download.type, 'text/csv;charset=utf-8');
    assert.deepEqual(download.bytes, native.readingsCsv);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('finds the wavelength and then the radius from the rings, used by keyboard', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1280, height: 1000 });
    const lab = new Lab(page);
    await lab.step((p) => clickTab(p, 1), 'tab 1');
    await lab.step((p) => openMenuItem(p, 'View1', 'SpectralColours1'), 'click SpectralColours1');
    await lab.step((p) => clickControl(p, 'measurecb'), 'click measurecb');
    await lab.openReadings();
    // Ruler across rings of growing diameter, each added by Alt+A after its
    // number was typed.
    for (const [fringe, from, to] of [[2, 150, 250], [4, 130, 271], [6, 114, 287]]) {
      await lab.layRuler(from, to);
      await lab.typeFringeNumber(fringe);
      await lab.step((p) => pressAlt(p, 'a'), `addreading ${fringe}`);
    }
    let shown = await shownReadings(page);
    assert.deepEqual(shown.headings, ['m', 'D (mm)']);
    assert.equal(shown.findShown, true);
    assert.equal(shown.findRadius, false);
    let { report } = await assertShowsNative(page, lab.events);
    assert.match(report.result, /^λ = .* nm$/);
    // On the rings the plot shows D² against m.
    const points = await page.evaluate(() => JSON.parse(window.fringolab.model().readings()).points);
    assert.deepEqual(points, report.rows.map(([fringe, , squared]) => [Number(fringe), Number(squared)]));

    // "Find:" takes Alt+F to the answer chosen; an arrow chooses the other.
    await pressAlt(page, 'f');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'readings-find-wavelength');
    await lab.step((p) => p.keyboard.press('ArrowRight'), 'findradius 1');
    ({ report } = await assertShowsNative(page, lab.events));
    assert.match(report.result, /^R = .* mm$/);
    assert.equal((await shownReadings(page)).findRadius, true);

    // The wedge keeps readings of its own, and the window follows the tabs.
    await clickTab(page, 0);
    shown = await shownReadings(page);
    assert.deepEqual([shown.headings, shown.rows, shown.findShown], [['m', 'x (mm)'], [], false]);
    await clickTab(page, 1);
    assert.equal((await shownReadings(page)).rows.length, 3);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('says why a reading cannot be added, and has none on the soap film', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1280, height: 1000 });
    const lab = new Lab(page);
    await lab.openReadings();
    await page.click('#readings-add');
    const { shown } = await assertShowsNative(page, lab.events);
    assert.equal(shown.message, 'Draw the ruler across the top view first, then add its reading.');
    assert.equal(shown.fringe, '2', 'the number counts on, as the desktop\'s does');

    // Named for screen readers as they show.
    const names = await accessibleNames(page);
    for (const name of ['button: Add the ruler\'s reading as number:', 'spinbutton: Add the ruler\'s reading as number:',
                        'button: Delete', 'button: Copy', 'button: Export CSV…'])
      assert.ok(names.includes(name), `${name} in ${names}`);

    await lab.step((p) => clickTab(p, 2), 'tab 2');
    const soap = await shownReadings(page);
    assert.equal(`${soap.scale}\n${soap.pointer}\n`, nativeScene([...lab.events, 'readings']).texts['readings.txt']);
    assert.deepEqual([soap.usable, soap.findShown, soap.result, soap.rows], [[false, false, false], false, '', []]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
