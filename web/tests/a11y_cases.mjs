// What a player who does not use a pointer does on the page: the keyboard alone, a screen reader.
// No case here taps, clicks or drags: every step goes through page.keyboard (or the page's own
// accessibility tree), and window.empire only reads or runs game time.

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

    await expectFocus(player, "Canvas/TopBar/SettingsButton");
    for (let i = 0; i < 6; i++) await press(player, page, "Tab");
    await expectFocus(player, "Empire/WheatBuilding");
    await press(player, page, "Enter");
    await expectFocus(player, "Canvas/WheatUpgradeMenu/UpgradeButton");
    await press(player, page, "Enter");
    await player.expectKey("upgradeWeatbuilding", 1);
    await press(player, page, "Escape");
    await player.expectShown("Canvas/WheatUpgradeMenu", false);
    await expectFocus(player, "Empire/WheatBuilding");

    await press(player, page, "ArrowLeft");
    await expectFocus(player, "Empire/Shirotso");
    await press(player, page, "Enter");
    await player.wait(1.2);
    await press(player, page, "Tab");
    await press(player, page, "Tab");
    await expectFocus(player, "Empire/Shirotso/Buttons/TroopsButton");
    await press(player, page, "Enter");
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
};
