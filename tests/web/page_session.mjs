// The web page in the system's Chromium: a small static server for the built
// site, one browser for all tests, a page per test with a clock and a save
// dialog that the test controls, and what tests do on it and check of it.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

const repository = resolve(import.meta.dirname, '..', '..');
export const site = process.env.FRINGOLAB_WEB_SITE ?? join(repository, 'build/wasm/web/site');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// `types` overrides content types by file extension, as some servers send.
export async function startServer(types = {}) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = join(site, path === '/' ? 'index.html' : path);
    try {
      if (!file.startsWith(site)) throw new Error('outside the site');
      const body = await readFile(file);
      const type = types[extname(file)] ?? contentTypes[extname(file)] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-default-apps',
      '--disable-sync',
      '--no-first-run',
      '--metrics-recording-only',
    ],
  });
}

// Runs in the page before its own script: the timer's ticks wait for the
// test, and the browser's save dialog answers with a file whose bytes the
// test reads.
function testDoubles() {
  const intervals = new Map();
  let nextId = 1;
  window.setInterval = (callback, interval) => {
    intervals.set(nextId, { callback, interval });
    return nextId++;
  };
  window.clearInterval = (id) => intervals.delete(id);
  window.testClock = {
    running: () => [...intervals.values()].map((entry) => entry.interval),
    tick(count) {
      for (let i = 0; i < count; ++i) for (const entry of [...intervals.values()]) entry.callback();
    },
  };
  // A canvas's pixels as base64 RGB: JSON arrays of this size are slow.
  window.testRgb = (canvas) => {
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < rgba.length; i += 4) binary += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(binary);
  };
  window.savedFiles = [];
  window.saveAnswer = 'experiment.txt';
  window.showSaveFilePicker = async () => {
    if (window.saveAnswer === null) throw new DOMException('cancelled', 'AbortError');
    const name = window.saveAnswer;
    return {
      name,
      async createWritable() {
        const parts = [];
        return {
          // A picture's bytes are too many to spread into one call.
          write: async (bytes) => { for (const byte of bytes) parts.push(byte); },
          close: async () => window.savedFiles.push({ name, bytes: parts }),
        };
      },
    };
  };
}

// `withoutModule` holds the module back for good: the page then shows what it
// shows while the module loads. Every request goes to the server, unless
// `offline` lets the page's service worker answer (and keeps the browser's
// own cache out of the way).
export async function openPage(browser, url, { doubles = true, withoutModule = false, offline = false } = {}) {
  const page = await browser.newPage();
  await page.setBypassServiceWorker(!offline);
  if (offline) await page.setCacheEnabled(false);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(new Error(message.text()));
  });
  if (doubles) await page.evaluateOnNewDocument(testDoubles);
  if (withoutModule) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (!request.url().endsWith('.wasm')) request.continue();
    });
    await page.goto(url, { waitUntil: 'domcontentloaded' }); // the page never loads whole
    await page.waitForFunction(() => window.fringolab?.shown !== undefined, { timeout: 10000 });
    await page.evaluate(() => window.fringolab.shown);
  } else {
    await page.goto(url);
    await page.waitForFunction(() => window.fringolab?.ready, { timeout: 10000 });
  }
  page.errors = errors;
  return page;
}

// The pixels of the picture canvases that show, as RGB like the driver's PNGs.
export async function shownPictures(page) {
  const encoded = await page.evaluate(() => {
    const pictures = {};
    for (const canvas of document.querySelectorAll('canvas.picture')) {
      if (canvas.closest('[data-shown="0"]') || canvas.closest('[hidden]')) continue;
      pictures[canvas.id] = { width: canvas.width, height: canvas.height, rgb: window.testRgb(canvas) };
    }
    return pictures;
  });
  for (const picture of Object.values(encoded)) picture.rgb = Buffer.from(picture.rgb, 'base64');
  return encoded;
}

// Decodes a PNG blob in the page, as RGB like the driver's PNGs.
export async function pngInPage(page, blobExpression) {
  const picture = await page.evaluate(async (expression) => {
    const bitmap = await createImageBitmap(await (0, eval)(expression));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height, rgb: window.testRgb(canvas) };
  }, blobExpression);
  picture.rgb = Buffer.from(picture.rgb, 'base64');
  return picture;
}

// The centre of a control's element in page coordinates.
export async function centreOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Page coordinates of a pixel of a picture (which may lie outside it): whole
// numbers, since touches are sent rounded, as near its centre as it allows.
export async function pixelOf(page, picture, x, y) {
  const box = await (await page.$('#' + picture)).boundingBox();
  const size = await page.$eval('#' + picture, (canvas) => [canvas.offsetWidth, canvas.offsetHeight]);
  const within = (start, pixel, scale) => {
    const edge = start + pixel * scale;
    return Math.min(Math.max(Math.round(edge + scale / 2), Math.ceil(edge)), Math.ceil(edge + scale) - 1);
  };
  return { x: within(box.x, x, box.width / size[0]), y: within(box.y, y, box.height / size[1]) };
}

// Names the first wrong pixel and how many are wrong.
export function assertSamePicture(name, actual, expected) {
  assert.equal(`${actual.width}x${actual.height}`, `${expected.width}x${expected.height}`, `${name}: size`);
  let wrong = 0;
  let first = null;
  for (let i = 0; i < expected.rgb.length; i += 3) {
    if (actual.rgb[i] !== expected.rgb[i] || actual.rgb[i + 1] !== expected.rgb[i + 1] || actual.rgb[i + 2] !== expected.rgb[i + 2]) {
      if (wrong++ === 0) first = i / 3;
    }
  }
  if (wrong > 0) {
    const x = first % expected.width;
    const y = Math.floor(first / expected.width);
    assert.fail(`${name}: ${wrong} pixels differ from the native picture, the first at (${x}, ${y})`);
  }
}

// Acting on the window's controls as a user does.
export async function clickControl(page, name) {
  await page.click(`[data-control="${name}"]`);
}

export async function clickTab(page, index) {
  await page.click(`[data-control="typenb"] [role="tab"][data-page="${index}"]`);
}

export async function openMenuItem(page, menu, item) {
  await clickControl(page, menu);
  await page.click(`.menu [data-control="${item}"]`);
}

// Keeps the files the page offers as downloads in the page, instead of
// letting the browser save them; takeDownload() waits for the next one.
export function keepDownloads(page) {
  return page.evaluate(() => {
    window.downloads = [];
    HTMLAnchorElement.prototype.click = async function () {
      const response = await fetch(this.href);
      const bytes = new Uint8Array(await response.arrayBuffer());
      window.downloads.push({ name: this.download, type: response.headers.get('content-type'), bytes: [...bytes] });
    };
  });
}

export async function takeDownload(page) {
  await page.waitForFunction(() => window.downloads.length > 0);
  const download = await page.evaluate(() => window.downloads.shift());
  return { ...download, bytes: Buffer.from(download.bytes) };
}

// The browser and the site's local server that the tests of one file share,
// opened before them and closed after them by sharePageSession().
export let browser;
export let url;
let server;

export function sharePageSession() {
  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}
