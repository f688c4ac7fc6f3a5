// The page's figures in headless Chromium (a benchmark, not a test):
//
//   node bench/web_bench.js [SITE] [LOADS]
//
// SITE (default build-web/site) is what scripts/web.sh built. Prints the
// page's size, the time from navigation to the finished title picture on
// the canvas (the first load in a new profile, then the median of LOADS
// reloads, default 7), and what runs on the play screen left alone for 10 s.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require(path.join(__dirname, '../tests/web/serve.js'));
const puppeteer = require(path.join(__dirname, '../tests/web/node_modules/puppeteer-core'));

const site = path.resolve(process.argv[2] || 'build-web/site');
const loads = Number(process.argv[3] || 7);
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Milliseconds from navigation to the last present once the page is quiet:
// the title picture, which then waits for the player.
async function titleAfterNavigation(page, navigate) {
  await navigate();
  let last = -1;
  for (let quiet = 0; quiet < 10;) {
    await sleep(30);
    const now = await page.evaluate(() => window.presents.length);
    quiet = now === last && now > 0 ? quiet + 1 : 0;
    last = now;
  }
  return page.evaluate(() => window.presents[window.presents.length - 1]);
}

async function main() {
  let total = 0;
  for (const name of ['gloamdeck.wasm', 'gloamdeck.js', 'gloamdeck.data']) {
    const bytes = fs.statSync(path.join(site, name)).size;
    total += bytes;
    console.log(`${name}: ${bytes} bytes`);
  }
  console.log(`page: ${total} bytes (${(total / 1e6).toFixed(3)} MB) before compression`);

  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gloamdeck-bench-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 900, height: 1100});
    await page.evaluateOnNewDocument(() => {
      window.presents = [];
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function() {
        window.presents.push(performance.now());  // from the navigation's start
        return put.apply(this, arguments);
      };
    });
    const first = await titleAfterNavigation(page, () => page.goto(url));
    console.log(`title picture on the canvas, first load: ${first.toFixed(1)} ms after navigation`);
    const times = [];
    for (let i = 0; i < loads; ++i) times.push(await titleAfterNavigation(page, () => page.reload()));
    times.sort((a, b) => a - b);
    console.log(`title picture on the canvas, reloads: median ${times[Math.floor(loads / 2)].toFixed(1)} ms ` +
                `(${times.map(t => t.toFixed(1)).join(', ')})`);

    // To the play screen (a new game, or the one kept), then hands off.
    await page.keyboard.press('x');
    await sleep(500);
    if (await page.title() !== 'Gloamdeck 1.2') {
      // The select-game screen: a single scenario, started.
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
    }
    await sleep(1000);
    const before = await page.metrics();
    const presents = await page.evaluate(() => window.presents.length);
    await sleep(10000);
    const after = await page.metrics();
    const field = name => (after[name] - before[name]) * 1000;
    console.log(`play screen left alone for 10 s: script ${field('ScriptDuration').toFixed(2)} ms, ` +
                `tasks ${field('TaskDuration').toFixed(2)} ms, layouts ${after.LayoutCount - before.LayoutCount}, ` +
                `presents ${(await page.evaluate(() => window.presents.length)) - presents}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch(error => {
  console.error(error);
  process.exit(1);
});
