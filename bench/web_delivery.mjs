// How the page arrives on a first visit, in headless Chromium through the page's own server:
//   node bench/web_delivery.mjs [SITE=build/web] [--runs N=5]
// 1. bytes on the wire: every answer the server gives until the service worker has the page
//    (headers included, the worker's own fetches with them), per file;
// 2. on the slow phone network (1.6 Mbit/s, 150 ms round trip, CPU 4x slower): the first paint
//    of anything (first-contentful-paint) and the game's first drawn frame, medians of N fresh
//    visits.
import { devices, launch, site } from "../web/tests/browser.mjs";
import { serverLog, slowPhone } from "../web/tests/wire.mjs";
import { folder, option, median } from "./bench_args.mjs";

const runs = option("runs", 5);
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

const { server, url } = await site(folder);
const wire = serverLog(server);
const browser = await launch();
const started = (page) => page.waitForFunction(() => window.empire?.ready, null, { timeout: 120000, polling: 50 });

// 1. One first visit on a phone, the worker installed and taking the page.
{
  const context = await browser.newContext({ ...devices.phone });
  const page = await context.newPage();
  await page.goto(url);
  await started(page);
  await page.waitForFunction(() => navigator.serviceWorker?.controller, null, { timeout: 120000 });
  const files = new Map();
  for (const r of wire) {
    const f = files.get(r.path) ?? { times: 0, bytes: 0, encoding: r.encoding };
    files.set(r.path, { ...f, times: f.times + 1, bytes: f.bytes + r.bytes });
  }
  const total = wire.reduce((a, r) => a + r.bytes, 0);
  console.log(`first visit: ${kb(total)} on the wire in ${wire.length} answers for ${files.size} files`);
  for (const [path, f] of [...files].sort((a, b) => b[1].bytes - a[1].bytes)) {
    console.log(`  ${path}: ${kb(f.bytes)}${f.times > 1 ? ` (${f.times} times)` : ""}${f.encoding ? ` ${f.encoding}` : ""}`);
  }
  await context.close();
}

// 2. The slow phone, fresh each time.
const paint = [], frame = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.newContext({ ...devices.phone });
  const page = await context.newPage();
  await slowPhone(await context.newCDPSession(page));
  await page.goto(url, { waitUntil: "commit", timeout: 120000 });
  await started(page);
  frame.push(await page.evaluate(() => window.empire.ready));
  paint.push(await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN));
  await context.close();
}
const list = (xs) => xs.map((x) => (x / 1000).toFixed(2)).join(", ");
console.log(`slow phone, median of ${runs}: first paint ${(median(paint) / 1000).toFixed(2)} s (${list(paint)}), ` +
  `first drawn game frame ${(median(frame) / 1000).toFixed(2)} s (${list(frame)})`);

await browser.close();
server.close();
