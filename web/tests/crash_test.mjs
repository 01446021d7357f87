// The page's save survives a killed browser: a browser with its own profile plays the page (ten
// keys written together each frame, a flush every third frame) and is killed with SIGKILL at a
// random moment, again and again. After each relaunch the game starts, no value flushed before
// the kill is lost, and the ten keys agree (no frame was half written).
//   node web/tests/crash_test.mjs SITE [KILLS] [broken]
// EMPIRE_CRASH_SEED=N replays a run; EMPIRE_CRASH_KILLS=N asks for more kills than KILLS. "broken"
// plays the deliberately wrong store (store.js): the run passes only when it catches it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { chromiumOnPath, site } from "./browser.mjs";

const [folder, killsArg, mode] = process.argv.slice(2);
const kills = Math.max(Number(killsArg ?? 30), Number(process.env.EMPIRE_CRASH_KILLS ?? 0));
const seed = Number(process.env.EMPIRE_CRASH_SEED ?? Math.floor(Math.random() * 2 ** 31));
let state = seed >>> 0;
// mulberry32: small, and the same on every machine.
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}

// Chromium started by hand, so that its process can be killed without a word.
async function startBrowser(profile) {
  const args = ["--headless", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--no-first-run",
    "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "about:blank"];
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  const child = spawn(chromiumOnPath(), args, { detached: true, stdio: ["ignore", "ignore", "pipe"] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error(`the browser did not start: ${text}`)), 30000);
    child.stderr.on("data", (d) => {
      text += d;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    child.on("exit", () => reject(new Error(`the browser ended: ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return { child, browser };
}
function kill(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve();
    child.once("exit", resolve);
    try {
      process.kill(-child.pid, "SIGKILL");  // the browser and every process it started
    } catch {
      resolve();
    }
  });
}

const profile = mkdtempSync(join(tmpdir(), "empire-crash-"));
const { server, url } = await site(folder);
const address = `${url}?clock=test${mode === "broken" ? "&store=broken" : ""}`;
let flushed = 0;   // the highest value the page reported flushed
let landed = 0;    // kills that came while frames were being written
let problem = null;
console.log(`crash test: seed ${seed}, ${kills} kills${mode === "broken" ? ", the broken store" : ""}`);
try {
  for (let round = 0; round <= kills && !problem; round++) {
    const { child, browser } = await startBrowser(profile);
    try {
      const context = browser.contexts()[0];
      const page = context.pages()[0] ?? (await context.newPage());
      page.on("console", (m) => {
        const f = m.text().match(/^flushed (\d+)$/);
        if (f) flushed = Math.max(flushed, Number(f[1]));
      });
      await page.goto(address);
      await page.waitForFunction(() => window.empire?.started || window.empire?.refused, null, { timeout: 30000 });
      const values = await page.evaluate(() => Array.from({ length: 10 }, (_, i) => window.empire.key(`Test/${i}`)));
      const value = values[0] ?? 0;
      if (!values.every((v) => v === values[0])) problem = `after kill ${round}: a frame was half written: ${JSON.stringify(values)}`;
      else if (value < flushed) problem = `after kill ${round}: ${value} is back, but ${flushed} had been flushed`;
      if (problem || round === kills) break;
      await page.evaluate((start) => {
        window.crashRun = (async () => {
          for (let n = start + 1; ; n++) {
            window.empire.testWrite(n);
            await new Promise((r) => requestAnimationFrame(r));
            if (n % 3 === 0) window.empire.flush().then(() => console.log(`flushed ${n}`));
          }
        })();
      }, value);
      await new Promise((r) => setTimeout(r, 150 + random() * 600));
      const now = await page.evaluate(() => window.empire.key("Test/0")).catch(() => null);
      if (now !== null && now > value) landed++;
    } finally {
      await kill(child);
      await browser.close().catch(() => {});
    }
  }
} finally {
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`crash test: ${landed} of ${kills} kills landed while frames were written; the last flushed value was ${flushed}`);
if (mode === "broken") {
  if (!problem) {
    console.error(`FAIL (seed ${seed}): the broken store came through ${kills} kills unnoticed`);
    process.exit(1);
  }
  console.log(`ok: the broken store was caught: ${problem}`);
  process.exit(0);
}
if (problem) {
  console.error(`FAIL (seed ${seed}; EMPIRE_CRASH_SEED=${seed} replays it): ${problem}`);
  process.exit(1);
}
console.log("ok crash consistency");
