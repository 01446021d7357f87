// What the open page costs the machine: the CPU time of Chromium's renderer and GPU processes
// (CDP SystemInfo.getProcessInfo) while the game sits open, against reference pages, in turns:
//   node bench/web_cpu.mjs [SITE=build/web] [--runs N=3] [--seconds S=20] [--regrow R=12]
// 1. still: the game scene with both fields ripe and nothing running, S seconds, against a static
//    page (no script) for as long;
// 2. regrowing: the same scene during its fields' 15 s regrow (a returning player's save starts
//    it), R seconds from 2 s after the first frame, against a blank page whose requestAnimationFrame
//    loop does nothing, for as long.
// One page is open at a time, each in a fresh context, so that the renderers' sum is its own; the
// GPU process is the browser's one. Headless, --disable-gpu (software drawing), real clock.
import { readdirSync, statSync, cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { devices, launch, site } from "../web/tests/browser.mjs";
import { blob, returning } from "./web_saves.mjs";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};
const folder = resolve(args.find((a, i) => !a.startsWith("--") && !args[i - 1]?.startsWith("--")) ?? "build/web");
const runs = option("runs", 3), seconds = option("seconds", 20), regrow = option("regrow", 12);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const dir = mkdtempSync(join(tmpdir(), "empire-cpu-"));
// Copies: the server sends no file whose real path is outside its folder.
for (const f of readdirSync(folder)) if (statSync(join(folder, f)).isFile() || f === "fonts") cpSync(join(folder, f), join(dir, f), { recursive: true });
writeFileSync(join(dir, "static.html"), `<!doctype html><html><head><meta charset="utf-8"></head>
<body style="margin:0;background:#1c2430;color:#fff"><h1>Empire</h1><p>A page that does nothing.</p></body></html>`);
writeFileSync(join(dir, "loop.html"), `<!doctype html><html><head><meta charset="utf-8"></head>
<body style="margin:0"><canvas style="width:100vw;height:100vh;display:block"></canvas><script>
const beat = () => requestAnimationFrame(beat); beat();</script></body></html>`);
const { server, url } = await site(dir);
const browser = await launch();
const cdp = await browser.newBrowserCDPSession();

// CPU seconds of the renderers and of the GPU process so far.
async function cpu() {
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const sum = (type) => processInfo.filter((p) => p.type === type).reduce((a, p) => a + p.cpuTime, 0);
  return { renderer: sum("renderer"), gpu: sum("GPU") };
}
async function measure(ms) {
  const from = await cpu();
  await sleep(ms);
  const to = await cpu();
  const pct = (k) => ((to[k] - from[k]) / (ms / 1000)) * 100;
  return { renderer: pct("renderer"), gpu: pct("gpu"), total: pct("renderer") + pct("gpu") };
}
async function open(path, save) {
  const context = await browser.newContext({ ...devices.phone });
  if (save) await context.addInitScript((s) => localStorage.getItem("empire.save") || localStorage.setItem("empire.save", s), blob(save));
  const page = await context.newPage();
  await page.goto(url + path);
  return { context, page };
}

const rows = { still: [], static: [], regrowing: [], loop: [] };
const line = (name, r) => `${name} ${r.total.toFixed(2)} % (renderer ${r.renderer.toFixed(2)} + GPU ${r.gpu.toFixed(2)})`;
for (let run = 0; run < runs; ++run) {
  {
    const { context, page } = await open("", [...returning]);
    await page.waitForFunction(() => window.empire?.ready, null, { timeout: 30000 });
    await page.evaluate(() => window.empire.ready);
    await sleep(2000);
    const from = await page.evaluate(() => window.empire.drawn().frames);
    rows.regrowing.push(await measure(regrow * 1000));
    const drawn = (await page.evaluate(() => window.empire.drawn().frames)) - from;
    // Ripe 15 s after the start, and the crops' tweens after it: still once both crops show and
    // the loop has asked for no animation frame for 3 s.
    const state = () => page.evaluate(() => ({ beats: window.empire.run().beats,
      ripe: window.empire.shown("Empire/WheatField/Crop") === true && window.empire.shown("Empire/WoodField/Crop") === true }));
    for (let last = await state(), quiet = 0, waited = 0; quiet < 3000; waited += 250) {
      if (waited > 40000) throw new Error("the game scene did not come to rest in 40 s");
      await sleep(250);
      const now = await state();
      quiet = now.ripe && now.beats === last.beats ? quiet + 250 : 0;
      last = now;
    }
    const before = await page.evaluate(() => window.empire.run().beats);
    rows.still.push(await measure(seconds * 1000));
    const beats = (await page.evaluate(() => window.empire.run().beats)) - before;
    console.log(`run ${run + 1}: game ${line("regrowing", rows.regrowing.at(-1))}, ${(drawn / regrow).toFixed(1)} frames drawn a second;` +
      ` ${line("still", rows.still.at(-1))}, ${beats} animation frames`);
    await context.close();
  }
  for (const [name, path, ms] of [["loop", "loop.html", regrow * 1000], ["static", "static.html", seconds * 1000]]) {
    const { context } = await open(path);
    await sleep(1000);
    rows[name].push(await measure(ms));
    console.log(`run ${run + 1}: ${line(name === "loop" ? "empty requestAnimationFrame loop" : "static page", rows[name].at(-1))}`);
    await context.close();
  }
}
await browser.close();
server.close();
rmSync(dir, { recursive: true, force: true });

const m = (name, k = "total") => median(rows[name].map((r) => r[k]));
console.log(`medians of ${runs}, % of a core: still game ${m("still").toFixed(2)} (renderer ${m("still", "renderer").toFixed(2)}` +
  ` + GPU ${m("still", "gpu").toFixed(2)}) against a static page ${m("static").toFixed(2)};` +
  ` regrowing ${m("regrowing").toFixed(2)} (${m("regrowing", "renderer").toFixed(2)} + ${m("regrowing", "gpu").toFixed(2)})` +
  ` against an empty loop ${m("loop").toFixed(2)} (${m("loop", "renderer").toFixed(2)} + ${m("loop", "gpu").toFixed(2)}):` +
  ` ${(m("regrowing") / m("loop")).toFixed(2)}x the loop`);
