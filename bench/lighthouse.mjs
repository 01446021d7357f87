// Lighthouse's performance score of the page, mobile (its default preset: a mid-range phone,
// slow 4G and the CPU slowed 4x, simulated), in Debian's Chromium, served by the page's own server:
//   node bench/lighthouse.mjs [SITE=build/web] [--runs N=5]
// Prints each run's score with LCP, TBT, CLS, FCP and Speed Index, then their medians.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromiumOnPath, site } from "../web/tests/browser.mjs";
import { folder, option, median } from "./bench_args.mjs";

const runs = option("runs", 5);
const run = promisify(execFile);

const lighthouse = join(dirname(fileURLToPath(import.meta.url)), "../web/node_modules/.bin/lighthouse");
// The sandbox must be off as root only.
const chromeFlags = ["--headless", "--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];

const { server, url } = await site(folder);
const out = mkdtempSync(join(tmpdir(), "empire-lighthouse-"));
const rows = [];
try {
  for (let i = 0; i < runs; ++i) {
    const report = join(out, `run${i}.json`);
    // A fresh profile each run (Lighthouse's own), so every run is a first visit.
    // Not a synchronous call: the server answering the page runs in this process.
    await run(lighthouse, [url, "--only-categories=performance", "--output=json", `--output-path=${report}`,
      `--chrome-path=${chromiumOnPath()}`, `--chrome-flags=${chromeFlags.join(" ")}`, "--quiet"], { maxBuffer: 1 << 26 });
    const lhr = JSON.parse(readFileSync(report, "utf8"));
    const audit = (id) => lhr.audits[id].numericValue;
    const row = {
      score: Math.round(lhr.categories.performance.score * 100),
      lcp: audit("largest-contentful-paint"), tbt: audit("total-blocking-time"), cls: audit("cumulative-layout-shift"),
      fcp: audit("first-contentful-paint"), si: audit("speed-index"),
    };
    rows.push(row);
    const failing = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode === "metricSavings")
      .map((a) => a.id);
    console.log(`run ${i + 1}: score ${row.score}, LCP ${(row.lcp / 1000).toFixed(2)} s, TBT ${row.tbt.toFixed(0)} ms,` +
      ` CLS ${row.cls.toFixed(3)}, FCP ${(row.fcp / 1000).toFixed(2)} s, Speed Index ${(row.si / 1000).toFixed(2)} s` +
      (failing.length ? `; to look at: ${failing.join(" ")}` : ""));
  }
} finally {
  server.close();
  rmSync(out, { recursive: true, force: true });
}
const m = (k) => median(rows.map((r) => r[k]));
console.log(`median of ${runs}: score ${m("score")}, LCP ${(m("lcp") / 1000).toFixed(2)} s, TBT ${m("tbt").toFixed(0)} ms,` +
  ` CLS ${m("cls").toFixed(3)}, FCP ${(m("fcp") / 1000).toFixed(2)} s, Speed Index ${(m("si") / 1000).toFixed(2)} s`);
