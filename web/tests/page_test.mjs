// The page's tests, one case on one device a run (CTest runs each as its own test):
//   node web/tests/page_test.mjs SITE CASE DEVICE      (DEVICE: phone or desktop)
// Exits 0 when the case passed, 1 with what went wrong otherwise.
import { existsSync } from "node:fs";
import { join } from "node:path";
import { launch, openGame, site } from "./browser.mjs";
import { Player } from "./player.mjs";
import { cases } from "./cases.mjs";

const [folder, name, device] = process.argv.slice(2);
if (!cases[name] || !["phone", "desktop"].includes(device)) {
  console.error(`usage: page_test.mjs SITE CASE phone|desktop; cases: ${Object.keys(cases).join(", ")}`);
  process.exit(2);
}

if (!existsSync(join(folder, "empire.wasm"))) {
  console.error(`FAIL: no page in ${folder}: build it with cmake --preset web && cmake --build --preset web (scripts/test does)`);
  process.exit(1);
}
const { server, url } = await site(folder);
const browser = await launch();
let failed = null;
try {
  const game = await openGame(browser, device, url);
  const player = new Player(game.page, device);
  await cases[name]({ ...game, player, device, url });
  if (game.errors.length) throw new Error(`the page reported errors:\n  ${game.errors.join("\n  ")}`);
} catch (e) {
  failed = e;
} finally {
  await browser.close();
  server.close();
}
if (failed) {
  console.error(`FAIL ${name} on ${device}: ${failed.stack ?? failed}`);
  process.exit(1);
}
console.log(`ok ${name} on ${device}`);
