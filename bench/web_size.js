// The browser build's weight and start-up:
//   - the whole download (index.html, evorun.js, evorun.wasm, evorun.data) raw,
//     gzip -9 and brotli -q 11, as a static host would serve it compressed
//     (target: 2 MB with brotli at most; gzip is shown for hosts without it);
//   - the time from navigation to the first drawn home-screen frame in headless
//     Chromium, the median of several fresh page loads (target: 1 s at most).
//   node bench/web_size.js [build-web] [--loads N]     (./bench/web_size.sh builds first)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../app/web/serve.js');
const { launch, PHONE } = require('../tests/web/chromium.js');

const FILES = ['index.html', 'evorun.js', 'evorun.wasm', 'evorun.data'];
const SIZE_TARGET = 2 * 1024 * 1024;
const TIME_TARGET_MS = 1000;

const args = process.argv.slice(2);
let root = path.join(__dirname, '../build-web'), loads = 5;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--loads') loads = Number(args[++i]);
  else root = args[i];
}

function kib(bytes) {
  return `${(bytes / 1024).toFixed(1).padStart(8)} KiB`;
}

function sizes() {
  const total = { raw: 0, gzip: 0, brotli: 0 };
  console.log(`${'file'.padEnd(14)}${'raw'.padStart(13)}${'gzip'.padStart(13)}${'brotli'.padStart(13)}`);
  for (const name of FILES) {
    const file = path.join(root, name);
    if (!fs.existsSync(file)) throw new Error(`${file} is missing: build build-web first (tools/build_web.sh)`);
    const bytes = fs.readFileSync(file);
    const row = {
      raw: bytes.length,
      gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
    for (const k of Object.keys(total)) total[k] += row[k];
    console.log(`${name.padEnd(14)}${kib(row.raw)}${kib(row.gzip)}${kib(row.brotli)}`);
  }
  console.log(`${'total'.padEnd(14)}${kib(total.raw)}${kib(total.gzip)}${kib(total.brotli)}`);
  return total;
}

async function startTimes() {
  const { server, address } = await serve(root, 0);
  const browser = await launch();
  const times = [], paints = [];
  try {
    for (let i = 0; i < loads; ++i) {
      // A fresh context each time: empty cache and storage, like a first visit.
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      await page.goto(address);
      await page.waitForFunction(() => window.evoHome || window.evoFailed, null, { timeout: 60000 });
      // performance.now() counts from the navigation's start.
      const [at, paint] = await page.evaluate(() => [window.evoHome ? window.evoHome.at : null,
        (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime]);
      if (at === null) throw new Error('the page could not start the game');
      times.push(at);
      paints.push(paint);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  const order = (a, b) => a - b;
  return { times: times.sort(order), paints: paints.sort(order) };
}

(async () => {
  const total = sizes();
  console.log(`download: ${(total.gzip / 1048576).toFixed(2)} MiB gzip, ${(total.brotli / 1048576).toFixed(2)} MiB brotli ` +
    `(target ${SIZE_TARGET / 1048576} MiB with brotli: ${total.brotli <= SIZE_TARGET ? 'met' : 'MISSED'})`);
  const { times, paints } = await startTimes();
  const median = times[Math.floor(times.length / 2)];
  console.log(`first paint (the loading screen): median ${paints[Math.floor(paints.length / 2)].toFixed(0)} ms`);
  console.log(`navigation to the first home frame: median ${median.toFixed(0)} ms of ${times.length} loads ` +
    `(${times.map((t) => t.toFixed(0)).join(', ')}) (target ${TIME_TARGET_MS} ms: ${median <= TIME_TARGET_MS ? 'met' : 'MISSED'})`);
})().catch((error) => {
  console.error(`web_size: ${error.message}`);
  process.exit(1);
});
