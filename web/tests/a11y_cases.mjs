// What a player who does not use a pointer does on the page: the keyboard alone, a screen reader.
// No case here taps, clicks or drags: every step goes through page.keyboard (or the page's own
// accessibility tree, pressed as a screen reader does, by a click event on the element), and
// window.empire only reads or runs game time.
import { AxeBuilder } from "@axe-core/playwright";

// A key, then two frames so the game has seen it and drawn.
async function press(player, page, key) {
  await page.keyboard.press(key);
  await player.frames(2);
}
async function expectFocus(player, path) {
  await player.until(`the focus on ${path}`, async () => {
    const f = await player.query("focus");
    return f === path || f;
  });
}

// From the game with nothing open: Tab round to the granary, Enter opens its upgrade menu.
async function openGranaryMenu(player, page) {
  for (let i = 0; i < 20 && (await player.query("focus")) !== "Empire/WheatBuilding"; i++) await press(player, page, "Tab");
  await expectFocus(player, "Empire/WheatBuilding");
  await press(player, page, "Enter");
}
// From the granary's focus: Left to the barracks beside it, Enter selects it, Tab to Troops, Enter.
async function openShirotsoTraining(player, page) {
  await press(player, page, "ArrowLeft");
  await expectFocus(player, "Empire/Shirotso");
  await press(player, page, "Enter");
  await player.wait(1.2);
  await press(player, page, "Tab");
  await press(player, page, "Tab");
  await expectFocus(player, "Empire/Shirotso/Buttons/TroopsButton");
  await press(player, page, "Enter");
}

// axe-core's rules on the page as it stands: none may fail.
async function axeClean(player, page, where) {
  await player.frames(3);
  const r = await new AxeBuilder({ page }).analyze();
  if (r.violations.length) {
    const said = r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    throw new Error(`axe at ${where}:\n  ${said.join("\n  ")}`);
  }
}

// A screen reader's press: a click event on the mirrored element, found by its role and name in
// the accessibility tree (it lets the pointer through to the canvas, so no real click lands on it).
async function readerPress(player, page, role, name, within = page) {
  const el = within.getByRole(role, { name, exact: true });
  await player.until(`${role} "${name}" in the accessibility tree`, async () => (await el.count()) === 1);
  await el.dispatchEvent("click");
  await player.frames(2);
}

// Every control the keyboard's focus reaches (Tab round the screen, the game's own list of what a
// tap reaches now) is in the accessibility tree, named.
async function everyControlNamed(player, page) {
  const paths = [];
  for (let i = 0; i < 60; i++) {
    await press(player, page, "Tab");
    const f = await player.query("focus");
    if (f === null || paths.includes(f)) break;
    paths.push(f);
  }
  if (paths.length < 10) throw new Error(`Tab reached only ${paths.join(", ")}`);
  for (const path of paths) {
    const named = await page.evaluate((p) => {
      const el = document.querySelector(`#mirror [data-path="${CSS.escape(p)}"]:not([data-role="list"]):not([data-role="dialog"])`);
      return el ? (el.getAttribute("aria-label") ?? el.textContent).trim() : null;
    }, path);
    if (!named) throw new Error(`${path}, shown and reached by the keyboard, has ${named === null ? "no element" : "no name"} in the mirror`);
  }
  await press(player, page, "Escape");
}

export const a11yCases = {
  // The first session by keyboard: a typed name, the rules, the gift, both fields, the granary's
  // upgrade, a training order, the map, the leaderboard, the inventory, settings and the sound.
  async keyboard_only({ player, page }) {
    await player.expectShown("Canvas/NamePanel", true);
    // The name field takes typing as soon as it shows: no click first.
    await player.until("the hidden field has the focus", () => page.evaluate(() => document.activeElement?.id === "typing" || document.activeElement?.id));
    await page.keyboard.type("Hana Mori");
    await player.expectText("Canvas/NamePanel/Card/UsernameInputField", "Hana Mori");
    await press(player, page, "Enter");
    await player.expectKey("Username", "Hana Mori");
    await player.expectShown("Canvas/WelcomeMessage", true);
    await player.until("the hidden field let go", () => page.evaluate(() => document.activeElement?.id !== "typing"));

    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/WelcomeMessage/Rules");
    for (let i = 0; i < 5; i++) await press(player, page, "PageDown");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/WelcomeMessage/OkButton");
    await press(player, page, "Enter");
    await player.expectKey("HasSeenMessage", 1);
    await player.wait(2.1);
    await expectFocus(player, "Canvas/WelcomeGift/CloseButton");
    await press(player, page, " ");
    await player.expectShown("Canvas/WelcomeGift", false);

    await player.wait(20);
    await press(player, page, "h");
    await player.expectKey("TotalWeat", 2400);
    await player.expectKey("TotalWood", 3800);

    await openGranaryMenu(player, page);
    await expectFocus(player, "Canvas/WheatUpgradeMenu/UpgradeButton");
    await press(player, page, "Enter");
    await player.expectKey("upgradeWeatbuilding", 1);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/WheatUpgradeMenu", false);
    await expectFocus(player, "Empire/WheatBuilding");

    await openShirotsoTraining(player, page);
    await expectFocus(player, "Canvas/ShirotsoTrainingMenu/Slider");
    await press(player, page, "ArrowLeft");
    await player.expectText("Canvas/ShirotsoTrainingMenu/OrderSize", "4");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/ShirotsoTrainingMenu/TrainButton");
    await press(player, page, "Enter");
    await player.expectKey("TrainingShirotsoNow", 4);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/ShirotsoTrainingMenu", false);

    await press(player, page, "2");
    await player.wait(1);
    await player.expectShown("Map", true);
    await press(player, page, "1");
    await player.wait(1);
    await player.expectShown("Empire", true);
    await press(player, page, "3");
    await player.expectShown("Canvas/LeaderboardPanel", true);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/LeaderboardPanel", false);
    await press(player, page, "4");
    await player.expectShown("Canvas/InventoryPanel", true);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/InventoryPanel", false);

    await press(player, page, "Escape");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/TopBar/SettingsButton");
    await press(player, page, "Enter");
    // The statistics come first in reading order, beside the title; the sound is two on.
    await expectFocus(player, "Canvas/SettingsPanel/StatisticsButton");
    await press(player, page, "Tab");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/SettingsPanel/SoundButton");
    await press(player, page, "Enter");
    await player.expectKey("Settings.Muted", 1);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/SettingsPanel", false);

    // Keys typed ahead of a frame (both in one task, before the page draws again): each acts on
    // what the one before it did. 4 opens the inventory, then Escape closes it.
    const opened = async () => (await player.log()).filter((e) => e.text === "Inventory Opened!").length;
    const before = await opened();
    await page.evaluate(() => {
      for (const key of ["4", "Escape"]) dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
    });
    await player.frames(4);
    if ((await opened()) !== before + 1) throw new Error("4, typed ahead of Escape, did not open the inventory");
    await player.expectShown("Canvas/InventoryPanel", false);
  },

  // The browser's prefers-reduced-motion calms the game until the player chooses in the settings.
  async reduced_motion({ player, page }) {
    await page.emulateMedia({ reducedMotion: "reduce" });
    await player.frames(2);
    await press(player, page, "Tab");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/NamePanel/SkipButton");
    await press(player, page, "Enter");
    await player.expectShown("Canvas/WelcomeMessage", true);
    await press(player, page, "Tab");
    for (let i = 0; i < 5; i++) await press(player, page, "PageDown");
    await press(player, page, "Tab");
    await press(player, page, "Enter");
    await player.wait(2.1);
    await press(player, page, "Enter");
    await player.expectShown("Canvas/WelcomeGift", false);
    await expectFocus(player, "Canvas/TopBar/SettingsButton");
    await press(player, page, "Enter");
    await player.expectText("Canvas/SettingsPanel/MotionButton/Text", "Reduce motion: on");
    if ((await player.key("Settings.ReduceMotion")) !== null) throw new Error("the browser's wish was saved as the player's choice");
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await player.frames(2);
    await press(player, page, "Escape");
    await expectFocus(player, "Canvas/TopBar/SettingsButton");
    await press(player, page, "Enter");
    await player.expectText("Canvas/SettingsPanel/MotionButton/Text", "Reduce motion: off");
  },

  // A screen reader's first session, through the mirror alone: every control shown is named in
  // the accessibility tree, placed over its box, and pressed there; the live region says the
  // harvest's gain; the hidden typing field is in the tree only while the name is typed.
  async screen_reader({ player, page }) {
    await player.expectShown("Canvas/NamePanel", true);
    const name = page.getByRole("dialog", { name: "What shall we call you?" });
    await player.until("the name card as a dialog", async () => (await name.count()) === 1);
    if ((await page.getByRole("textbox", { name: "Name" }).count()) !== 1) throw new Error("no name field in the tree while it types");
    if ((await page.locator("#game").getAttribute("aria-hidden")) !== "true") throw new Error("the canvas is in the tree");
    await readerPress(player, page, "button", "Skip", name);
    await player.expectShown("Canvas/WelcomeMessage", true);
    const tree = await page.locator("body").ariaSnapshot();
    if (tree.includes("textbox")) throw new Error(`the typing field stayed in the tree:\n${tree}`);
    // The rules are read whole, then OK is there to press; it is there before, dimmed.
    const ok = page.getByRole("button", { name: "OK", exact: true });
    await player.until("OK dimmed before the rules are read", async () => (await ok.getAttribute("aria-disabled").catch(() => null)) === "true");
    await readerPress(player, page, "group", "Rules");
    await player.until("OK to press once they are", async () => (await ok.getAttribute("aria-disabled")) === null);
    await readerPress(player, page, "button", "OK");
    await player.expectKey("HasSeenMessage", 1);
    await player.wait(2.1);
    await readerPress(player, page, "button", "Thanks");
    await player.expectShown("Canvas/WelcomeGift", false);
    await player.wait(20);

    // Where the mirror puts a control is where a tap reaches it.
    for (const [role, label, path] of [["button", "Granary", "Empire/WheatBuilding"], ["button", "Settings", "Canvas/TopBar/SettingsButton"]]) {
      const box = await page.getByRole(role, { name: label, exact: true }).boundingBox();
      const at = await player.point(path);
      if (!box || at.x < box.x || at.x > box.x + box.width || at.y < box.y || at.y > box.y + box.height) {
        throw new Error(`${label} is mirrored at ${JSON.stringify(box)}, tapped at ${JSON.stringify(at)}`);
      }
    }
    await readerPress(player, page, "button", "Wheat field");
    await player.expectKey("TotalWeat", 2400);
    const live = page.locator('[aria-live="polite"]');
    await player.until("the live region says the gain", async () => (await live.textContent()).includes("Wheat +400") || (await live.textContent()));
    // The counters read where they are drawn.
    const counter = page.locator("#mirror p", { hasText: /^WHEAT/ });
    await player.until("the wheat counter in the tree", async () => (await counter.textContent().catch(() => "")) === "WHEAT 2.40K" || (await counter.textContent().catch(() => "")));
    await everyControlNamed(player, page);

    await readerPress(player, page, "button", "Granary");
    const menu = page.locator('[role="dialog"][data-path="Canvas/WheatUpgradeMenu"]');
    await readerPress(player, page, "button", "Upgrade", menu);
    await player.expectKey("upgradeWeatbuilding", 1);
    // The toast of the finished upgrade is said.
    await readerPress(player, page, "button", "Close", menu);
    await player.wait(10);
    await player.until("the live region says the toast", async () => (await live.textContent()).includes("Granary reached level 2") || (await live.textContent()));
  },

  // axe-core on the page at the first start, in the game and with each panel open.
  async axe({ player, page }) {
    await player.expectShown("Canvas/NamePanel", true);
    await axeClean(player, page, "the first start");
    await page.keyboard.type("Hana Mori");
    await press(player, page, "Enter");
    await player.expectShown("Canvas/WelcomeMessage", true);
    await axeClean(player, page, "the rules");
    await press(player, page, "Tab");
    for (let i = 0; i < 6; i++) await press(player, page, "PageDown");
    await press(player, page, "Tab");
    await press(player, page, "Enter");
    await player.wait(2.1);
    await axeClean(player, page, "the welcome gift");
    await press(player, page, "Enter");
    await player.wait(20);
    await axeClean(player, page, "the game");
    for (const [key, panel] of [["3", "Canvas/LeaderboardPanel"], ["4", "Canvas/InventoryPanel"], ["5", "Canvas/ShopPanel"]]) {
      await press(player, page, key);
      await player.expectShown(panel, true);
      await axeClean(player, page, panel);
      await press(player, page, "Escape");
      await player.expectShown(panel, false);
    }
    await press(player, page, "2");
    await player.wait(1);
    await axeClean(player, page, "the map");
    await press(player, page, "1");
    await player.wait(1);
    await press(player, page, "Escape");
    await press(player, page, "Tab");
    await expectFocus(player, "Canvas/TopBar/SettingsButton");
    await press(player, page, "Enter");
    await player.expectShown("Canvas/SettingsPanel", true);
    await axeClean(player, page, "the settings");
    await press(player, page, "Escape");
    await openGranaryMenu(player, page);
    await player.expectShown("Canvas/WheatUpgradeMenu", true);
    await axeClean(player, page, "the granary's upgrade menu");
    await press(player, page, "Escape");
    await openShirotsoTraining(player, page);
    await player.expectShown("Canvas/ShirotsoTrainingMenu", true);
    await axeClean(player, page, "a training menu");
  },
};
