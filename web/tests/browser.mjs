// Drives the page in the system's Chromium (never a downloaded browser) for the page's tests
// and measurements: a phone (844x390, touch, device scale 3) or a desktop (1280x720, a mouse).
import { chromium } from "playwright-core";
import { accessSync, constants, existsSync } from "node:fs";
import { delimiter, join } from "node:path";
import { serve } from "../serve.mjs";

export const devices = {
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false },
};

export function chromiumOnPath() {
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (scripts/bootstrap installs it)");
}

const options = () => ({
  executablePath: chromiumOnPath(),
  headless: true,
  // Playwright adds --no-sandbox itself when the sandbox is off; it must be off as root only.
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run"],
});

// `args`: more of Chromium's switches (a debugging port for Lighthouse, bench/web_a11y.mjs).
export async function launch(args = []) {
  const o = options();
  return chromium.launch({ ...o, args: [...o.args, ...args] });
}

// A browser whose profile (and so its IndexedDB) lives on disk in `dir`, as a player's does; a
// plain launch keeps a context's storage in memory.
export async function launchWithProfile(dir, contextOptions = {}) {
  return chromium.launchPersistentContext(dir, { ...options(), ...contextOptions });
}

// The built site on a free port of this machine.
export async function site(folder) {
  const server = await serve(folder, 0, "127.0.0.1");
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A page of the game, opened and drawn once. `query` is added to the address.
export async function openGame(browser, device, url, query = "?clock=test") {
  const context = await browser.newContext({ ...devices[device] });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => m.type() === "error" && !m.text().startsWith("Failed to load resource") && errors.push(m.text()));
  page.on("response", (r) => r.status() >= 400 && errors.push(`${r.status()} for ${r.url()}`));
  await page.goto(url + query);
  await page.waitForFunction(() => window.empire?.ready, null, { timeout: 30000 });
  await page.evaluate(() => window.empire.ready);
  return { context, page, errors };
}

// Runs one test case on the built site in a fresh browser, then says how it went and ends the
// process: 0 when `body({ browser, url })` passed, 1 with what went wrong.
export async function runCase(label, folder, body) {
  if (!existsSync(join(folder, "empire.wasm"))) {
    console.error(`FAIL: no page in ${folder}: build it with cmake --preset web && cmake --build --preset web (scripts/test does)`);
    process.exit(1);
  }
  const { server, url } = await site(folder);
  const browser = await launch();
  let failed = null;
  try {
    await body({ browser, url, server });
  } catch (e) {
    failed = e;
  } finally {
    await browser.close();
    server.close();
  }
  if (failed) {
    console.error(`FAIL ${label}: ${failed.stack ?? failed}`);
    process.exit(1);
  }
  console.log(`ok ${label}`);
  process.exit(0);
}
