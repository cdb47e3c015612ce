// How the page shows the window beyond the classic pixels: zoom in whole
// steps, one picture presented on the full screen, the window fitted to
// phones and tablets, and what a screen reader finds, each against the
// model's own rules and texts and the native program's pictures.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nativeScene } from './native_scene.mjs';
import {
  assertSamePicture, browser, clickControl, clickTab, openPage, pixelOf, pngInPage, sharePageSession, url,
} from './page_session.mjs';

sharePageSession();

// The window's box on the page and the scale it is shown at.
async function windowPlace(page) {
  return page.evaluate(() => {
    const box = document.getElementById('window').getBoundingClientRect();
    const own = document.getElementById('window').offsetWidth;
    return { left: box.left + scrollX, right: box.right + scrollX, width: box.width, scale: box.width / own };
  });
}

async function pressKeys(page, ...keys) {
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys.at(-1));
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

// Each entry of the View menu that the page adds, and whether it can be chosen.
async function viewCommandsEnabled(page) {
  await clickControl(page, 'View1');
  const enabled = await page.$$eval('.menu [data-view-command]', (entries) =>
    Object.fromEntries(entries.map((entry) => [entry.dataset.viewCommand, !entry.disabled])));
  await page.keyboard.press('Escape');
  return enabled;
}

describe('zoom', () => {
  test('steps in whole factors by the View menu and the desktop\'s keys, as far as the window fits', async () => {
    const page = await openPage(browser, url);
    // Room for the window twice over, not three times.
    await page.setViewport({ width: 1300, height: 1300 });
    assert.equal((await windowPlace(page)).scale, 2, 'starts at the largest factor that fits');
    assert.deepEqual(await viewCommandsEnabled(page), { ZoomIn: false, ZoomOut: true, ActualSize: true, PresentPicture: true });

    const steps = [
      [['Control', '-'], 1],
      [['Control', '-'], 1], // no smaller than the window's own size
      [['Control', '='], 2],
      [['Control', '0'], 1],
      [['Control', 'NumpadAdd'], 2],
      [['Control', '+'], 2], // no larger than fits
    ];
    for (const [keys, scale] of steps) {
      await pressKeys(page, ...keys);
      assert.equal((await windowPlace(page)).scale, scale, keys.join('+'));
    }
    await pressKeys(page, 'Control', '0');
    assert.deepEqual(await viewCommandsEnabled(page), { ZoomIn: true, ZoomOut: false, ActualSize: false, PresentPicture: true });
    await clickControl(page, 'View1');
    await page.click('.menu [data-view-command="ZoomIn"]');
    assert.equal((await windowPlace(page)).scale, 2);
    // The zoom the user chose stays as the browser's window grows.
    await page.setViewport({ width: 2000, height: 2000 });
    assert.equal((await windowPlace(page)).scale, 2);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// The presented picture on the screen: its pixels read back from a
// screenshot, and how many screen pixels each picture pixel takes.
async function presentedPicture(page) {
  const { box, factor, width } = await page.evaluate(() => {
    const canvas = document.getElementById('presented');
    const { left, top, width, height } = canvas.getBoundingClientRect();
    return { box: { x: left, y: top, width, height }, factor: width / canvas.width, width: canvas.width };
  });
  assert.equal(factor, Math.round(factor), 'a whole factor');
  const shot = await page.screenshot({ clip: box, encoding: 'base64' });
  const screen = await pngInPage(page, `fetch('data:image/png;base64,${shot}').then((response) => response.blob())`);
  // Every screen pixel of a block is its picture pixel.
  const height = screen.height / factor;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < screen.height; ++y) {
    for (let x = 0; x < screen.width; ++x) {
      const from = (y * screen.width + x) * 3;
      const to = (Math.floor(y / factor) * width + Math.floor(x / factor)) * 3;
      if (x % factor === 0 && y % factor === 0) screen.rgb.copy(rgb, to, from, from + 3);
      else assert.ok(screen.rgb.compare(rgb, to, to + 3, from, from + 3) === 0, `a sharp square at (${x}, ${y})`);
    }
  }
  return { factor, picture: { width, height, rgb } };
}

describe('presentation', () => {
  test('shows the picture last pointed at alone on the full screen, pixel for pixel, and follows the keys', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1280, height: 800 });
    await page.focus('[data-control="wlsb"]');
    const over = await pixelOf(page, 'csim', 20, 20);
    await page.mouse.move(over.x, over.y);
    await page.keyboard.press('F11');
    assert.equal(await page.evaluate(() => document.fullscreenElement?.id), 'presentation');
    const state = await page.evaluate(() => window.fringolab.state());
    assert.equal(await page.$eval('#presentation', (overlay) => overlay.getAttribute('aria-label')),
                 state.csim.accessibleName);

    let { factor, picture } = await presentedPicture(page);
    const native = nativeScene(['move csim 20 20', 'step wlsb +1']);
    assert.ok(factor >= 2, `enlarged ${factor} times`);
    assert.ok((factor + 1) * native.pictures.csim.width > 1280 || (factor + 1) * native.pictures.csim.height > 800,
              'the largest factor that fits');
    // The slider behind it still takes the keys, and the picture follows.
    await pressKeys(page, 'Control', 'ArrowRight');
    ({ picture } = await presentedPicture(page));
    assertSamePicture('presented csim', picture, native.pictures.csim);

    await page.keyboard.press('F11');
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    assert.equal(await page.$eval('#presentation', (overlay) => overlay.hidden), true);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('presents a picture from its pop-up menu, one without a menu of its own too, and leaves on a click', async () => {
    const page = await openPage(browser, url);
    await clickTab(page, 2);
    await clickControl(page, 'Crosscb');
    for (const [picture, entries] of [['soapbdim', 3], ['crossim', 1]]) {
      const at = await pixelOf(page, picture, 10, 10);
      await page.mouse.click(at.x, at.y, { button: 'right' });
      const shown = await page.$$eval('#popup button', (buttons) => buttons.map((button) => button.textContent));
      assert.equal(shown.length, entries, shown.join(', '));
      await page.click('#popup [data-view-command="PresentClicked"]');
      assert.equal(await page.evaluate(() => document.fullscreenElement?.id), 'presentation', picture);
      const presented = await page.$eval('#presented', (canvas) => [canvas.width, canvas.height]);
      assert.deepEqual(presented, await page.$eval('#' + picture, (canvas) => [canvas.width, canvas.height]));
      await page.mouse.click(5, 5);
      assert.equal(await page.$eval('#presentation', (overlay) => overlay.hidden), true, picture);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('presentation on a projector of 1024 x 768', () => {
  test('fits the picture to the screen\'s width, where a whole factor would fill half of it', async () => {
    const page = await openPage(browser, url);
    await page.setViewport({ width: 1024, height: 768 });
    await page.keyboard.press('F11');
    const shown = await page.$eval('#presented', (canvas) => {
      const box = canvas.getBoundingClientRect();
      return { width: box.width, height: box.height, left: box.left,
               rendering: getComputedStyle(canvas).imageRendering };
    });
    assert.equal(shown.width, 1024);
    assert.equal(shown.height, Math.round(133 * 1024 / 555));
    assert.equal(shown.left, 0);
    assert.equal(shown.rendering, 'pixelated');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('phones and tablets', () => {
  const screens = [
    { name: 'a phone held upright', width: 390, height: 844 },
    { name: 'a phone on its side', width: 844, height: 390 },
    { name: 'the narrowest phone', width: 320, height: 568 },
  ];
  for (const screen of screens) {
    test(`fit the whole window on ${screen.name}, every control in reach of a finger`, async () => {
      const page = await openPage(browser, url);
      await page.setViewport({ ...screen, isMobile: true, hasTouch: true });
      const place = await windowPlace(page);
      assert.ok(place.left >= 0 && place.right <= screen.width + 0.5, JSON.stringify(place));
      assert.ok(place.scale <= 1);

      await page.tap('[data-control="File1"]');
      const menu = await (await page.$('.menu')).boundingBox();
      assert.ok(menu.x >= 0 && menu.x + menu.width <= screen.width, JSON.stringify(menu));
      await page.tap('[data-control="File1"]');
      // The lowest control on the first page, and the tabs, by touch.
      await page.tap('[data-control="measurecb"] input');
      await page.tap('[data-control="typenb"] [role="tab"][data-page="1"]');
      await page.select('[data-control="curvecb"]', 'Cone');
      const state = await page.evaluate(() => window.fringolab.state());
      assert.equal(state.measurecb.checked, true);
      assert.equal(state.typenb.pageIndex, 1);
      assert.equal(state.curvecb.itemIndex, 2);

      // Actual size: whole pixels again, the page scrolls to the rest.
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.tap('[data-control="View1"]');
      await page.tap('.menu [data-view-command="ActualSize"]');
      const actual = await windowPlace(page);
      assert.equal(actual.scale, 1);
      assert.ok(actual.left >= 0, 'never cut off on the left');
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) >= actual.right);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

// Every node of the accessibility tree that a screen reader meets.
function nodesOf(node, found = []) {
  found.push(node);
  for (const child of node.children ?? []) nodesOf(child, found);
  return found;
}

describe('screen readers', () => {
  test('hear every picture by the model\'s name and every control by a name', async () => {
    const page = await openPage(browser, url);
    for (const tab of [0, 1, 2]) {
      await clickTab(page, tab);
      const nodes = nodesOf(await page.accessibility.snapshot());
      const state = await page.evaluate(() => window.fringolab.state());
      // The pictures in sight: on top where they are.
      const pictures = await page.$$eval('canvas.picture', (canvases) => canvases.filter((canvas) => {
        const box = canvas.getBoundingClientRect();
        return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2) === canvas;
      }).map((canvas) => canvas.id));
      const names = pictures.map((name) => state[name].accessibleName);
      assert.ok(names.length > 0 && names.every((name) => name), JSON.stringify(pictures));
      const images = nodes.filter((node) => node.role === 'image' || node.role === 'img').map((node) => node.name);
      assert.deepEqual(images.sort(), names.sort(), `page ${tab}`);
      const controls = ['button', 'checkbox', 'radio', 'slider', 'combobox', 'tab', 'textbox', 'menuitem', 'image', 'img'];
      const nameless = nodes.filter((node) => controls.includes(node.role) && !node.name?.trim());
      assert.deepEqual(nameless, [], `page ${tab}`);
    }
    await page.close();
  });

  test('hear each slider\'s value with its unit as the keys move it, Home and End included', async () => {
    const page = await openPage(browser, url);
    await page.focus('[data-control="wlsb"]');
    const steps = [
      [['Control', 'ArrowRight'], '453 nm', 'step wlsb +1'],
      [['End'], '696 nm', 'scroll wlsb 1536'],
      [['Home'], '296 nm', 'scroll wlsb 0'],
      [['Shift', 'ArrowRight'], '297 nm', 'step wlsb +1'],
    ];
    const events = [];
    for (const [keys, heard, event] of steps) {
      await pressKeys(page, ...keys);
      events.push(event);
      const { dom, model } = await page.evaluate(() => ({
        dom: document.querySelector('[data-control="wlsb"]').getAttribute('aria-valuetext'),
        model: window.fringolab.state().wlsb.accessibleValue,
      }));
      assert.equal(dom, heard, keys.join('+'));
      assert.equal(model, heard);
    }
    const native = nativeScene(events);
    assert.equal(await page.evaluate(() => String(window.fringolab.state().wlsb.position)), native.state['wlsb.position']);
    await page.close();
  });

  test('hear the length the ruler measures wherever the focus is', async () => {
    const page = await openPage(browser, url);
    await clickControl(page, 'measurecb');
    const events = ['click measurecb'];
    for (const [x, y, release] of [[40, 60, true], [200, 60, false]]) {
      const at = await pixelOf(page, 'basecolorim', x, y);
      await page.mouse.move(at.x, at.y);
      events.push(`move basecolorim ${x} ${y}`);
      if (!release) continue;
      await page.mouse.down();
      await page.mouse.up();
      events.push(`release basecolorim ${x} ${y}`);
    }
    const native = nativeScene(events);
    const announcer = await page.$eval('#announcer', (region) => [region.getAttribute('aria-live'), region.textContent]);
    assert.deepEqual(announcer, ['polite', native.state['lengthlb.caption']]);
    assert.match(announcer[1], /^Length: \d\.\d*[1-9]\d* mm$/);
    await page.close();
  });
});
