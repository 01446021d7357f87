// Lighthouse's accessibility score of the page, on a phone and on a desktop, in the system's
// Chromium on this machine:
//   node bench/web_a11y.mjs [SITE=build/web]
// Each audit that did not pass is listed under its score. The page is read as a player's first
// start finds it (the name card), in a fresh profile.
import { createServer } from "node:net";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launch, site } from "../web/tests/browser.mjs";

// Lighthouse is one of the page's test tools, in web/node_modules.
const web = createRequire(new URL("../web/package.json", import.meta.url));
const load = async (name) => (await import(pathToFileURL(web.resolve(name)).href)).default;
const lighthouse = await load("lighthouse");
const desktopConfig = await load("lighthouse/core/config/desktop-config.js");

// A free port for the browser's debugging protocol, which Lighthouse drives.
const port = await new Promise((done) => {
  const s = createServer().listen(0, "127.0.0.1", () => {
    const p = s.address().port;
    s.close(() => done(p));
  });
});
const folder = resolve(process.argv[2] ?? "build/web");
const { server, url } = await site(folder);
const chrome = await launch([`--remote-debugging-port=${port}`]);
let low = false;
try {
  for (const [label, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
    const run = await lighthouse(url, { port, onlyCategories: ["accessibility"], output: "json", logLevel: "error" }, config);
    const category = run.lhr.categories.accessibility;
    const score = Math.round(category.score * 100);
    low ||= score < 98;
    console.log(`${label}: accessibility ${score}`);
    for (const ref of category.auditRefs) {
      const audit = run.lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${ref.id} (weight ${ref.weight}): ${audit.title}`);
    }
  }
} finally {
  await chrome.close();
  server.close();
}
process.exit(low ? 1 : 0);
