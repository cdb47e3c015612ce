// Plays random sessions on the scene driver of every build and in the web
// page, and compares every picture, state and saved file with the native
// driver's. Run through scripts/random-sessions, which builds what it needs.
//
// Session I of seed N is the same on every run; a difference names it, with
// its events and the command that plays it again.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { generateSession } from './session_generator.mjs';
import { driverEnvironment, firstDifference, playScene, sceneFiles, unexpectedState } from './scene_builds.mjs';

const usage = `usage: scripts/random-sessions [--seed N] [--sessions K | --session I] [--events MIN-MAX]
                              [--builds native,arm64,wasm,page] [--page-sessions M]
  --seed N           the run's seed (1)
  --sessions K       how many sessions to play (20), numbered from 0
  --session I        play session I of the seed alone
  --events MIN-MAX   how many events a session has, about (10-40)
  --builds LIST      the builds held against the native driver, which always plays
  --page-sessions M  the page plays only among the first M sessions (all); it
                     leaves out those that drag a slider's thumb anywhere`;

const otherBuilds = ['arm64', 'wasm', 'page'];

function options() {
  const { values } = parseArgs({
    options: {
      seed: { type: 'string', default: '1' },
      sessions: { type: 'string', default: '20' },
      session: { type: 'string' },
      events: { type: 'string', default: '10-40' },
      builds: { type: 'string', default: 'native,arm64,wasm,page' },
      'page-sessions': { type: 'string' },
      help: { type: 'boolean' },
    },
  });
  if (values.help) {
    console.log(usage);
    process.exit(0);
  }
  const whole = (name, text) => {
    if (!/^\d+$/.test(text)) throw new Error(`--${name} takes a whole number, not "${text}"`);
    return Number(text);
  };
  const builds = values.builds.split(',').filter((build) => build && build !== 'native');
  for (const build of builds)
    if (!otherBuilds.includes(build)) throw new Error(`no build named "${build}" (native, ${otherBuilds.join(', ')})`);
  const range = /^(\d+)-(\d+)$/.exec(values.events);
  if (!range || Number(range[1]) > Number(range[2])) throw new Error(`--events takes MIN-MAX, not "${values.events}"`);
  return {
    seed: whole('seed', values.seed),
    indices: values.session !== undefined
      ? [whole('session', values.session)]
      : Array.from({ length: whole('sessions', values.sessions) }, (_, index) => index),
    eventRange: values.events,
    eventCount: { minimumEvents: Number(range[1]), maximumEvents: Number(range[2]) },
    builds,
    pageSessions: values['page-sessions'] === undefined ? Infinity : whole('page-sessions', values['page-sessions']),
  };
}

const counted = (count, noun) => `${count} ${noun}${count === 1 ? '' : 's'}`;
const quoted = (event) => `'${event.replaceAll("'", "'\\''")}'`;

function describeDifference(session, eventRange, build, difference) {
  const builds = build === 'native' ? 'native' : `native,${build}`;
  return [
    `session ${session.index} of seed ${session.seed}: ${build} ${build === 'native' ? 'failed' : 'differs'}: ${difference}`,
    `  again: scripts/random-sessions --seed ${session.seed} --session ${session.index} --events ${eventRange} --builds ${builds}`,
    '  events ({scratch} a folder for the saved files):',
    `    fringolab-scene --out OUT ${session.events.map(quoted).join(' ')}`,
  ].join('\n');
}

// The drivers, each in a scratch folder of its own: the first build that
// fails or differs from the native driver, with how, or null.
async function compareDrivers(session, builds, timeSpent) {
  const folders = [];
  let reference = null;
  try {
    for (const build of ['native', ...builds]) {
      const folder = mkdtempSync(join(tmpdir(), `fringolab-${build}-`));
      folders.push(folder);
      const started = performance.now();
      const { status, stderr } = await playScene(build, session.events, folder);
      timeSpent[build] += performance.now() - started;
      if (status !== 0) return [build, `exit status ${status}: ${stderr.trim()}`];
      const files = sceneFiles(folder, session.savedFiles);
      if (build === 'native') {
        reference = files;
        const unexpected = unexpectedState(files, session.expectedState);
        if (unexpected.length) return ['native', `the generator lost track: ${unexpected.join('; ')}`];
        continue;
      }
      const difference = firstDifference(files, reference);
      if (difference) return [build, difference];
    }
    return null;
  } finally {
    for (const folder of folders) rmSync(folder, { recursive: true, force: true });
  }
}

// The page in Chromium, whose browser starts on first use: plays a session
// and holds it against the native driver.
function pagePlayer() {
  let browsing = null;
  const start = async () => {
    const web = await import('../web/page_session.mjs');
    const inPage = await import('../web/session_in_page.mjs');
    const { server, url } = await web.startServer();
    const browser = await web.launchBrowser();
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                    'clipboard-sanitized-write']);
    return { web, inPage, server, url, browser };
  };
  return {
    async play(session) {
      browsing ??= await start();
      const page = await browsing.web.openPage(browsing.browser, browsing.url);
      try {
        await browsing.inPage.playSessionInPage(page, session);
        await browsing.inPage.assertSessionSameAsNative(page, session, driverEnvironment);
      } finally {
        await page.close();
      }
    },
    async close() {
      await browsing?.browser.close();
      browsing?.server.close();
    },
  };
}

async function main() {
  const { seed, indices, eventRange, eventCount, builds, pageSessions } = options();
  const drivers = builds.filter((build) => build !== 'page');
  const timeSpent = { native: 0, arm64: 0, wasm: 0, page: 0 };
  const played = { native: 0, arm64: 0, wasm: 0, page: 0 };
  const page = pagePlayer();
  const differing = [];
  let events = 0;
  try {
    for (const index of indices) {
      const session = generateSession(seed, index, eventCount);
      events += session.events.length;
      const onPage = builds.includes('page') && index < pageSessions && session.pageCanPlay;
      const playedOn = ['native', ...drivers, ...(onPage ? ['page'] : [])];
      for (const build of playedOn) ++played[build];
      let found = await compareDrivers(session, drivers, timeSpent);
      if (!found && onPage) {
        const started = performance.now();
        try {
          await page.play(session);
        } catch (error) {
          found = ['page', error.message];
        }
        timeSpent.page += performance.now() - started;
      }
      if (found) {
        differing.push(`session ${index} (${found[0]})`);
        console.log(describeDifference(session, eventRange, ...found));
      } else {
        console.log(`session ${index} of seed ${seed}: ${session.events.length} events, the same on ${playedOn.join(', ')}`);
      }
    }
  } finally {
    await page.close();
  }
  console.log(`${counted(indices.length, 'session')}, ${counted(events, 'event')}; time per build:`);
  for (const build of ['native', ...builds])
    console.log(`  ${build.padEnd(6)} ${(timeSpent[build] / 1000).toFixed(1).padStart(7)} s  (${counted(played[build], 'session')})`);
  if (differing.length) {
    console.log(`${differing.length} of ${counted(indices.length, 'session')} differ: ${differing.join(', ')}`);
    process.exitCode = 1;
  }
}

main().catch((error) => {
  console.error(`random-sessions: ${error.message}`);
  process.exitCode = 2;
});
