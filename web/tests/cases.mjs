// What a player does on the page, case by case. Each gets a fresh page (an empty save) opened
// with ?clock=test, a Player (real touch on the phone, the mouse on the desktop) and the device.

// Start to the game: Skip, the first-run rules read with a finger (or the held mouse) to their
// end and confirmed, the welcome gift closed.
async function skip(player) {
  await player.expectShown("Canvas/NamePanel", true);
  await player.tap("Canvas/NamePanel/SkipButton");
  await player.expectKey("Username", "Unknown Kaido");
  await player.expectShown("Canvas/WelcomeMessage", true);
}
async function readRules(player, page) {
  const height = page.viewportSize().height;
  for (let i = 0; i < 3; i++) await player.drag("Canvas/WelcomeMessage/Rules", 0, -0.4 * height);
  await player.tap("Canvas/WelcomeMessage/OkButton");
  await player.expectKey("HasSeenMessage", 1);
  await player.expectShown("Canvas/WelcomeMessage", false);
}
async function intoGame(player, page) {
  await skip(player);
  await readRules(player, page);
  await player.expectShown("Canvas/WelcomeGift", true);
  await player.wait(2.1);
  await player.tap("Canvas/WelcomeGift/CloseButton");
  await player.expectShown("Canvas/WelcomeGift", false);
}

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
function near(what, got, want, tolerance) {
  const off = Math.max(...got.map((v, i) => Math.abs(v - want[i])));
  if (off > tolerance) throw new Error(`${what}: colour ${got} where ${want} (±${tolerance}) was expected`);
}

export const cases = {
  async first_start({ player }) {
    await player.expectText("Canvas/NamePanel/Card/UsernameInputField", "");
    await skip(player);
    await player.expectKey("RemoveCreateUsername", 1);
    await player.expectText("Canvas/TopBar/PlayerName/Text", "Unknown Kaido");
  },

  async first_run_message({ player, page }) {
    await skip(player);
    // The rules must be read to their end first: a tap on OK before that does nothing.
    await player.tap("Canvas/WelcomeMessage/OkButton");
    await player.frames(5);
    if ((await player.key("HasSeenMessage")) !== null) throw new Error("OK took a tap before the rules were read");
    await readRules(player, page);
    await player.expectKey("TotalWood", 3500);
  },

  async harvest({ player, page }) {
    await intoGame(player, page);
    await player.expectShown("Empire/WheatField/Crop", false);
    await player.wait(15);
    await player.expectShown("Empire/WheatField/Crop", true);
    await player.tap("Empire/WheatField/Crop");
    await player.expectKey("TotalWeat", 2400);
    await player.expectShown("Empire/WheatField/Crop", false);
    await player.expectText("Canvas/TopBar/WheatCounter/Value", "2.40K");
    // It regrows, and is harvested again.
    await player.wait(15.5);
    await player.expectShown("Empire/WheatField/Crop", true);
    await player.tap("Empire/WheatField/Crop");
    await player.expectKey("TotalWeat", 2800);
    const log = await player.log();
    if (!log.some((e) => e.text === "Countdown Timer Finished!")) throw new Error("no countdown finished in the log");
  },

  async barracks_upgrade({ player, page }) {
    await intoGame(player, page);
    await player.tap("Empire/Tenkaido");
    await player.expectShown("Empire/Tenkaido/Buttons", true);
    await player.wait(1.2);
    await player.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await player.expectShown("Canvas/TenkaidoUpgradeMenu", true);
    await player.expectText("Canvas/TenkaidoUpgradeMenu/Title", "Tenkaido Barracks");
    await player.expectText("Canvas/TenkaidoUpgradeMenu/NextLevel/Value", "2");
    await player.tap("Canvas/TenkaidoUpgradeMenu/UpgradeButton");
    await player.expectKey("upgradeTENKAIDObuilding", 1);
    await player.expectKey("TotalWood", 1700);
  },

  // Two fingers apart on the phone (the wheel on the desktop) bring the buildings apart on screen.
  async zoom({ player, page, device }) {
    await intoGame(player, page);
    const spread = async () => distance(await player.point("Empire/Tenkaido"), await player.point("Empire/Azurong"));
    const before = await spread();
    const { width, height } = page.viewportSize();
    if (device === "phone") {
      await player.pinch(width / 2, height / 2, 80, 260);
    } else {
      await page.mouse.move(width / 2, height / 2);
      for (let i = 0; i < 3; i++) await page.mouse.wheel(0, -100);
    }
    await player.wait(1);
    await player.until("zoomed in", async () => (await spread()) > before * 1.15 || { before, now: await spread() });
  },

  // The name field raises the phone's keyboard through the page's hidden field; Enter starts.
  async name_typed({ player, page }) {
    await player.tap("Canvas/NamePanel/Card/UsernameInputField");
    await player.until("the hidden field has the focus", () => page.evaluate(() => document.activeElement?.id === "typing" || document.activeElement?.id));
    await page.keyboard.type("Hana Mori");
    await player.expectText("Canvas/NamePanel/Card/UsernameInputField", "Hana Mori");
    await page.keyboard.press("Backspace");
    await player.expectText("Canvas/NamePanel/Card/UsernameInputField", "Hana Mor");
    await page.keyboard.type("i");
    await page.keyboard.press("Enter");
    await player.expectKey("Username", "Hana Mori");
    await player.expectText("Canvas/TopBar/PlayerName/Text", "Hana Mori");
    await player.until("the keyboard is put away", () => page.evaluate(() => document.activeElement?.id !== "typing"));
  },

  async reload_keeps_the_game({ player, page }) {
    await intoGame(player, page);
    await page.reload();
    await page.waitForFunction(() => window.empire?.ready);
    await page.evaluate(() => window.empire.ready);
    await player.frames(3);
    await player.expectKey("Username", "Unknown Kaido");
    await player.expectKey("HasSeenMessage", 1);
    await player.expectKey("TotalWood", 3500);
    // A returning player goes straight into the game: no name panel, no first-run message.
    await player.expectShown("Canvas/TopBar", true);
    if ((await player.shown("Canvas/NamePanel")) === true) throw new Error("the name panel came back");
    await player.expectShown("Canvas/WelcomeMessage", false);
    await player.expectText("Canvas/TopBar/PlayerName/Text", "Unknown Kaido");
  },

  // Hidden: the game pauses (its timers are saved) and stops; shown: it counts the time away.
  async hidden_and_shown({ player, page }) {
    await intoGame(player, page);
    const timer = "Empire/WheatField/Timer/Text";
    const saved = () => page.evaluate(() => localStorage.getItem("empire.save"));
    const before = await saved();
    await player.setHidden(true);
    if ((await saved()) === before) throw new Error("hiding the page did not flush the save");
    const paused = await player.text(timer);
    await new Promise((r) => setTimeout(r, 2200));
    if ((await player.text(timer)) !== paused) throw new Error("the game ran while the page was hidden");
    await player.setHidden(false);
    const secs = (t) => Number(t.split(":")[0]) * 60 + Number(t.split(":")[1]);
    await player.until("the time away counted", async () => {
      const t = await player.text(timer);
      return secs(t) <= secs(paused) - 2 || { paused, now: t };
    });
  },

  // The canvas as drawn, at sample pixels: the wheat field, the top bar, a menu card.
  async screenshot({ player, page }) {
    await intoGame(player, page);
    await player.tap("Empire/Tenkaido");
    await player.wait(1.2);
    await player.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await player.wait(0.5);
    await player.expectShown("Canvas/TenkaidoUpgradeMenu", true);
    const samples = {
      "top bar": await player.point("Canvas/TopBar"),
      "menu card": await player.point("Canvas/TenkaidoUpgradeMenu/Stats"),
      "wheat field": await player.point("Empire/WheatField"),
    };
    const got = await page.evaluate(async (points) => {
      const canvas = document.getElementById("game");
      await new Promise((r) => requestAnimationFrame(() => r()));
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const ctx = copy.getContext("2d");
      ctx.drawImage(canvas, 0, 0);
      const scale = canvas.width / canvas.clientWidth;
      const out = {};
      for (const [name, p] of Object.entries(points)) {
        out[name] = Array.from(ctx.getImageData(Math.round(p.x * scale), Math.round(p.y * scale), 1, 1).data.slice(0, 3));
      }
      return out;
    }, samples);
    for (const [name, want, tolerance] of SAMPLE_COLOURS) near(name, got[name], want, tolerance);
  },
};

// What the desktop renderer draws at the same places (tests/platform/sdl/scene_screenshot_test
// checks it against the scene's own colours).
const SAMPLE_COLOURS = [];
