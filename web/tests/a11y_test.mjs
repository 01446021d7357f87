// The page for every player, one case on one device a run (CTest runs each as its own test):
//   node web/tests/a11y_test.mjs SITE CASE DEVICE      (DEVICE: phone or desktop)
// Exits 0 when the case passed, 1 with what went wrong otherwise.
import { openGame, runCase } from "./browser.mjs";
import { Player } from "./player.mjs";
import { a11yCases } from "./a11y_cases.mjs";

const [folder, name, device] = process.argv.slice(2);
if (!a11yCases[name] || !["phone", "desktop"].includes(device)) {
  console.error(`usage: a11y_test.mjs SITE CASE phone|desktop; cases: ${Object.keys(a11yCases).join(", ")}`);
  process.exit(2);
}

await runCase(`${name} on ${device}`, folder, async ({ browser, url }) => {
  const game = await openGame(browser, device, url);
  const player = new Player(game.page, device);
  await a11yCases[name]({ ...game, player, device, url });
  if (game.errors.length) throw new Error(`the page reported errors:\n  ${game.errors.join("\n  ")}`);
});
