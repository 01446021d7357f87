// The page's save in IndexedDB, timed in headless Chromium on this machine, side by side in one
// run: the store of web/host/store.js (a frame's commit of 10 changed keys, a relaxed
// transaction; save(), a strict one) against the way many web games keep their save, the whole
// save rewritten as one JSON record.
//   node bench/web_store.mjs [SITE=build/web] [--keys K=120] [--runs N=300]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchWithProfile, site } from "../web/tests/browser.mjs";
import { folder, option } from "./bench_args.mjs";

const keys = option("keys", 120);
const runs = option("runs", 300);

const { server, url } = await site(folder);
// A profile on disk: a strict transaction then waits for the disk, as on a player's machine.
const profile = mkdtempSync(join(tmpdir(), "empire-store-bench-"));
const browser = await launchWithProfile(profile);
try {
  const page = browser.pages()[0] ?? (await browser.newPage());
  // A page of the site's origin without the game, so that only the store runs.
  await page.goto(url + "manifest.webmanifest");
  const figures = await page.evaluate(async ([keys, runs]) => {
    const { openDatabase, Store } = await import("./store.js");
    const db = await openDatabase();
    const enc = new TextEncoder();
    // The module's batch: for each key its length, bytes, its record's length and the record.
    const batch = (n, value) => {
      const parts = [];
      let size = 0;
      for (let i = 0; i < n; i++) {
        const key = enc.encode(`Bench/Key${i}`);
        const record = enc.encode(`f ${key.length} Bench/Key${i} ${(value + i).toString(16)}\n`);
        const head = new Uint8Array(4), mid = new Uint8Array(4);
        new DataView(head.buffer).setUint32(0, key.length, true);
        new DataView(mid.buffer).setUint32(0, record.length, true);
        parts.push(head, key, mid, record);
        size += 8 + key.length + record.length;
      }
      const out = new Uint8Array(size);
      let at = 0;
      for (const p of parts) {
        out.set(p, at);
        at += p.length;
      }
      return out;
    };
    let answered;
    const store = new Store(db, () => answered());
    // The time the page's script spends (what a frame pays) and the time to completion.
    let sync = 0;
    const write = (b, durable) => new Promise((done) => {
      answered = done;
      const t = performance.now();
      store.write(0, b, false, durable);
      sync += performance.now() - t;
    });
    // The save as one JSON blob of every key, as a game that keeps `JSON.stringify(state)` does.
    const blob = (value) => JSON.stringify({ entries: Array.from({ length: keys }, (_, i) => ({ key: `Bench/Key${i}`, kind: "float", value: value + i })) });
    const whole = (durable, value) => new Promise((done, fail) => {
      const t = performance.now();
      const tx = db.transaction("backup", "readwrite", { durability: durable ? "strict" : "relaxed" });
      tx.objectStore("backup").put(blob(value), "whole");
      sync += performance.now() - t;
      tx.oncomplete = done;
      tx.onerror = fail;
    });
    await write(batch(keys, 0), true);  // the save there first
    const time = async (fn) => {
      const out = [];
      sync = 0;
      for (let i = 0; i < runs; i++) {
        const t = performance.now();
        await fn(i);
        out.push(performance.now() - t);
      }
      out.sort((a, b) => a - b);
      return { median: out[out.length >> 1], p95: out[Math.floor(out.length * 0.95)], script: sync / runs };
    };
    return {
      commit10: await time((i) => write(batch(10, i), false)),
      save10: await time((i) => write(batch(10, i), true)),
      wholeRelaxed: await time((i) => whole(false, i)),
      wholeStrict: await time((i) => whole(true, i)),
      blobBytes: blob(0).length,
    };
  }, [keys, runs]);
  const ms = (f) => `done in median ${f.median.toFixed(2)} ms, p95 ${f.p95.toFixed(2)} ms; script ${(f.script * 1000).toFixed(0)} µs`;
  console.log(`store: a frame's commit of 10 keys (relaxed): ${ms(figures.commit10)}`);
  console.log(`store: save() with 10 keys (strict, done when complete): ${ms(figures.save10)}`);
  console.log(`one record: the whole save of ${keys} keys (${figures.blobBytes} bytes of JSON), relaxed: ${ms(figures.wholeRelaxed)}`);
  console.log(`one record: the same, strict: ${ms(figures.wholeStrict)}`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
