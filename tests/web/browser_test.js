// The browser test: the page in Debian's Chromium, headless, driven through
// puppeteer-core.
//
//   node tests/web/browser_test.js SITE SCRIPT_FRAMES SCRIPT GFX
//
// SITE is the folder scripts/web.sh built; SCRIPT_FRAMES plays SCRIPT
// headless (script_frames.cpp) with the pictures in GFX. The page is served
// from this machine, plays the same script, and every frame it leaves must
// equal the headless one, pixel for pixel. Then: the saved game in the
// browser's IndexedDB follows every move, a reload comes back to the same
// board, and Exit saves and says so.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require('./serve.js');
const puppeteer = require('puppeteer-core');

const [site, scriptFrames, scriptPath, gfx] = process.argv.slice(2);
const kWidth = 408;
const kHeight = 488;
// The page's clock at the start, as script_frames.cpp seeds the game.
const kPageClockMs = 23000;
const kMovesAt = 476;  // moveCount in the game file
const kBackground = [0x2e, 0x47, 0x3b];

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'gloamdeck-browser-'));
let passed = 0;
let failed = 0;

function check(what, ok, detail) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: ${what}${detail ? ` (${detail})` : ''}`);
  }
}

function readScript() {
  const steps = [];
  for (const line of fs.readFileSync(scriptPath, 'utf8').split('\n')) {
    const words = line.trim().split(/\s+/);
    if (words[0] === '' || words[0].startsWith('#')) continue;
    if (words[0] === 'key') steps.push({key: words[1], blinks: words[2] === 'blinks'});
    else steps.push({[words[0]]: [Number(words[1]), Number(words[2])], blinks: words[3] === 'blinks'});
  }
  return steps;
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// What the page's canvas holds, red, green, blue and alpha bytes.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The number of pixels that differ, and where the first one is.
function compare(actual, expected) {
  let count = 0;
  let first = '';
  for (let i = 0; i < kWidth * kHeight; ++i) {
    if (actual.compare(expected, i * 4, i * 4 + 4, i * 4, i * 4 + 4) !== 0) {
      if (count++ === 0) first = `first at (${i % kWidth}, ${Math.floor(i / kWidth)})`;
    }
  }
  return count === 0 ? '' : `${count} pixels differ, ${first}`;
}

// Until the page has presented nothing for a while: the game waits for
// input. An input that changes the picture is waited for first.
async function settle(page, presentsBefore = null) {
  if (presentsBefore !== null) {
    await page.waitForFunction(before => window.presents > before, {timeout: 5000}, presentsBefore);
  }
  let last = -1;
  for (let quiet = 0; quiet < 8;) {
    await sleep(25);
    const now = await page.evaluate(() => window.presents);
    quiet = now === last ? quiet + 1 : 0;
    last = now;
  }
}

// A saved file as the page keeps it in IndexedDB, or none.
async function savedFile(page, name) {
  const bytes = await page.evaluate(key => new Promise(resolve => {
    const open = indexedDB.open('/Data');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => resolve(null);
    };
  }), `/Data/${name}`);
  return bytes && Buffer.from(bytes);
}

async function savedMoves(page) {
  const bytes = await savedFile(page, 'DGDP.dat');
  return bytes && bytes.length === 484 ? bytes.readInt32LE(kMovesAt) : -1;
}

// The saved moves once IndexedDB has them: the copy finishes in the background.
async function savedMovesBecome(page, expected) {
  let moves = -1;
  for (let tries = 0; tries < 40 && moves !== expected; ++tries) {
    moves = await savedMoves(page);
    if (moves !== expected) await sleep(25);
  }
  return moves;
}

async function press(page, step) {
  // A typed character that the test's keyboard has no key for comes as the
  // page hears one from another layout: a keydown that names it.
  if (step.key && step.key.length === 1 && step.key.charCodeAt(0) > 126) {
    await page.evaluate(key => document.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true})), step.key);
    return;
  }
  if (step.key) {
    await page.keyboard.press(step.key);
    return;
  }
  // A canvas pixel's middle in the page, at whatever scale it is shown.
  const [x, y] = step.click || step.tap;
  const box = await page.$eval('#canvas', c => {
    const r = c.getBoundingClientRect();
    return {left: r.left, top: r.top, scale: r.width / c.width};
  });
  const at = [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
  if (step.tap) await page.touchscreen.tap(...at);
  else await page.mouse.click(...at);
}

async function main() {
  const expected = path.join(scratch, 'frames');
  childProcess.execFileSync(scriptFrames, [scriptPath, gfx, expected], {stdio: 'inherit'});
  const frame = name => fs.readFileSync(path.join(expected, `${name}.rgba`));
  const moves = fs.readFileSync(path.join(expected, 'moves.txt'), 'utf8').trim().split('\n').map(Number);
  const titles = fs.readFileSync(path.join(expected, 'titles.txt'), 'utf8').split('\n');
  const steps = readScript();

  const server = await serve(path.resolve(site));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  // The sandbox needs a user's namespaces; root has none to give it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir: path.join(scratch, 'profile'),
  });
  try {
    const page = await browser.newPage();
    // Twice the canvas fits: clicks and taps are mapped back from a scaled
    // picture.
    await page.setViewport({width: 900, height: 1100, hasTouch: true});
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
    await page.evaluateOnNewDocument(clock => {
      // The seed comes from the clock: the same start as the headless one.
      Date.now = () => clock;
      window.presents = 0;
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function() {
        ++window.presents;
        return put.apply(this, arguments);
      };
    }, kPageClockMs);

    await page.goto(url);
    await page.waitForFunction(() => window.presents > 0);
    await settle(page);
    const title = compare(await canvasPixels(page), frame(0));
    check('the title picture on the canvas', title === '', title);
    check("the window's title as the page's", (await page.title()) === titles[0], await page.title());
    const size = await page.$eval('#canvas', c => [c.width, c.height, c.getBoundingClientRect().width]);
    check('a backing store of 408x488, shown at 2x', size.join() === '408,488,816', size.join());

    let beforeQuestion = null;
    for (let i = 0; i < steps.length; ++i) {
      const step = steps[i];
      const name = `step ${i + 1} (${step.key ? `key ${step.key}` : step.click ? `click ${step.click}` : `tap ${step.tap}`})`;
      const before = await canvasPixels(page);
      const changes = step.blinks || compare(frame(i + 1), frame(i)) !== '';
      const presents = await page.evaluate(() => window.presents);
      await press(page, step);
      await settle(page, changes ? presents : null);
      const now = await canvasPixels(page);
      if (!step.blinks) {
        const difference = compare(now, frame(i + 1));
        check(`${name}: the frame the headless game leaves`, difference === '', difference);
      }
      const title = await page.title();
      check(`${name}: the window's title as the page's`, title === titles[i + 1], `${title}, not ${titles[i + 1]}`);
      if (/^[1-7]$/.test(step.key || '')) {
        check(`${name}: a move`, moves[i + 1] === moves[i] + 1, `${moves[i]} then ${moves[i + 1]}`);
      }
      if (moves[i + 1] !== moves[i]) {
        const kept = await savedMovesBecome(page, moves[i + 1]);
        check(`${name}: the move kept in IndexedDB`, kept === moves[i + 1], `${kept}, not ${moves[i + 1]}`);
      }
      if (step.key === 'Q') {
        check(`${name}: a question on the canvas`, compare(now, before) !== '');
        beforeQuestion = before;
      }
      if (step.key === 'N' && beforeQuestion) {
        const difference = compare(now, beforeQuestion);
        check(`${name}: No puts every pixel back`, difference === '', difference);
      }
      if (step.key === 'U') {
        check(`${name}: a move taken back`, moves[i + 1] === moves[i] - 1, `${moves[i]} then ${moves[i + 1]}`);
      }
    }
    const lastMoves = moves[steps.length];

    // A reload: the title, then the same board.
    const comeBack = async what => {
      await page.reload();
      await page.waitForFunction(() => window.presents > 0);
      await settle(page);
      check(`${what}: the title picture again`, compare(await canvasPixels(page), frame(0)) === '');
      await page.keyboard.press('x');
      await settle(page);
      const difference = compare(await canvasPixels(page), frame('reload'));
      check(`${what}: the same board`, difference === '', difference);
      check(`${what}: the same saved moves`, (await savedMoves(page)) === lastMoves);
    };
    await comeBack('a reload');

    // Exit saves and says so on the cleared screen.
    await page.keyboard.press('Q');
    await settle(page);
    await page.keyboard.press('Y');
    await settle(page);
    const farewell = await canvasPixels(page);
    let ink = 0;
    let other = 0;
    for (let i = 0; i < kWidth * kHeight; ++i) {
      const background = farewell[4 * i] === kBackground[0] && farewell[4 * i + 1] === kBackground[1] &&
                         farewell[4 * i + 2] === kBackground[2];
      const y = Math.floor(i / kWidth);
      if (background) continue;
      if (y >= kHeight / 2 - 12 && y < kHeight / 2 + 12) ++ink;
      else ++other;
    }
    check('Exit: the cleared screen with its two lines', ink > 200 && other === 0, `${ink} pixels of text, ${other} elsewhere`);
    await comeBack('after Exit, a reload');

    // The select-game screen's own exit saves too, with the screen it left.
    await page.keyboard.press('N');
    await settle(page);
    await page.keyboard.press('Y');
    await settle(page);
    await page.keyboard.press('Escape');
    await settle(page);
    const settings = await savedFile(page, 'DGDG.dat');
    const screen = settings && settings.length === 52 ? settings.readInt32LE(4) : -1;
    check('Exit from the select-game screen: kept, to open there again', screen === 1, `screen ${screen}`);
    // The name typed at the start, its e with diaeresis a Latin-1 byte and
    // the Cyrillic letter refused.
    const typed = Buffer.from([...Buffer.from('Alistair', 'latin1'), 0xEB, 0]);  // the x ended the title picture
    const name = settings && settings.length === 52 ? settings.subarray(12, 12 + typed.length) : Buffer.alloc(0);
    check('the name typed in the page, kept in Latin-1', name.equals(typed), name.toString('hex'));
    check('no script error', errors.length === 0, errors.join('; '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
}

main().then(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}, error => {
  console.log(`browser test: ${error.stack || error}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  fs.rmSync(scratch, {recursive: true, force: true});
  process.exit(1);
});
