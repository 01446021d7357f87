// The page's save in IndexedDB, one case a run (CTest runs each as its own test):
//   node web/tests/store_test.mjs SITE CASE [EMPIRE]     (EMPIRE: the desktop binary, for transfer)
// Exits 0 when the case passed, 1 with what went wrong otherwise.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { chromium } from "playwright-core";
import { chromiumOnPath, runCase } from "./browser.mjs";
import { Player } from "./player.mjs";

const [folder, name, empire] = process.argv.slice(2);

// A page of the game in `context` (a browser profile), started and drawn once.
async function open(context, url, query = "?clock=test") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(url + query);
  await started(page);
  return { page, errors, player: new Player(page, "desktop") };
}
// Drawn its first frame, or refused to play.
function started(page) {
  return page.waitForFunction(() => window.empire?.started || window.empire?.refused, null, { timeout: 30000 });
}
async function reload(page) {
  await page.reload();
  await started(page);
}
// Runs `fn` inside the page against its IndexedDB database, on a connection of its own.
function inDatabase(page, fn, arg) {
  return page.evaluate(async ([source, arg]) => {
    const db = await new Promise((ok, no) => {
      const r = indexedDB.open("empire");
      r.onsuccess = () => ok(r.result);
      r.onerror = () => no(r.error);
    });
    const body = new Function("db", "arg", `return (${source})(db, arg);`);
    try {
      return await body(db, arg);
    } finally {
      db.close();
    }
  }, [fn.toString(), arg]);
}
const tx = (t) => new Promise((ok, no) => {
  t.oncomplete = ok;
  t.onerror = t.onabort = () => no(t.error);
});
function expect(what, ok, seen) {
  if (!ok) throw new Error(`${what} (seen: ${JSON.stringify(seen)})`);
}
// The test keys written as 7, a backup taken at a pause, then the keys written as 8: the store
// newer than its backup copy.
async function backedUpThenNewer(page, player) {
  await page.evaluate(() => window.empire.testWrite(7));
  await player.frames(1);
  const before = await page.evaluate(() => window.empire.saveStats().backups);
  await player.setHidden(true);  // the pause: flush and backup
  await player.until("the backup was written", async () => (await page.evaluate(() => window.empire.saveStats().backups)) > before);
  await player.setHidden(false);
  await page.evaluate(() => window.empire.testWrite(8));
  await player.frames(1);
}
async function keys(player) {
  const out = [];
  for (let i = 0; i < 10; i++) out.push(await player.key(`Test/${i}`));
  return out;
}


// A played save (into the game, its first-run steps done) and a bigger one of 2 MB, as exported
// JSON files in a folder of their own; the page started on the first through an import from the
// main menu, Test/0..9 written with 5 and flushed, and the settings panel open.
async function intoPanel(context, url) {
  const dir = mkdtempSync(join(tmpdir(), "empire-import-"));
  const save = (entries) => JSON.stringify({ format: "empire-save", version: 1, entries });
  const played = [["HasSeenMessage", "integer", 1], ["RemoveCreateUsername", "integer", 1], ["Username", "text", "Kaido"]];
  const entries = played.map(([key, kind, value]) => ({ key, kind, value }));
  writeFileSync(join(dir, "played.json"), save(entries));
  const big = Array.from({ length: 2000 }, (_, i) => ({ key: `Big/${i}`, kind: "text", value: "x".repeat(1000) }));
  writeFileSync(join(dir, "big.json"), save([...big, ...entries, { key: "Test/Imported", kind: "integer", value: 1 }]));
  const { page, player } = await open(context, url);
  const chooser = page.waitForEvent("filechooser");
  await page.evaluate(() => document.getElementById("import-file").click());
  await (await chooser).setFiles(join(dir, "played.json"));
  await player.until("the played save is in the game", async () => (await player.shown("Canvas/TopBar/SettingsButton")) === true);
  await page.evaluate(() => window.empire.testWrite(5));
  await player.frames(2);
  await page.evaluate(() => window.empire.flush());
  await player.tap("Canvas/TopBar/SettingsButton");
  await player.wait(0.5);
  return { page, player, dir };
}
async function importThroughPanel(page, player, file) {
  const chooser = page.waitForEvent("filechooser");
  await player.tap("Canvas/SettingsPanel/ImportButton");
  await (await chooser).setFiles(file);
  await answerImportQuestion(player, "ReplaceButton");
}

// The question an import in the game asks first: answered with Replace or Cancel.
async function answerImportQuestion(player, button) {
  await player.until("the import asks first", async () => (await player.shown("Canvas/ImportQuestion")) === true);
  const asked = await player.text("Canvas/ImportQuestion/Text");
  expect("the question asks to replace this game", /^Replace this game.* with the save .*\?$/.test(asked ?? ""), asked);
  await player.tap(`Canvas/ImportQuestion/${button}`);
}

// The frozen-tab case's browser: Playwright emulates focus on the pages it makes, and a page that
// holds the focus is never frozen, so this browser is started here and Playwright only connects
// to it, leaving its default context as a player's.
async function unfocusedBrowser() {
  const dir = mkdtempSync(join(tmpdir(), "empire-frozen-"));
  const child = spawn(chromiumOnPath(), ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--remote-debugging-port=0", "--window-size=1280,720",
    `--user-data-dir=${dir}`, "about:blank"], { stdio: "ignore" });
  const port = await new Promise((resolve, reject) => {
    const end = Date.now() + 30000;
    const look = () => {
      try {
        // The file may be caught half written.
        const port = readFileSync(join(dir, "DevToolsActivePort"), "utf8").split("\n")[0];
        if (/^[1-9]\d*$/.test(port)) return resolve(port);
      } catch {}
      if (Date.now() > end) return reject(new Error("the browser did not open its debugging port"));
      setTimeout(look, 50);
    };
    look();
  });
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`, { noDefaults: true });
  return {
    context: browser.contexts()[0],
    async close() {
      await browser.close().catch(() => {});
      child.kill();
      await new Promise((r) => (child.exitCode !== null ? r() : child.once("exit", r)));
      try {
        rmSync(dir, { recursive: true, force: true, maxRetries: 5 });
      } catch {}  // the browser's helpers may still be writing there as they go
    },
  };
}

// A phone froze the first tab: the second asks it, gets no answer, offers "Play here" and plays
// there; the first, woken, says the game went on elsewhere and writes nothing more.
async function frozenTab(context, url) {
  const first = await open(context, url);
  await first.page.evaluate(() => window.empire.testWrite(3));
  await first.player.frames(2);
  await first.page.evaluate(() => window.empire.flush());
  // As on a phone: the tab is left (the pause: its flush and backup), then frozen.
  const stats = await first.page.evaluate(() => window.empire.saveStats());
  await first.player.setHidden(true);
  await first.player.until("the pause's flush and backup completed", async () => {
    const now = await first.page.evaluate(() => window.empire.saveStats());
    return (now.flushes > stats.flushes && now.backups > stats.backups) || now;
  });
  const cdp = await context.newCDPSession(first.page);
  await cdp.send("Page.setWebLifecycleState", { state: "frozen" });
  const second = await open(context, url);
  const button = () => second.page.evaluate(() => {
    const b = document.getElementById("failure-button");
    return b.hidden ? null : b.textContent;
  });
  // The freeze may land a moment after the call returned: a tab that still answered is asked
  // again, as the player would with the button.
  await second.player.until("the second tab offers Play here", async () => {
    const b = await button();
    if (b === "Check again") await second.page.click("#failure-button");
    return b === "Play here" || b;
  }, 20000);
  const screen = await second.page.evaluate(() => {
    const f = document.getElementById("failure"), r = f.getBoundingClientRect(), css = getComputedStyle(f);
    return { w: r.width, h: r.height, iw: innerWidth, ih: innerHeight, size: parseFloat(getComputedStyle(document.getElementById("failure-text")).fontSize), bg: css.backgroundColor };
  });
  expect("the screen fills the page in large text", screen.w === screen.iw && screen.h === screen.ih && screen.size >= 18, screen);
  await second.page.click("#failure-button");
  await second.page.waitForFunction(() => window.empire.started === true, null, { timeout: 30000 });
  expect("the screen is gone", !(await second.page.isVisible("#failure")), null);
  await second.player.expectKey("Test/0", 3);
  await second.page.evaluate(() => window.empire.testWrite(9));
  await second.player.frames(2);
  await second.page.evaluate(() => window.empire.flush());

  await cdp.send("Page.setWebLifecycleState", { state: "active" });
  // Woken, the page may stay hidden (it draws no frames): its timers still run.
  await first.page.waitForFunction(() => document.getElementById("failure-text").textContent.includes("went on in another tab"), null,
    { timeout: 20000, polling: 100 });
  expect("the first says it on the page", await first.page.isVisible("#failure"), null);
  await first.page.evaluate(() => {
    window.empire.testWrite(4);
    window.empire.flush();
  });
  // Read through the first tab's own database: any write it sent comes before.
  const saved = await inDatabase(first.page, (db) => new Promise((ok) => {
    const r = db.transaction("save").objectStore("save").get(new TextEncoder().encode("Test/0").buffer);
    r.onsuccess = () => ok(new TextDecoder().decode(r.result));
  }));
  expect("the first wrote nothing more", saved === "i 6 Test/0 9\n", saved);
}

const cases = {
  // A second tab on the same save plays nothing and says why; the first plays on.
  async second_tab({ context, url }) {
    const first = await open(context, url);
    await first.player.frames(2);
    const second = await open(context, url);
    const refused = await second.page.evaluate(() => window.empire.refused ?? null);
    expect("the second tab is refused", refused?.includes("already open in another tab"), refused);
    expect("it says so on the page", await second.page.isVisible("#failure"), null);
    // The first answers: the second says to play on there, with a button to ask again.
    await second.player.until("the second tab was answered", () => second.page.evaluate(() => {
      const b = document.getElementById("failure-button");
      return (!b.hidden && b.textContent === "Check again") || b.textContent;
    }), 10000);
    await first.page.evaluate(() => window.empire.testWrite(3));
    await first.player.frames(2);
    await first.page.evaluate(() => window.empire.flush());
    expect("the first tab plays on", (await first.player.key("Test/0")) === 3, await first.player.key("Test/0"));
    // Once the first is gone, the second starts by itself, and the save opens again.
    await first.page.close();
    await second.page.waitForFunction(() => window.empire.started === true, null, { timeout: 30000 });
    await second.player.expectKey("Test/0", 3);
    await reload(second.page);
    await second.player.expectKey("Test/0", 3);
  },

  // Writes rejected (a full disk): the page says once that the game cannot save and how to keep a
  // copy; nothing is lost once writes succeed again.
  async quota({ context, url }) {
    const { page, player } = await open(context, url);
    await page.evaluate(() => window.empire.rejectWrites(true));
    for (let n = 1; n <= 5; n++) {
      await page.evaluate((n) => window.empire.testWrite(n), n);
      await player.frames(1);
    }
    page.evaluate(() => window.empire.flush());  // does not complete while writes fail
    await player.until("the page says the game cannot save", async () => {
      const n = await page.evaluate(() => window.empire.notice());
      return (n.includes("cannot save") && n.includes("Export save")) || n;
    });
    expect("the notice is on the page", await page.isVisible("#notice"), null);
    await page.evaluate(() => window.empire.rejectWrites(false));
    await player.until("the notice goes once a write succeeds", async () => (await page.evaluate(() => window.empire.notice())) === "", 8000);
    // A flush is a transaction the browser runs with strict durability.
    const strict = await page.evaluate(() => window.empire.saveStats().strict);
    await page.evaluate(() => window.empire.flush());
    const after = await page.evaluate(() => window.empire.saveStats().strict);
    expect("the flush was strict", after > strict, { strict, after });
    await reload(page);
    expect("every key kept its last value", (await keys(player)).every((v) => v === 5), await keys(player));
  },

  // A missing store: the backup copied at the last pause comes back, and says so. A stray record
  // is put aside alone: the store's own, newer values stay.
  async backup_restores({ context, url }) {
    const { page, player } = await open(context, url);
    for (const [damage, how, kept, told] of [["damaged", "a stray record", 8, "kept aside"], ["missing", "emptied", 7, "backup copy was restored"]]) {
      await backedUpThenNewer(page, player);
      await page.evaluate(() => window.empire.flush());
      await inDatabase(page, async (db, damage) => {
        const t = db.transaction("save", "readwrite");
        if (damage === "damaged") t.objectStore("save").put(new TextEncoder().encode("x 1 ?\n"), new Uint8Array([0]).buffer);
        else t.objectStore("save").clear();
        await new Promise((ok, no) => { t.oncomplete = ok; t.onerror = no; });
      }, damage);
      await reload(page);
      expect(`${how}: the values are the ${kept === 7 ? "backup's" : "store's"}`, (await keys(player)).every((v) => v === kept), await keys(player));
      const log = await player.log();
      expect(`${how}: the repair is logged`, log.some((e) => e.text.includes(told)), log);
      // Written back whole: the next start reads the store itself.
      await page.evaluate(() => window.empire.flush());
      await reload(page);
      const again = await player.log();
      expect(`${how}: the store was written again`, !again.some((e) => e.text.includes(told)), again);
      await player.expectKey("Test/0", kept);
    }
    const aside = await inDatabase(page, (db) => new Promise((ok) => {
      const r = db.transaction("aside").objectStore("aside").count();
      r.onsuccess = () => ok(r.result);
    }));
    expect("the damaged store was kept aside", aside === 1, aside);
  },

  // Any record of the store that is not what the page wrote is put aside; its key comes back from
  // the backup copy where it holds it, else it is absent; the player is told; the page starts.
  async damaged_records({ context, url }) {
    const { page, player } = await open(context, url);
    await backedUpThenNewer(page, player);
    await page.evaluate(() => window.empire.flush());
    const text = (s) => ({ bytes: s });  // a byte record, as the page writes them
    // What, under which key, the value it then has (the backup's where it holds the key).
    const rows = [
      ["a number", "Test/0", 5, 7],
      ["null", "Test/1", null, 7],
      ["an object", "Test/2", { length: 3 }, 7],
      ["a string where a float was", "Test/Float", "f 10 Test/Float 40f00000\n", 7.5],
      ["a cut record", "Test/3", text("i 6 Test/3 8"), 7],
      ["another key's record", "Test/4", text("i 6 Test/5 8\n"), 7],
      ["a key the backup does not hold", "Stray", 12, null],
    ];
    for (const [what, key, value, then] of rows) {
      const asideBefore = await inDatabase(page, (db) => new Promise((ok) => {
        const r = db.transaction("aside").objectStore("aside").count();
        r.onsuccess = () => ok(r.result);
      }));
      await inDatabase(page, async (db, [key, value]) => {
        const t = db.transaction("save", "readwrite");
        const v = value?.bytes !== undefined ? new TextEncoder().encode(value.bytes) : value;
        t.objectStore("save").put(v, new TextEncoder().encode(key).buffer);
        await new Promise((ok, no) => { t.oncomplete = ok; t.onerror = no; });
      }, [key, value]);
      await reload(page);
      expect(`${what}: the page started`, await page.evaluate(() => window.empire.started === true && !window.empire.refused), await page.evaluate(() => window.empire.refused));
      expect(`${what}: ${key} is ${then}`, (await player.key(key)) === then, await player.key(key));
      expect(`${what}: the others keep the store's values`, (await player.key("Test/9")) === 8, await player.key("Test/9"));
      const aside = await inDatabase(page, (db) => new Promise((ok) => {
        const r = db.transaction("aside").objectStore("aside").getAll();
        r.onsuccess = () => ok(r.result.map((list) => list.map((e) => ({
          key: e.key instanceof ArrayBuffer ? new TextDecoder().decode(e.key) : e.key,
          value: e.value instanceof Uint8Array ? { bytes: new TextDecoder().decode(e.value) } : e.value,
        }))));
      }));
      expect(`${what}: the record is kept aside`, aside.length === asideBefore + 1 &&
        aside.some((list) => list.some((e) => e.key === key && JSON.stringify(e.value) === JSON.stringify(value))), aside);
      const log = await player.log();
      const note = then === null ? "did not hold it" : "restored all of it";
      expect(`${what}: the player is told`, log.some((e) => e.level === "warning" && e.text.includes("could not be read") && e.text.includes(note)), log);
      // Written back whole, without the record put aside.
      await page.evaluate(() => window.empire.flush());
      await reload(page);
      expect(`${what}: told once`, !(await player.log()).some((e) => e.text.includes("could not be read")), await player.log());
    }
    // A damaged backup copy, and the store's only record damaged: a new game, told.
    await inDatabase(page, async (db) => {
      const t = db.transaction(["save", "backup"], "readwrite");
      t.objectStore("save").clear();
      t.objectStore("save").put(3, new TextEncoder().encode("Test/0").buffer);
      t.objectStore("backup").put("empire-save 1\n", "save");
      await new Promise((ok, no) => { t.oncomplete = ok; t.onerror = no; });
    });
    await reload(page);
    expect("no backup: the page started", await page.evaluate(() => window.empire.started === true), null);
    expect("no backup: a new game", (await player.key("Test/0")) === null, await player.key("Test/0"));
    const log = await player.log();
    expect("no backup: the player is told", log.some((e) => e.text.includes("could not be read") && e.text.includes("starts anew")), log);
  },

  // A save of a newer format is refused with a message and left as it is.
  async newer_format({ context, url }) {
    const { page, player } = await open(context, url);
    await page.evaluate(() => window.empire.testWrite(4));
    await player.frames(1);
    await page.evaluate(() => window.empire.flush());
    const count = (db) => new Promise((ok) => {
      const r = db.transaction("save").objectStore("save").count();
      r.onsuccess = () => ok(r.result);
    });
    const records = await inDatabase(page, count);
    await inDatabase(page, async (db) => {
      const t = db.transaction("meta", "readwrite");
      t.objectStore("meta").put(2, "format");
      await new Promise((ok) => (t.oncomplete = ok));
    });
    await reload(page);
    const refused = await page.evaluate(() => window.empire.refused ?? null);
    expect("a newer save is refused", refused?.includes("newer version of Empire"), refused);
    await page.waitForTimeout(300);
    expect("and left as it was", (await inDatabase(page, count)) === records, records);
  },

  // The save an earlier page kept in localStorage is carried over into IndexedDB, then dropped.
  async old_save_carried_over({ context, url }) {
    await context.addInitScript(() => {
      if (sessionStorage.getItem("seeded")) return;
      sessionStorage.setItem("seeded", "1");
      localStorage.setItem("empire.save", "empire-save 1\ni 20 RemoveCreateUsername 1\nt 8 Username 11 Old Kaido \xff\n");
    });
    const { page, player } = await open(context, url);
    await player.expectKey("RemoveCreateUsername", 1);
    await player.expectKey("Username", "Old Kaido \ufffd");  // the byte 0xff, not UTF-8, shown so
    const log = await player.log();
    expect("the carry-over is logged", log.some((e) => e.text.includes("carried over")), log);
    await player.until("the old copy is dropped once carried over", async () => (await page.evaluate(() => localStorage.getItem("empire.save"))) === null);
    await reload(page);
    await player.expectKey("RemoveCreateUsername", 1);
  },

  // Installable (a manifest with its icons, a service worker), and after one visit the game
  // starts and plays with the network off.
  async offline_and_installable({ context, url }) {
    const { page, player } = await open(context, url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const m = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of m.icons) {
        const r = await fetch(new URL(icon.src, link.href));
        const img = await createImageBitmap(await r.blob());
        icons.push({ ...icon, ok: r.ok, width: img.width, height: img.height });
      }
      return { ...m, icons };
    });
    expect("the manifest names the game", manifest.name === "Empire" && manifest.short_name === "Empire", manifest);
    expect("fullscreen, in any orientation, with theme colours", manifest.display === "fullscreen" &&
      manifest.orientation === "any" && manifest.theme_color && manifest.background_color, manifest);
    for (const [size, purpose] of [[192, "any"], [512, "any"], [512, "maskable"]]) {
      expect(`an icon of ${size} (${purpose})`, manifest.icons.some((i) => i.ok && i.width === size && i.height === size &&
        i.sizes === `${size}x${size}` && i.purpose === purpose), manifest.icons);
    }
    await page.waitForFunction(() => navigator.serviceWorker?.controller !== null, null, { timeout: 30000 });
    await context.setOffline(true);
    await reload(page);
    expect("the offline page started", await page.evaluate(() => window.empire.started === true), null);
    await player.tap("Canvas/NamePanel/SkipButton");
    await player.expectKey("Username", "Unknown Kaido");
    await context.setOffline(false);
  },

  // An import that cannot be stored (writes fail) says so and keeps the old save: after a reload
  // it is there, and nothing of the file.
  async import_failed({ context, url }) {
    const { page, player, dir } = await intoPanel(context, url);
    try {
      await page.evaluate(() => window.empire.rejectWrites(true));
      await importThroughPanel(page, player, join(dir, "big.json"));
      await player.until("the panel says the import failed", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return (t?.startsWith("Cannot import big.json:") && t.endsWith("Nothing was changed.")) || t;
      });
      const log = await player.log();
      expect("it never said Imported", !log.some((e) => e.text.startsWith("Imported ") && e.text.includes("big.json")), log);
      await page.evaluate(() => window.empire.rejectWrites(false));
      await page.evaluate(() => window.empire.flush());
      await reload(page);
      await player.expectKey("Test/0", 5);
      await player.expectKey("Big/0", null);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  },

  // "Imported" only once the import's strict flush completed (its answer held back meanwhile,
  // as a slow commit), the progress shown until then; a reload right after keeps the import.
  async import_flushed({ context, url }) {
    const { page, player, dir } = await intoPanel(context, url);
    try {
      await page.evaluate(() => window.empire.holdWrites(true));
      const before = await page.evaluate(() => window.empire.saveStats().flushes);
      await importThroughPanel(page, player, join(dir, "big.json"));
      await player.until("the panel shows the records written, the commit to come", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return t === "Importing\u2026 90%" || t;
      });
      await player.frames(10);
      await player.expectText("Canvas/SettingsPanel/Status", "Importing\u2026 90%");
      expect("not Imported yet", !(await player.log()).some((e) => e.text.startsWith("Imported ") && e.text.includes("big.json")), await player.log());
      await player.expectKey("Test/0", 5);  // the old save plays on meanwhile
      await page.evaluate(() => window.empire.holdWrites(false));
      await player.until("the panel says Imported", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return t?.startsWith("Imported the save from big.json.") || t;
      });
      const flushes = await page.evaluate(() => window.empire.saveStats().flushes);
      expect("its flush completed first", flushes >= before + 2, { before, flushes });
      await reload(page);
      await player.expectKey("Big/0", "x".repeat(1000));
      await player.expectKey("Test/0", null);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  },

  // A frozen first tab is taken over from a second (frozenTab).
  async frozen_tab({ url }) {
    const { context, close } = await unfocusedBrowser();
    try {
      await frozenTab(context, url);
    } finally {
      await close();
    }
  },


  // Desktop export -> page import -> page export -> desktop import: the same dump.
  async transfer({ context, url }) {
    if (!empire) throw new Error("transfer needs the desktop binary as third argument");
    const dir = mkdtempSync(join(tmpdir(), "empire-transfer-"));
    try {
      const run = (...args) => execFileSync(empire, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
      // A desktop game played into the game scene and quit.
      const script = join(dir, "play.scn");
      writeFileSync(script, ["start", "tap Canvas/NamePanel/SkipButton", "frames 1", "drag Canvas/WelcomeMessage/Rules 0 600",
        "frames 1", "tap Canvas/WelcomeMessage/OkButton", "wait 2.1", "tap Canvas/WelcomeGift/CloseButton", "wait 3", "quit", ""].join("\n"));
      run("script", script, "--data-dir", join(dir, "a"));
      const json = join(dir, "a.json");
      run("export-save", json, "--data-dir", join(dir, "a"));

      const { page, player } = await open(context, url, "?clock=test&measure=1");
      // From the main menu, the file input the panel's button opens; the game starts on the save.
      let chooser = page.waitForEvent("filechooser");
      await page.evaluate(() => document.getElementById("import-file").click());
      await (await chooser).setFiles(json);
      await player.until("the first import is done", async () => (await player.shown("Canvas/TopBar/SettingsButton")) === true);
      // In the game, through the panel: a bad file first, which changes nothing and says why.
      await player.tap("Canvas/TopBar/SettingsButton");
      await player.wait(0.5);
      const bad = join(dir, "bad.json");
      writeFileSync(bad, '{"format": "empire-save", "version": 1, "entries": [{"key": "A", "kind": "integer", "value": 1.5}]}');
      // The page's panel says whether the browser keeps the save for good.
      await player.until("the panel tells about persistent storage", async () => {
        const t = await player.text("Canvas/SettingsPanel/Storage");
        return /^Persistent storage: (granted|not granted)\./.test(t ?? "") || t;
      });
      const name = await player.key("Username");
      chooser = page.waitForEvent("filechooser");
      await player.tap("Canvas/SettingsPanel/ImportButton");
      await (await chooser).setFiles(bad);
      await player.until("the panel says why the file was refused", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return t === "Cannot import bad.json. The file is damaged at line 1. Nothing was changed." || t;
      });
      expect("nothing changed", (await player.key("A")) === null && (await player.key("Username")) === name, name);
      // A file larger than an import takes is refused by its size, never read into the module.
      const memoryBefore = await page.evaluate(() => window.empire.wasmBytes());
      const big = join(dir, "big.json");
      writeFileSync(big, "");
      truncateSync(big, 64 * 1024 * 1024 + 1);
      chooser = page.waitForEvent("filechooser");
      await player.tap("Canvas/SettingsPanel/ImportButton");
      await (await chooser).setFiles(big);
      await player.until("the panel says the file is too large", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return t === "Cannot import big.json. This file is too large to be an Empire save. Nothing was changed." || t;
      });
      expect("nothing changed by the large file", (await player.key("Username")) === name, name);
      const grown = (await page.evaluate(() => window.empire.wasmBytes())) - memoryBefore;
      expect("the large file was not read into the module", grown < 64 * 1024 * 1024, grown);
      // Then the good one again: Cancel changes nothing; Replace imports it. Then Export save.
      chooser = page.waitForEvent("filechooser");
      await player.tap("Canvas/SettingsPanel/ImportButton");
      await (await chooser).setFiles(json);
      await answerImportQuestion(player, "CancelButton");
      await player.expectText("Canvas/SettingsPanel/Status", "Nothing was changed.");
      expect("nothing changed by Cancel", (await player.key("Username")) === name, name);
      chooser = page.waitForEvent("filechooser");
      await player.tap("Canvas/SettingsPanel/ImportButton");
      await (await chooser).setFiles(json);
      await answerImportQuestion(player, "ReplaceButton");
      await player.until("the panel says the import is done", async () => {
        const t = await player.text("Canvas/SettingsPanel/Status");
        return t?.startsWith("Imported ") || t;
      });
      const back = join(dir, "b.json");
      const download = page.waitForEvent("download");
      await player.tap("Canvas/SettingsPanel/ExportButton");
      await (await download).saveAs(back);
      await player.expectText("Canvas/SettingsPanel/Status", `Downloaded ${(await download).suggestedFilename()}.`);
      run("import-save", back, "--data-dir", join(dir, "c"));
      // A running game stamps "AwayReport.LastSeen" every second, counts its time played and
      // samples its statistics every hour, and the page played between its import and its
      // export: those are the values allowed to differ.
      const played = (dump) => {
        const save = JSON.parse(dump);
        save.entries = save.entries.filter((e) => e.key !== "AwayReport.LastSeen" && !e.key.startsWith("Stats."));
        return JSON.stringify(save);
      };
      const a = run("dump", "--data-dir", join(dir, "a"));
      const c = run("dump", "--data-dir", join(dir, "c"));
      expect("the same dump on both ends", played(a) === played(c), { a, c });
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  },
};

if (!cases[name]) {
  console.error(`usage: store_test.mjs SITE CASE [EMPIRE]; cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}
await runCase(name, folder, async ({ browser, url }) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await cases[name]({ context, url });
});
