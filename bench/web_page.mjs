// The page's figures, side by side in one run in headless Chromium on this machine:
//   node bench/web_page.mjs [SITE=build/web] [--minutes M=5] [--runs N=9]
// 1. what a visit downloads: the module and the host, gzipped; 2. navigation to the first drawn
// game frame against a plain page that draws one rectangle; 3. a frame's cost at 1280x720, scale
// 1, with the game scene idle and with every countdown running; 4. the page's memory (JS heap and
// the module's memory) after M minutes of play (0 leaves it out).
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { devices, launch, site } from "../web/tests/browser.mjs";
import { Player } from "../web/tests/player.mjs";
import { blob, busy, returning } from "./web_saves.mjs";
import { folder, option, median } from "./bench_args.mjs";

const minutes = option("minutes", 5);
const runs = option("runs", 9);
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const mb = (n) => `${(n / 1048576).toFixed(1)} MB`;

// 1. Download size.
// The module the page loads is the hashed one; the linker's empire.wasm beside it is not sent.
const files = readdirSync(folder).filter((f) => /\.(wasm|js|html|css)$/.test(f) && f !== "empire.wasm");
let raw = 0, packed = 0;
for (const f of files) {
  const body = readFileSync(join(folder, f));
  raw += body.length;
  packed += gzipSync(body, { level: 9 }).length;
}
const fonts = readdirSync(join(folder, "fonts")).map((f) => gzipSync(readFileSync(join(folder, "fonts", f)), { level: 9 }).length);
console.log(`download: module + host ${kb(packed)} gzipped (${kb(raw)} raw, ${files.length} files: ${files.join(" ")});` +
  ` fonts ${kb(fonts.reduce((a, b) => a + b, 0))} gzipped besides`);

// The site with the floor page beside it.
const dir = mkdtempSync(join(tmpdir(), "empire-bench-"));
// Copies: the server sends no file whose real path is outside its folder, so links would not do.
for (const f of readdirSync(folder)) if (statSync(join(folder, f)).isFile() || f === "fonts") cpSync(join(folder, f), join(dir, f), { recursive: true });
writeFileSync(join(dir, "floor.html"), `<!doctype html><html><head><meta charset="utf-8"></head><body style="margin:0">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script type="module">
const c = document.getElementById("c"); c.width = innerWidth; c.height = innerHeight;
window.drawn = new Promise((done) => requestAnimationFrame(() => {
  const ctx = c.getContext("2d"); ctx.fillStyle = "#3c6"; ctx.fillRect(10, 10, 200, 100); ctx.getImageData(0, 0, 1, 1);
  done(performance.now());
}));</script></body></html>`);
const { server, url } = await site(dir);
const browser = await launch();

async function open(device, query, save) {
  const context = await browser.newContext({ ...devices[device] });
  if (save) await context.addInitScript((s) => localStorage.getItem("empire.save") || localStorage.setItem("empire.save", s), blob(save));
  const page = await context.newPage();
  await page.goto(url + query);
  return { context, page };
}

// 2. Navigation to the first drawn frame, the game's against the floor's, alternating.
// Where the game's time goes: the page's own marks (ms since navigation) and its first frame.
const game = [], floor = [], marks = {};
const stages = () => {
  const at = {};
  for (const m of performance.getEntriesByType("mark")) at[m.name] = m.startTime;
  const f = performance.getEntriesByName("first frame")[0];
  if (f) at["first frame took"] = f.duration;
  return at;
};
for (let i = 0; i < runs; i++) {
  for (const [list, query, wait] of [[floor, "floor.html", () => window.drawn], [game, "", () => window.empire.ready]]) {
    const { context, page } = await open("desktop", query);
    await page.waitForFunction(() => window.drawn || window.empire?.ready);
    list.push(await page.evaluate(wait));
    if (list === game) for (const [name, t] of Object.entries(await page.evaluate(stages))) (marks[name] ??= []).push(t);
    await context.close();
  }
}
console.log(`first frame after navigation (median of ${runs}): game ${median(game).toFixed(1)} ms, ` +
  `plain page drawing a rectangle ${median(floor).toFixed(1)} ms: ${(median(game) / median(floor)).toFixed(2)}x`);
console.log(`  the game's stages (medians): ${Object.entries(marks).map(([n, ts]) => `${n} ${median(ts).toFixed(1)} ms`).join(", ")}`);

// 3. Frame cost at 1280x720, device scale 1.
for (const [name, save] of [["game scene idle", returning], ["every countdown running", busy()]]) {
  const { context, page } = await open("desktop", "?measure=1", save);
  await page.waitForFunction(() => window.empire?.ready);
  await page.evaluate(() => window.empire.ready);
  const player = new Player(page, "desktop");
  await player.frames(60);
  await page.evaluate(() => window.empire.frameCosts());
  await player.frames(300);
  const costs = await page.evaluate(() => window.empire.frameCosts());
  const call = costs.map((c) => c[0]), all = costs.map((c) => c[1]);
  const running = await page.evaluate(() => window.empire.text("Empire/Tenkaido/UpgradeTimer/Text"));
  console.log(`frame cost, ${name} (${costs.length} frames${save.length > 10 ? `, Tenkaido upgrade at ${running}` : ""}): ` +
    `game step and drawing calls median ${median(call).toFixed(2)} ms (95th ${pct(call, 0.95).toFixed(2)}), ` +
    `with the canvas finished median ${median(all).toFixed(2)} ms (95th ${pct(all, 0.95).toFixed(2)})`);
  await context.close();
}

// 4. Memory after minutes of play on the phone: harvests, menus and pinches (--minutes 0: none).
if (minutes > 0) {
  const { context, page } = await open("phone", "?clock=test&measure=1");
  await page.waitForFunction(() => window.empire?.ready);
  await page.evaluate(() => window.empire.ready);
  const p = new Player(page, "phone");
  const cdp = await context.newCDPSession(page);
  await p.tap("Canvas/NamePanel/SkipButton");
  for (let i = 0; i < 3; i++) await p.drag("Canvas/WelcomeMessage/Rules", 0, -150);
  await p.tap("Canvas/WelcomeMessage/OkButton");
  await p.wait(2.1);
  await p.tap("Canvas/WelcomeGift/CloseButton");
  const end = Date.now() + minutes * 60e3;
  let rounds = 0;
  while (Date.now() < end) {
    await p.wait(20);
    for (const crop of ["Empire/WheatField/Crop", "Empire/WoodField/Crop"]) if (await p.shown(crop)) await p.tap(crop);
    await p.tap("Empire/Tenkaido");
    await p.wait(1.2);
    await p.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await p.frames(20);
    await p.tap("Canvas/TenkaidoUpgradeMenu/CloseButton");
    await p.pinch(422, 195, 80, 200, 6);
    await p.pinch(422, 195, 200, 80, 6);
    await p.frames(60);
    await page.evaluate(() => window.empire.frameCosts());
    rounds++;
  }
  const heap = await cdp.send("Runtime.getHeapUsage");
  const wasm = await page.evaluate(() => window.empire.wasmBytes());
  await cdp.send("HeapProfiler.collectGarbage");
  const after = await cdp.send("Runtime.getHeapUsage");
  console.log(`memory after ${minutes} min of play (${rounds} rounds of harvests, a menu, two pinches): JS heap ` +
    `${mb(heap.usedSize)} used (${mb(after.usedSize)} after a collection), module memory ${mb(wasm)}: ` +
    `${mb(heap.usedSize + wasm)} in all`);
  await context.close();
}

await browser.close();
server.close();
rmSync(dir, { recursive: true });
