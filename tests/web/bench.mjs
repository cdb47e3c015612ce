// Fringolab's web page against its budgets, measured in the system's
// Chromium: the time from navigation to the first pictures and where it goes,
// each render's time in the page beside the native benchmark's, alone and as
// the whole user event the page handles, and the bytes the page loads.
// Prints the figures; it asserts nothing.
//
//   node tests/web/bench.mjs        (after ./web.sh, and for the native
//                                    figures a Release build of bench/)
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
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

// Each visit in a fresh browser context, so that nothing comes from a cache
// of an earlier one. The window with the start-up pictures that the build
// wrote into the page is on screen at the browser's first contentful paint:
// the page paints nothing with content before it (failing that, the frame
// after the page drew them). The later stages are the page's own marks: the
// module is ready, the model has started, and its own pictures are on screen
// with the window taking input. The fastest visit shows what the page needs
// when nothing else runs, the median what it took.
async function firstPictures(browser, url) {
  const visits = [];
  for (let i = 0; i < 11; ++i) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, url, { doubles: false });
    visits.push(await page.evaluate(async () => {
      const at = (name) => performance.getEntriesByName(name)[0].startTime;
      await window.fringolab.shown;
      await window.fringolab.live;
      const painted = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0;
      return {
        shown: painted >= at('fringolab-first-pictures') ? painted : at('fringolab-first-frame'),
        module: at('fringolab-module'),
        started: at('fringolab-model-started'),
        live: at('fringolab-live-frame'),
      };
    }));
    await context.close();
  }
  const stage = (name) => median(visits.map((visit) => visit[name])).toFixed(0);
  const fastest = (name) => Math.min(...visits.map((visit) => visit[name])).toFixed(0);
  return `fastest ${fastest('shown')} ms, median ${stage('shown')} ms; then (medians) module ready ` +
         `${stage('module')}, model started ${stage('started')}, its pictures on screen and the window ` +
         `taking input ${stage('live')} (fastest ${fastest('live')})`;
}

// Milliseconds per render in the page: the fastest of many batches, each the
// mean of several runs, so that other work on the machine counts as little as
// in the native benchmarks, which time the thread's own processor time.
// `alone` hands the event to the model directly, which answers it with one
// render: a step of the wavelength slider, a tick of the draining film;
// `event` is the same user event as the page handles it, the model's answer
// and the pictures copied into their canvases included.
async function pageRenders(browser, url) {
  const page = await openPage(browser, url);
  const times = await page.evaluate(() => {
    const model = window.fringolab.model();
    const time = (run, beforeBatch = () => {}) => {
      const batches = [];
      for (let batch = 0; batch < 40; ++batch) {
        const runs = 20;
        beforeBatch();
        const start = performance.now();
        for (let i = 0; i < runs; ++i) run(i);
        batches.push((performance.now() - start) / runs);
      }
      return Math.min(...batches);
    };
    const tab = (index) => document.querySelector(`[data-control="typenb"] [data-page="${index}"]`).click();
    const slider = document.querySelector('[data-control="wlsb"]');
    const slide = (i) => {
      slider.value = 300 + (i % 2) * 600;
      slider.dispatchEvent(new Event('input'));
    };
    const step = (i) => model.scroll('wlsb', 300 + (i % 2) * 600);
    tab(0);
    const wedge = { alone: time(step), event: time(slide) };
    tab(1);
    const rings = { alone: time(step), event: time(slide) };
    tab(2);
    // The film drains in fewer ticks than all batches take: each starts on a
    // freshly dipped one.
    const dip = () => document.querySelector('[data-control="dipbt"]').click();
    const soap = { alone: time(() => model.tick('Soaptr'), dip), event: time(() => window.testClock.tick(1), dip) };
    return { wedge, rings, soap };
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
    wedge: run('air_wedge_bench', '^BM_AirWedgeRender/white_light:0/pen_width:2/'),
    rings: run('newton_rings_bench', '^BM_NewtonRingsRender/shape:0/white_light:0/'),
    soap: run('soap_film_bench', '^BM_SoapFilmRender/'),
  };
}

const { server, url } = await startServer();
const browser = await launchBrowser();
try {
  // What the page loads to start; the other windows' script and the physics
  // guide only when they are opened.
  const served = ['index.html', 'fringolab-core.js', 'fringolab-core.wasm'];
  const offline = ['index.html', 'fringolab-core.js', 'fringolab-core-wasm.js'];
  console.log(`loaded, gzipped: ${loadedBytes(served)} KB from a server, ${loadedBytes(offline)} KB from a folder`);
  const guide = readdirSync(join(site, 'guide')).map((file) => join('guide', file));
  console.log(`loaded when first opened, gzipped: the chart's and profile's script ${loadedBytes(['fringolab-windows.js'])} KB, ` +
              `the whole physics guide ${loadedBytes(guide)} KB; installing adds ` +
              `${loadedBytes(['manifest.webmanifest', 'service-worker.js'])} KB and the icons`);
  console.log('first pictures on screen after navigation, 11 fresh visits:');
  console.log(`  from a server: ${await firstPictures(browser, url)}`);
  console.log(`  from a folder: ${await firstPictures(browser, pathToFileURL(join(site, 'index.html')).href)}`);
  const page = await pageRenders(browser, url);
  const native = nativeRenders();
  const ratio = (time, experiment) => native[experiment] ? ` = ${(time / native[experiment]).toFixed(1)}x` : '';
  for (const experiment of ['wedge', 'rings', 'soap']) {
    const { alone, event } = page[experiment];
    const nativeTime = native[experiment] ? `native ${native[experiment].toFixed(3)} ms; ` : '';
    console.log(`${experiment} render: ${nativeTime}in the page ${alone.toFixed(3)} ms${ratio(alone, experiment)}, ` +
                `as a user event ${event.toFixed(3)} ms${ratio(event, experiment)}`);
  }
  // The browser hands the page a dragged pointer's moves at most once a
  // frame; an event handled well within one never leaves the slider behind.
  const longest = Math.max(...Object.values(page).map((times) => times.event));
  console.log(`longest user event: ${longest.toFixed(3)} ms, ${(longest / (1000 / 60) * 100).toFixed(0)}% of a 60 Hz frame`);
} finally {
  await browser.close();
  server.close();
}
