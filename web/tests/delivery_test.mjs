// How the page arrives, one case a run (CTest runs each as its own test):
//   node web/tests/delivery_test.mjs SITE CASE
// A first visit through the real server moves each file once and compressed; the first frame is
// the page's own title and bar, before any script of ours or the module has come; the bar follows
// the download; a module that cannot load is said so, with a retry that works; a new build on the
// server takes over at the start after the old page is closed, its own files and not the old ones.
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { devices, runCase, site } from "./browser.mjs";
import { pageLog, serverLog, slowPhone } from "./wire.mjs";

const [folder, name] = process.argv.slice(2);
const web = join(dirname(fileURLToPath(import.meta.url)), "..");

function expect(what, ok, seen) {
  if (!ok) throw new Error(`${what} (seen: ${JSON.stringify(seen)})`);
}
// Files the server keeps a compressed copy of (the build writes .br and .gz beside these).
const compressible = /\.(html|js|css|wasm|webmanifest|json|svg)$|\/$/;
const started = (page) => page.waitForFunction(() => window.empire?.started, null, { timeout: 60000 });

// The splash as the page shows it: its texts, the bar's share, and whether the game has started.
const splash = (page) => page.evaluate(() => {
  const box = (id) => document.getElementById(id)?.getBoundingClientRect();
  const shown = (id) => {
    const e = document.getElementById(id);
    return !!e && !e.closest("[hidden]") && box(id).width > 0 && box(id).height > 0;
  };
  return {
    present: !!document.getElementById("splash"),
    title: document.querySelector("#splash h1")?.textContent ?? null,
    bar: shown("progress"), status: shown("status") ? document.getElementById("status").textContent : null,
    problem: shown("problem") ? document.getElementById("problem-text").textContent : null,
    retry: shown("retry"), game: !!window.empire,
  };
});

// Pixels of a screenshot inside a box of the page (CSS pixels): how many are near `colour`.
async function pixelsNear(page, png, box, colour) {
  return page.evaluate(async ([b64, box, colour]) => {
    const img = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const scale = img.width / innerWidth;
    const c = new OffscreenCanvas(img.width, img.height).getContext("2d");
    c.drawImage(img, 0, 0);
    const d = c.getImageData(Math.round(box.x * scale), Math.round(box.y * scale), Math.max(1, Math.round(box.width * scale)),
      Math.max(1, Math.round(box.height * scale))).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (Math.max(...[0, 1, 2].map((k) => Math.abs(d[i + k] - colour[k]))) <= 24) n++;
    return n;
  }, [png.toString("base64"), box, colour]);
}

const cases = {
  // A first visit on a phone, until the service worker has the page for offline: every file comes
  // from the server once, compressed where it compresses, and the worker fetches nothing again.
  async first_visit_moves_each_byte_once({ browser, url, server }) {
    const wire = serverLog(server);
    const context = await browser.newContext({ ...devices.phone });
    const page = await context.newPage();
    const responses = await pageLog(await context.newCDPSession(page));
    await page.goto(url);
    await started(page);
    // Installed and taking the page: the worker has its cache filled by now.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    const count = new Map();
    for (const r of wire) count.set(r.path, (count.get(r.path) ?? 0) + 1);
    const twice = [...count].filter(([, n]) => n > 1);
    expect("no file is fetched twice", twice.length === 0, { twice, wire });
    expect("every answer is a whole file", wire.every((r) => r.status === 200), wire);
    const shell = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((k) => k.startsWith("empire-")));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    for (const path of shell) expect(`${path}, kept by the worker, came over the network once`, count.get(path) === 1, [...count]);
    for (const r of wire) {
      if (!compressible.test(r.path) || !/\b(br|gzip)\b/.test(r.accepts)) continue;
      expect(`${r.path} is sent compressed (the browser takes ${r.accepts})`, /^(br|gzip)$/.test(r.encoding), r);
    }
    // The page's own view: what it took from the network, once each, decoded as it was sent.
    const seen = responses().filter((r) => r.network);
    for (const s of seen) {
      expect(`the page took ${s.path} from the network once`, seen.filter((o) => o.path === s.path).length === 1, seen);
      const r = wire.find((w) => w.path === s.path);
      expect(`the page got ${s.path} as the server sent it`, r && r.encoding === s.encoding, { s, r });
    }
    const total = wire.reduce((a, r) => a + r.bytes, 0);
    console.log(`first visit: ${wire.length} answers, ${(total / 1024).toFixed(1)} KB on the wire:`);
    for (const r of wire) console.log(`  ${r.path} ${r.bytes} B ${r.encoding || "as it is"}`);
    await context.close();
  },

  // Every script of ours and the module held back: the page still paints its title and its bar
  // in its first frame. Let go, the game starts and the title screen goes.
  async first_frame_before_the_module({ browser, url }) {
    const context = await browser.newContext({ ...devices.phone });
    const page = await context.newPage();
    const held = [];
    let holding = true;
    await page.route(/\.(js|wasm)(\?|$)/, (route) => (holding ? held.push(route) : route.continue()));
    await page.goto(url, { waitUntil: "commit" });
    await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0, null, { timeout: 30000 });
    const first = await splash(page);
    expect("the first frame has the title and the bar, and no game yet",
      first.title === "Empire" && first.bar && first.status?.startsWith("Downloading the game") && !first.game, first);
    expect("the module and the scripts are held", held.some((r) => r.request().url().endsWith(".wasm")), held.map((r) => r.request().url()));
    // CDP's own capture: Playwright's would wait for the document to finish loading.
    const cdp = await context.newCDPSession(page);
    const png = Buffer.from((await cdp.send("Page.captureScreenshot", { format: "png" })).data, "base64");
    const title = await page.locator("#splash h1").boundingBox();
    const bar = await page.locator("#progress").boundingBox();
    const white = await pixelsNear(page, png, title, [255, 255, 255]);
    const track = await pixelsNear(page, png, bar, [0x3b, 0x47, 0x5a]);
    expect("the title is drawn", white > 50, { white, title });
    expect("the bar is drawn", track > 0.5 * bar.width * bar.height, { track, bar });
    const size = await page.evaluate(() => Math.min(...[...document.querySelectorAll("#splash h1, #status, #retry")]
      .map((e) => parseFloat(getComputedStyle(e).fontSize))));
    expect("the splash's text is at least 14 CSS px", size >= 14, size);
    holding = false;
    for (const r of held.splice(0)) await r.continue();
    await started(page);
    expect("the title screen is gone once the game shows", !(await splash(page)).present, await splash(page));
    await context.close();
  },

  // On the slow phone network the bar moves with the bytes (a share between 0 and 100 shown
  // on the way) and ends full.
  async progress_follows_the_download({ browser, url }) {
    const context = await browser.newContext({ ...devices.phone });
    await context.addInitScript(() => {
      window.progressSeen = [];
      new MutationObserver((list) => {
        for (const m of list) if (m.target.id === "progress") window.progressSeen.push(Number(m.target.getAttribute("aria-valuenow")));
      }).observe(document, { attributes: true, attributeFilter: ["aria-valuenow"], subtree: true });
    });
    const page = await context.newPage();
    await slowPhone(await context.newCDPSession(page));
    await page.goto(url, { waitUntil: "commit" });
    await started(page);
    const seen = await page.evaluate(() => window.progressSeen);
    expect("the bar never goes back", seen.every((v, i) => i === 0 || v >= seen[i - 1]), seen);
    expect("the bar shows shares on the way", seen.filter((v) => v > 0 && v < 100).length >= 2, seen);
    expect("the bar ends full", seen.at(-1) === 100, seen);
    await context.close();
  },

  // A module that cannot load: the page says why, with "Try again"; the retry loads it and the
  // game starts. Without WebAssembly the page says that instead.
  async failed_download_retried({ browser, url }) {
    const failures = [
      ["the network failing", (route) => route.abort("failed"), /network failed/],
      ["the server failing", (route) => route.fulfill({ status: 503, body: "busy" }), /server answered 503/],
      ["a damaged file", (route) => route.fulfill({ status: 200, contentType: "application/wasm", body: Buffer.from("\0asm\x01\0\0\0\x99\x99") }), /damaged/],
    ];
    for (const [what, fail, says] of failures) {
      const context = await browser.newContext({ ...devices.phone });
      const page = await context.newPage();
      let failing = true;
      await page.route(/\.wasm(\?|$)/, (route) => (failing ? fail(route) : route.continue()));
      await page.goto(url);
      await page.waitForFunction(() => !document.getElementById("problem").hidden, null, { timeout: 30000 });
      const shown = await splash(page);
      expect(`${what}: the page says so, with a retry`, says.test(shown.problem ?? "") && shown.retry && !shown.bar, shown);
      failing = false;
      await page.click("#retry");
      await started(page);
      expect(`${what}: the retry started the game`, !(await splash(page)).present, await splash(page));
      await context.close();
    }
    const context = await browser.newContext({ ...devices.phone });
    await context.addInitScript(() => delete window.WebAssembly);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => !document.getElementById("problem").hidden, null, { timeout: 30000 });
    const shown = await splash(page);
    expect("without WebAssembly the page says so", /cannot run WebAssembly/.test(shown.problem ?? "") && shown.retry, shown);
    await context.close();
  },
};

// The site written again by the build's own script from a copy of the host's files, `change`
// made to that copy: a new build on the server.
function build(out, source, change = () => {}) {
  const glyphs = /unicode-range: ([^;]+);/.exec(readFileSync(join(folder, "index.html"), "utf8"))[1];
  change(source);
  execFileSync(process.execPath, [join(web, "build", "site.mjs"), out, source, join(folder, "empire.wasm"), join(folder, "cut-fonts"), glyphs]);
}

// Waits until the page's worker registration is as `ready` says (a function's source), for 30 s at most.
async function workerState(page, what, ready) {
  const ok = await page.evaluate(async (source) => {
    const r = await navigator.serviceWorker.getRegistration();
    const test = new Function("r", `return (${source})(r);`);
    for (const end = Date.now() + 30000; !test(r); await new Promise((done) => setTimeout(done, 50))) {
      if (Date.now() > end) return false;
    }
    return true;
  }, ready.toString());
  expect(what, ok, null);
}

cases.new_build_takes_over = async ({ browser }) => {
  const dir = mkdtempSync(join(tmpdir(), "empire-update-"));
  const out = join(dir, "site"), source = join(dir, "web");
  mkdirSync(out);
  for (const f of readdirSync(folder).filter((f) => /^icon.*\.png$/.test(f))) cpSync(join(folder, f), join(out, f));
  cpSync(join(web, "host"), join(source, "host"), { recursive: true });
  cpSync(join(web, "worker"), join(source, "worker"), { recursive: true });
  build(out, source);
  const { server, url } = await site(out);
  const context = await browser.newContext({ ...devices.desktop });
  const version = (page) => page.evaluate(() => window.buildVersion ?? 1);
  const open = async () => {
    const page = await context.newPage();
    await page.goto(url);
    await started(page);
    return page;
  };
  try {
    let page = await open();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    // The browser's HTTP cache keeps this build's main.js; the new one differs from it.
    build(out, source, (s) => appendFileSync(join(s, "host", "main.js"), "\nwindow.buildVersion = 2;\n"));
    await page.reload();
    await started(page);
    expect("a page open while the new build comes plays on the old one", (await version(page)) === 1, null);
    await workerState(page, "the new build's worker waits", (r) => r.waiting !== null);
    await page.close();
    // Its page closed, the old worker gives way; the start after that is the new build.
    page = await open();
    await workerState(page, "the new build's worker is active", (r) => !r.waiting && !r.installing && r.active?.state === "activated");
    await page.close();
    page = await open();
    expect("the start after the old page closed is the new build, with its own files", (await version(page)) === 2, null);
  } finally {
    await context.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
};

if (!cases[name]) {
  console.error(`usage: delivery_test.mjs SITE CASE; cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
await runCase(name, folder, (args) => cases[name](args));
