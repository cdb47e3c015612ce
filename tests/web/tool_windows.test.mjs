// The page's other windows against the native program and the model: the
// interference colour chart, the intensity profile and the physics guide.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeScene } from './native_scene.mjs';
import {
  assertSamePicture, browser, clickTab, keepDownloads, openMenuItem, openPage, pixelOf, sharePageSession,
  shownPictures, takeDownload, url,
} from './page_session.mjs';

sharePageSession();

async function openColourChart(page) {
  await openMenuItem(page, 'View1', 'ColourChart1');
  await page.waitForFunction(() => document.getElementById('colour-chart').open);
}

describe('the interference colour chart', () => {
  test('paints the strips in the colours the native program computes', async () => {
    const page = await openPage(browser, url);
    await openColourChart(page);
    // 750 columns for gaps up to 1500 nm, each at its middle: 1, 3, ... 1499 nm;
    // the reflected strip 28 pixels down, the transmitted one 48 below it.
    const strips = await page.evaluate(() => {
      const context = document.getElementById('chart-strips').getContext('2d');
      const row = (y) => Array.from(context.getImageData(40, y, 750, 1).data);
      return { reflected: row(28 + 24), transmitted: row(28 + 48 + 24) };
    });
    const lines = nativeScene(['chart 1 1499 750']).texts['chart.txt'].trim().split('\n');
    assert.equal(lines.length, 750);
    const mismatches = [];
    lines.forEach((line, column) => {
      const [gap, ...colours] = line.split(' ').map(Number);
      const shown = [0, 1, 2].map((i) => strips.reflected[4 * column + i])
        .concat([0, 1, 2].map((i) => strips.transmitted[4 * column + i]));
      if (gap !== 2 * column + 1 || shown.join() !== colours.join())
        mismatches.push(`${gap} nm: page ${shown.join(' ')}, native ${colours.join(' ')}`);
    });
    assert.deepEqual(mismatches.slice(0, 5), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('shows the strips at a real film\'s contrast as soon as the View menu asks for it', async () => {
    const page = await openPage(browser, url);
    await openColourChart(page);
    // Moved down off the menu bar, the chart stays open while the menu is used.
    const title = await (await page.$('#colour-chart header h2')).boundingBox();
    await page.mouse.move(title.x + 5, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(title.x + 5, title.y + 150, { steps: 4 });
    await page.mouse.up();
    await openMenuItem(page, 'View1', 'RealisticContrast1');
    assert.equal(await page.evaluate(() => window.fringolab.model().realisticContrast()), true);
    // The reflected and the transmitted colour at 129 nm, column 64.
    const shown = await page.evaluate(() => {
      const context = document.getElementById('chart-strips').getContext('2d');
      const pixel = (y) => Array.from(context.getImageData(40 + 64, y, 1, 1).data.slice(0, 3));
      return pixel(28 + 24).concat(pixel(28 + 48 + 24));
    });
    const native = nativeScene(['click RealisticContrast1', 'chart 129 129 1']).texts['chart.txt'];
    assert.equal(shown.join(' '), native.trim().split(' ').slice(1).join(' '));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('names the colour pointed at', async () => {
    const page = await openPage(browser, url);
    await openColourChart(page);
    const strips = await (await page.$('#chart-strips')).boundingBox();
    // A gap of 450 nm: the strips begin 40 pixels in and are 750 wide for
    // 1500 nm; the chart shrinks to fit the page.
    const shrunk = strips.width / 830;
    await page.mouse.click(strips.x + (40 + 225.5) * shrunk, strips.y + 60 * shrunk);
    assert.match(await page.$eval('#chart-reading', (p) => p.textContent),
                 /^Gap 45[01] nm \(order 1\.64 at 550 nm\): second-order yellow$/);
    await page.click('#chart-wavelength', { clickCount: 3 });
    await page.keyboard.type('450');
    assert.match(await page.$eval('#chart-reading', (p) => p.textContent), /\(order 2\.0[0-1] at 450 nm\)/);
    await page.click('#colour-chart .close');
    assert.equal(await page.$eval('#colour-chart', (dialog) => dialog.open), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

async function openIntensityProfile(page) {
  await openMenuItem(page, 'View1', 'IntensityProfile1');
  await page.waitForFunction(() => document.getElementById('intensity-profile').open);
}

// The driver's profile.txt in the page's terms.
function parseProfile(text) {
  const [line, scale, ...rows] = text.trim().split('\n');
  return {
    line,
    millimetresPerPixel: Number(scale.replace('millimetres per pixel ', '')),
    samples: rows.map((row) => row.split(' ').map(Number)),
  };
}

describe('the intensity profile', () => {
  const scenes = [
    { name: 'the wedge at start-up', steps: [] },
    {
      name: 'the wedge on another spacer and wavelength',
      steps: [
        [(page) => page.select('[data-control="objectcb"]', 'Material Y'), 'select objectcb 2'],
        [async (page) => {
          await page.focus('[data-control="wlsb"]');
          await page.keyboard.down('Control');
          for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowLeft');
          await page.keyboard.up('Control');
        }, 'step wlsb -1', 'step wlsb -1', 'step wlsb -1'],
      ],
    },
    {
      name: 'the wedge in spectral white light at realistic contrast',
      steps: [
        [(page) => page.click('[data-control="wcb"]'), 'click wcb'],
        [(page) => openMenuItem(page, 'View1', 'SpectralColours1'), 'click SpectralColours1'],
        [(page) => openMenuItem(page, 'View1', 'RealisticContrast1'), 'click RealisticContrast1'],
      ],
    },
    {
      name: 'the rings under a cone in white light',
      steps: [
        [(page) => clickTab(page, 1), 'tab 1'],
        [(page) => page.select('[data-control="curvecb"]', 'Cone'), 'select curvecb 2'],
        [(page) => page.click('[data-control="wcb"]'), 'click wcb'],
      ],
    },
  ];
  for (const scene of scenes) {
    test(`holds the native program's data for ${scene.name}`, async () => {
      const page = await openPage(browser, url);
      const events = [];
      for (const [step, ...stepEvents] of scene.steps) {
        await step(page);
        events.push(...stepEvents);
      }
      await openIntensityProfile(page);
      const shown = await page.evaluate(() => JSON.parse(window.fringolab.model().intensityProfile()));
      const native = parseProfile(nativeScene([...events, 'profile']).texts['profile.txt']);
      assert.equal(shown.line, native.line);
      assert.equal(await page.$eval('#profile-line', (p) => p.textContent), native.line);
      assert.equal(shown.millimetresPerPixel, native.millimetresPerPixel);
      assert.deepEqual(shown.samples, native.samples);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('copies the profile and downloads it as the native program\'s CSV file', async () => {
    const page = await openPage(browser, url);
    await openIntensityProfile(page);
    const native = nativeScene(['profile']);
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.click('#profile-copy');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
    // The same table, tab-separated with plain line ends.
    const csvLines = native.profileCsv.toString('utf8').trimEnd().split('\r\n');
    const copied = (await page.evaluate(() => navigator.clipboard.readText())).trimEnd().split('\n');
    assert.equal(csvLines[0], 'position (pixels),position (mm),Picture,Two-beam theory,"Multiple reflections, glass n = 1.5"');
    assert.equal(copied[0], 'position (pixels)\tposition (mm)\tPicture\tTwo-beam theory\tMultiple reflections, glass n = 1.5');
    assert.equal(copied.length, csvLines.length);
    assert.equal(copied[100], csvLines[100].replaceAll(',', '\t'));

    await keepDownloads(page);
    await page.click('#profile-export');
    const download = await takeDownload(page);
    assert.equal(download.name, 'profile.csv');
    assert.equal(download.type, 'text/csv;charset=utf-8');
    assert.deepEqual(download.bytes, native.profileCsv);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('plots the profile again as the controls change, wherever its window is moved', async () => {
    const page = await openPage(browser, url);
    await openIntensityProfile(page);
    assert.match(await page.$eval('#profile-line', (p) => p.textContent), /^Reflected light along the picture's middle row/);
    const plot = () => page.$eval('#profile-plot', (canvas) => canvas.toDataURL());
    const before = await plot();
    await page.select('[data-control="objectcb"]', 'Material Y');
    assert.notEqual(await plot(), before, 'the profile follows the spacer');
    // The window moves aside by its title, and the soap film's tab is clicked.
    const title = await (await page.$('#intensity-profile header h2')).boundingBox();
    await page.mouse.move(title.x + 5, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(title.x + 5, title.y + 500, { steps: 4 });
    await page.mouse.up();
    await clickTab(page, 2);
    assert.match(await page.$eval('#profile-line', (p) => p.textContent), /down the film's middle column/);
    assert.equal(await page.$eval('#profile-unit', (select) => select.disabled), true, 'the soap film has no scale');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

async function openGuide(page) {
  const opened = new Promise((resolve) => browser.once('targetcreated', (target) => resolve(target.page())));
  await openMenuItem(page, 'Help1', 'PhysicsGuide1');
  const guide = await opened;
  await guide.waitForFunction(() => location.pathname.endsWith('.html') && document.readyState === 'complete');
  return guide;
}

describe('the physics guide', () => {
  test('opens at the experiment shown', async () => {
    const page = await openPage(browser, url);
    for (const [tab, guidePage, picture] of [[0, 'wedge', 'wedge-top.png'], [1, 'rings', 'rings-top.png'],
                                             [2, 'soap', 'soap-film.png']]) {
      await clickTab(page, tab);
      const guide = await openGuide(page);
      assert.match(guide.url(), new RegExp(`/guide/${guidePage}\\.html$`));
      const pictures = await guide.$$eval('img', (images) => images.map((image) => [image.src, image.naturalWidth]));
      assert.ok(pictures.some(([source, width]) => source.endsWith(picture) && width > 0), JSON.stringify(pictures));
      await guide.close();
    }
    await page.close();
  });

  test('has no broken link or picture on any of its pages', async () => {
    const page = await openPage(browser, url);
    const guide = await openGuide(page);
    const toVisit = [guide.url()];
    const visited = new Set();
    const broken = [];
    while (toVisit.length) {
      const address = toVisit.pop();
      if (visited.has(address)) continue;
      visited.add(address);
      const response = await guide.goto(address, { waitUntil: 'load' });
      if (!response.ok()) {
        broken.push(`${address}: ${response.status()}`);
        continue;
      }
      const { links, pictures } = await guide.evaluate(() => ({
        links: [...document.querySelectorAll('a[href]')].map((a) => a.href.split('#')[0]),
        pictures: [...document.querySelectorAll('img')].map((image) => [image.src, image.naturalWidth]),
      }));
      for (const [source, width] of pictures) if (!width) broken.push(`${address}: picture ${source}`);
      for (const link of links) {
        if (new URL(link).origin !== new URL(address).origin) broken.push(`${address}: leaves the site for ${link}`);
        else toVisit.push(link);
      }
    }
    assert.deepEqual(broken, []);
    assert.ok(visited.size >= 6, [...visited].join(' '));
    await guide.close();
    await page.close();
  });
});

describe('the predicted fringes', () => {
  test('are drawn over the top view where the model puts them, and the picture stays the native one', async () => {
    const page = await openPage(browser, url);
    await openMenuItem(page, 'View1', 'SpectralColours1');
    await openMenuItem(page, 'View1', 'PredictedFringes1');
    const marks = await page.evaluate(() => JSON.parse(window.fringolab.model().predictedFringes()));
    assert.ok(marks.columns.length > 5);
    const overlay = await page.evaluate((x, y) => {
      const canvas = document.querySelector('canvas.fringe-marks');
      return Array.from(canvas.getContext('2d').getImageData(x, y, 1, 1).data);
    }, Math.round(marks.columns[0]), marks.top + 20);
    assert.deepEqual(overlay, [255, 48, 48, 255]);
    const native = nativeScene(['click SpectralColours1', 'click PredictedFringes1']);
    assert.equal(native.state['PredictedFringes1.checked'], '1');
    assertSamePicture('basecolorim', (await shownPictures(page)).basecolorim, native.pictures.basecolorim);

    // The pointer reaches the picture through the marks.
    const at = await pixelOf(page, 'basecolorim', Math.round(marks.columns[1]), 40);
    await page.mouse.move(at.x, at.y);
    await openMenuItem(page, 'View1', 'Readings1');
    await page.waitForFunction(() => document.getElementById('readings-pointer').textContent !== '');
    assert.match(await page.$eval('#readings-pointer', (p) => p.textContent), /^Under the pointer: gap /);

    // Unticked, the marks go.
    await page.keyboard.press('Escape');
    await openMenuItem(page, 'View1', 'PredictedFringes1');
    const cleared = await page.evaluate(() => {
      const canvas = document.querySelector('canvas.fringe-marks');
      return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data).some((v) => v);
    });
    assert.equal(cleared, false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
