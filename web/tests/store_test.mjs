// The page's save in IndexedDB, one case a run (CTest runs each as its own test):
//   node web/tests/store_test.mjs SITE CASE [EMPIRE]     (EMPIRE: the desktop binary, for transfer)
// Exits 0 when the case passed, 1 with what went wrong otherwise.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { runCase } from "./browser.mjs";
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
async function keys(player) {
  const out = [];
  for (let i = 0; i < 10; i++) out.push(await player.key(`Test/${i}`));
  return out;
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
    await first.page.evaluate(() => window.empire.testWrite(3));
    await first.player.frames(2);
    await first.page.evaluate(() => window.empire.flush());
    expect("the first tab plays on", (await first.player.key("Test/0")) === 3, await first.player.key("Test/0"));
    // Once the first is gone, the save opens again.
    await first.page.close();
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
    await page.evaluate(() => window.empire.flush());
    await reload(page);
    expect("every key kept its last value", (await keys(player)).every((v) => v === 5), await keys(player));
  },

  // A damaged or missing store: the backup copied at the last pause comes back, and says so.
  async backup_restores({ context, url }) {
    const { page, player } = await open(context, url);
    for (const [damage, how] of [["damaged", "a stray record"], ["missing", "emptied"]]) {
      await page.evaluate(() => window.empire.testWrite(7));
      await player.frames(1);
      const before = await page.evaluate(() => window.empire.saveStats().backups);
      await player.setHidden(true);  // the pause: flush and backup
      await player.until("the backup was written", async () => (await page.evaluate(() => window.empire.saveStats().backups)) > before);
      await player.setHidden(false);
      await page.evaluate(() => window.empire.testWrite(8));  // after the backup, and flushed
      await player.frames(1);
      await page.evaluate(() => window.empire.flush());
      await inDatabase(page, async (db, damage) => {
        const t = db.transaction("save", "readwrite");
        if (damage === "damaged") t.objectStore("save").put(new TextEncoder().encode("x 1 ?\n"), new Uint8Array([0]).buffer);
        else t.objectStore("save").clear();
        await new Promise((ok, no) => { t.oncomplete = ok; t.onerror = no; });
      }, damage);
      await reload(page);
      expect(`${how}: the backup's values are back`, (await keys(player)).every((v) => v === 7), await keys(player));
      const log = await player.log();
      expect(`${how}: the restore is logged`, log.some((e) => e.text.includes("backup copy was restored")), log);
      // Written back whole: the next start reads the store itself.
      await page.evaluate(() => window.empire.flush());
      await reload(page);
      const again = await player.log();
      expect(`${how}: the store was written again`, !again.some((e) => e.text.includes("restored")), again);
      await player.expectKey("Test/0", 7);
    }
    const aside = await inDatabase(page, (db) => new Promise((ok) => {
      const r = db.transaction("aside").objectStore("aside").count();
      r.onsuccess = () => ok(r.result);
    }));
    expect("the damaged store was kept aside", aside === 1, aside);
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
    expect("fullscreen, landscape, with theme colours", manifest.display === "fullscreen" &&
      manifest.orientation === "landscape" && manifest.theme_color && manifest.background_color, manifest);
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
        return (t?.startsWith("Cannot import bad.json: entry 1 (key \"A\")") && t.endsWith("Nothing was changed.")) || t;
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
        return t === "Cannot import big.json: the file: it is 67108865 bytes, more than the 64 MiB a save file may be. " +
          "Nothing was changed." || t;
      });
      expect("nothing changed by the large file", (await player.key("Username")) === name, name);
      const grown = (await page.evaluate(() => window.empire.wasmBytes())) - memoryBefore;
      expect("the large file was not read into the module", grown < 64 * 1024 * 1024, grown);
      // Then the good one again, and Export save.
      chooser = page.waitForEvent("filechooser");
      await player.tap("Canvas/SettingsPanel/ImportButton");
      await (await chooser).setFiles(json);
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
      // A running game stamps "AwayReport.LastSeen" every second, and the page played between
      // its import and its export: that stamp is the one value allowed to differ.
      const played = (dump) => {
        const save = JSON.parse(dump);
        save.entries = save.entries.filter((e) => e.key !== "AwayReport.LastSeen");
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
