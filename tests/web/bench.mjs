// Fringolab's web page against its budgets, measured in the system's
// Chromium: the time from navigation to the first pictures, each renderer's
// time in the page beside the native benchmark's, and the bytes the page
// loads. Prints the figures; it asserts nothing.
//
//   node tests/web/bench.mjs        (after ./web.sh, and for the native
//                                    figures a Release build of bench/)
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, site, startServer } from './page_session.mjs';

const repository = resolve(import.meta.dirname, '..', '..');
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

function loadedBytes(files) {
  let total = 0;
  for (const file of files) total += gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
  return Math.round(total / 1024);
}

async function firstPictures(browser, url) {
  const times = [];
  for (let i = 0; i < 7; ++i) {
    const page = await openPage(browser, url, { doubles: false });
    times.push(await page.evaluate(() => window.fringolab.firstPictures));
    await page.close();
  }
  return median(times).toFixed(0);
}

// Milliseconds per render in the page, the renderer clicked directly as the
// handlers do.
async function pageRenders(browser, url) {
  const page = await openPage(browser, url);
  const times = await page.evaluate(() => {
    const model = window.fringolab.model();
    const time = (setUp, renderer) => {
      setUp();
      const runs = 200;
      const start = performance.now();
      for (let i = 0; i < runs; ++i) model.click(renderer);
      return (performance.now() - start) / runs;
    };
    return {
      wedge: time(() => model.selectPage('typenb', 0), 'wedgebt'),
      rings: time(() => model.selectPage('typenb', 1), 'newtonbt'),
      soap: time(() => model.selectPage('typenb', 2), 'soapbt'),
    };
  });
  await page.close();
  return times;
}

// The native benchmarks of the same renders, in milliseconds, where built.
function nativeRenders() {
  const folder = join(repository, 'build/release/bench');
  const run = (program, filter) => {
    const path = join(folder, program);
    if (!existsSync(path)) return null;
    const output = execFileSync(path, [`--benchmark_filter=${filter}`, '--benchmark_format=json', '--benchmark_min_time=0.2']);
    const benchmark = JSON.parse(output.toString() || '{"benchmarks":[]}').benchmarks[0];
    if (!benchmark) return null;
    const perMillisecond = { ns: 1e-6, us: 1e-3, ms: 1 }[benchmark.time_unit];
    return benchmark.real_time * perMillisecond;
  };
  return {
    wedge: run('air_wedge_bench', '^BM_AirWedgeRender/white_light:0/pen_width:2$'),
    rings: run('newton_rings_bench', '^BM_NewtonRingsRender/shape:0/white_light:0'),
    soap: run('soap_film_bench', '^BM_SoapFilmRender/'),
  };
}

const { server, url } = await startServer();
const browser = await launchBrowser();
try {
  const served = readdirSync(site).filter((file) => !file.includes('embedded'));
  const offline = readdirSync(site).filter((file) => !file.includes('served'));
  console.log(`loaded, gzipped: ${loadedBytes(served)} KB from a server, ${loadedBytes(offline)} KB from a folder`);
  console.log(`first pictures after navigation (median of 7): ${await firstPictures(browser, url)} ms from a server, ` +
              `${await firstPictures(browser, pathToFileURL(join(site, 'index.html')).href)} ms from a folder`);
  const page = await pageRenders(browser, url);
  const native = nativeRenders();
  for (const experiment of ['wedge', 'rings', 'soap']) {
    const ratio = native[experiment] ? ` = ${(page[experiment] / native[experiment]).toFixed(1)}x native (${native[experiment].toFixed(3)} ms)` : '';
    console.log(`${experiment} render in the page: ${page[experiment].toFixed(3)} ms${ratio}`);
  }
} finally {
  await browser.close();
  server.close();
}
