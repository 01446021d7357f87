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
export async function intoGame(player, page) {
  await skip(player);
  await readRules(player, page);
  await player.expectShown("Canvas/WelcomeGift", true);
  await player.wait(2.1);
  await player.tap("Canvas/WelcomeGift/CloseButton");
  await player.expectShown("Canvas/WelcomeGift", false);
}

// The canvas's own pixels (device pixels) under CSS points of the page.
function canvasColours(page, points) {
  return page.evaluate(async (points) => {
    const canvas = document.getElementById("game");
    await new Promise((r) => requestAnimationFrame(() => r()));
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const ctx = copy.getContext("2d");
    ctx.drawImage(canvas, 0, 0);
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / box.width;
    const out = {};
    for (const [name, p] of Object.entries(points)) {
      // The median of a small block, so that a thin line drawn across it does not decide.
      const x = Math.round((p.x - box.left) * scale), y = Math.round((p.y - box.top) * scale);
      const block = ctx.getImageData(x - 3, y - 3, 7, 7).data;
      out[name] = [0, 1, 2].map((c) => {
        const values = [];
        for (let i = c; i < block.length; i += 4) values.push(block[i]);
        return values.sort((a, b) => a - b)[values.length >> 1];
      });
    }
    return out;
  }, points);
}

// Frames the page drew while `n` frames went by.
async function framesDrawnIn(player, page, n) {
  const before = await page.evaluate(() => window.empire.drawn().frames);
  await player.frames(n);
  return (await page.evaluate(() => window.empire.drawn().frames)) - before;
}

// Once a frame was drawn in parts, what the canvas shows equals the same state drawn whole at
// once (the game does not step in between); compared in the page. The browser's rasteriser may
// shade an edge that a part's border cuts through a little differently (by up to 12 here); a part
// left stale or drawn in the wrong place is off by far more.
const EDGE_SHADING = 16;
async function sameAsWhole(page, what) {
  const diff = await page.evaluate(async (tolerance) => {
    const canvas = document.getElementById("game");
    const read = () => canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const end = performance.now() + 5000;
    const parts = window.empire.drawn().parts;
    while (window.empire.drawn().parts === parts) {
      if (performance.now() > end) return { none: true };
      await new Promise((r) => requestAnimationFrame(() => r()));
    }
    const kept = read();
    window.empire.drawWhole();
    const whole = read();
    let off = 0, first = -1, most = 0;
    for (let i = 0; i < whole.length; i++) {
      const d = Math.abs(kept[i] - whole[i]);
      if (d > tolerance && off++ === 0) first = i >> 2;
      most = Math.max(most, d);
    }
    return { off, most, x: first % canvas.width, y: Math.floor(first / canvas.width) };
  }, EDGE_SHADING);
  if (diff.none) throw new Error(`${what}: no frame was drawn in parts`);
  if (diff.off > 0) {
    throw new Error(`${what}: ${diff.off} channel values differ from the frame drawn whole by more than ${EDGE_SHADING} ` +
      `(up to ${diff.most}), the first at pixel (${diff.x}, ${diff.y})`);
  }
}

const FIELD = "Canvas/NamePanel/Card/UsernameInputField";
const START = "Canvas/NamePanel/ConfirmButton";
const LIMIT = "Canvas/NamePanel/Card/NameLimitHint";
// A tap on the name field; the page's hidden field then has the focus (the phone's keyboard up).
async function focusName(player, page) {
  await player.tap(FIELD);
  await player.until("the hidden field has the focus", () => page.evaluate(() => document.activeElement?.id === "typing" || document.activeElement?.id));
}

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
// `want` is a colour or a list of colours that may each be there.
function near(what, got, want, tolerance) {
  const wants = Array.isArray(want[0]) ? want : [want];
  const off = (w) => Math.max(...got.map((v, i) => Math.abs(v - w[i])));
  if (!wants.some((w) => off(w) <= tolerance)) {
    throw new Error(`${what}: colour ${got} where ${wants.map((w) => `(${w})`).join(" or ")} (±${tolerance}) was expected`);
  }
}

// The screens of each kind of device the game is made for, in CSS pixels: phones in landscape
// (with a browser bar too) and tablets either way; desktop windows of four shapes.
const layoutScreens = {
  phone: [[844, 390], [844, 334], [667, 375], [390, 844], [1180, 820], [820, 1180]],
  desktop: [[1280, 720], [1920, 1080], [1000, 1000], [800, 450]],
};

// The layout audit (window.empire.layout()) on every screen of the device; fails with what it
// found on the first screen that has a fault. Ends on the device's own screen.
async function auditScreens(player, page, device, stop) {
  const own = page.viewportSize();
  for (const [width, height] of layoutScreens[device]) {
    await page.setViewportSize({ width, height });
    await player.frames(3);
    const found = await page.evaluate(() => window.empire.layout());
    if (found.faults.length > 0) {
      throw new Error(`${stop} on ${width}x${height}: ${found.faults.length} faults:\n  ${found.faults.join("\n  ")}`);
    }
    console.log(`${stop} on ${width}x${height}: ${found.summary}`);
  }
  await page.setViewportSize(own);
  await player.frames(3);
}

export const cases = {
  // The main road, the page measured as the player sees it at every stop and on every screen:
  // texts big enough to read, controls big enough for a finger, nothing overlapping or off screen.
  async layout({ player, page, device }) {
    await auditScreens(player, page, device, "the name panel");
    await intoGame(player, page);
    await auditScreens(player, page, device, "the game");
    await player.tap("Empire/Tenkaido");
    await player.wait(1.2);
    await auditScreens(player, page, device, "a barracks' buttons");
    await player.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await player.expectShown("Canvas/TenkaidoUpgradeMenu", true);
    await auditScreens(player, page, device, "the upgrade menu");
    await player.tap("Canvas/TenkaidoUpgradeMenu/CloseButton");
    for (const [button, panel] of [["Canvas/BottomBar/LeaderboardButton", "Canvas/LeaderboardPanel"],
      ["Canvas/BottomBar/InventoryButton", "Canvas/InventoryPanel"], ["Canvas/BottomBar/ShopButton", "Canvas/ShopPanel"],
      ["Canvas/TopBar/SettingsButton", "Canvas/SettingsPanel"]]) {
      await player.tap(button);
      await player.expectShown(panel, true);
      await auditScreens(player, page, device, panel);
      await player.tap(`${panel}/CloseButton`);
    }
    await player.tap("Canvas/BottomBar/MapButton");
    await player.wait(1);
    await auditScreens(player, page, device, "the map");
  },

  async first_start({ player, page }) {
    await player.expectText("Canvas/NamePanel/Card/UsernameInputField", "");
    await skip(player);
    await player.expectKey("RemoveCreateUsername", 1);
    await player.expectText("Canvas/TopBar/PlayerName/Text", "Unknown Kaido");
    // The sound switch in the top-right corner (36 units square, 6 from the edges) mutes and
    // unmutes, kept in the save as on the desktop. A UI unit is a CSS pixel on a screen 540 high
    // or more, larger on a smaller one.
    const { width, height } = page.viewportSize();
    const unit = Math.min(1, Math.min(width, height) / 540);
    const corner = { x: width - 24 * unit, y: 24 * unit };
    await player.tapAt(corner);
    await player.expectKey("Settings.Muted", 1);
    await player.tapAt(corner);
    await player.expectKey("Settings.Muted", 0);
  },

  // The audio context starts at the first touch, rests once nothing has played for a while
  // (running, it renders silence without end), and wakes for the next touch and its sounds.
  async sound_rests({ player, page }) {
    const audio = () => page.evaluate(() => window.empire.audio());
    const state = (want) => async () => (await audio()) === want || await audio();
    await intoGame(player, page);
    await player.until("the audio context resting", state("suspended"), 10000);
    // A building's menu opens with a sound.
    await player.tap("Empire/Tenkaido");
    await player.until("the audio context awake", state("running"), 5000);
    await player.until("the audio context resting again", state("suspended"), 10000);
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

  // The phone's keyboard takes the lower 55% of the page (headless Chromium has none, so the test
  // shrinks the visual viewport as a keyboard does): the name field and Start rise above it, and
  // come down again once it is put away; held sideways and upright.
  async name_keyboard_up({ player, page }) {
    const sideways = page.viewportSize();
    const screens = [["sideways", sideways], ["upright", { width: sideways.height, height: sideways.width }]];
    for (const [how, screen] of screens) {
      await page.setViewportSize(screen);
      await player.frames(3);
      await focusName(player, page);
      const before = await player.point(START);
      const seen = await page.evaluate(() => {
        const vv = window.visualViewport, full = vv.height;
        Object.defineProperty(vv, "height", { configurable: true, get: () => full * 0.45 });
        vv.dispatchEvent(new Event("resize"));
        return full * 0.45;
      });
      await player.until(`${how}, Start above the keyboard`, async () => {
        const start = await player.point(START), field = await player.point(FIELD);
        return (start.y < seen && field.y > 0) || { start, field, seen };
      });
      await page.keyboard.type(how === "sideways" ? "Aiko" : " Mori");
      await page.evaluate(() => {
        delete window.visualViewport.height;
        window.visualViewport.dispatchEvent(new Event("resize"));
      });
      await player.until(`${how}, the panel back in its place`, async () => {
        const start = await player.point(START);
        return Math.abs(start.y - before.y) < 1 || { start, before };
      });
    }
    await player.expectText(FIELD, "Aiko Mori");
  },

  // A keyboard that composes (Chinese, Japanese, Korean input; Android's word suggestions) shows
  // its text in the field while it is typed, Start counts it, and a press on Start keeps it.
  async name_composed({ player, page }) {
    await focusName(player, page);
    const cdp = await player.session();
    await cdp.send("Input.imeSetComposition", { text: "\u306b\u307b", selectionStart: 2, selectionEnd: 2 });
    await player.until("the composition shows", async () => {
      const c = await page.evaluate((f) => window.empire.composing(f), FIELD);
      return c === "\u306b\u307b" || c;
    });
    await player.expectText(FIELD, "");
    await cdp.send("Input.imeSetComposition", { text: "\u65e5\u672c", selectionStart: 2, selectionEnd: 2 });
    await player.until("the composition follows", async () => {
      const c = await page.evaluate((f) => window.empire.composing(f), FIELD);
      return c === "\u65e5\u672c" || c;
    });
    await cdp.send("Input.insertText", { text: "\u65e5\u672c" });
    await player.expectText(FIELD, "\u65e5\u672c");
    await cdp.send("Input.imeSetComposition", { text: "\u592a\u90ce", selectionStart: 2, selectionEnd: 2 });
    await player.until("the second word composing", async () =>
      (await page.evaluate((f) => window.empire.composing(f), FIELD)) === "\u592a\u90ce");
    // Start while the word is still composed: it goes into the name.
    await player.tap(START);
    await player.expectKey("Username", "\u65e5\u672c\u592a\u90ce");
  },

  // 25 Chinese characters: the field keeps 24 (not the 8 that 24 bytes held) and says why.
  async name_cjk({ player, page }) {
    await focusName(player, page);
    await player.expectShown(LIMIT, false);
    const cdp = await player.session();
    await cdp.send("Input.insertText", { text: "\u738b".repeat(25) });
    await player.expectText(FIELD, "\u738b".repeat(24));
    await player.expectShown(LIMIT, true);
    await page.keyboard.press("Enter");
    await player.expectKey("Username", "\u738b".repeat(24));
  },

  // Played upright from the first start (a finger on a phone, the mouse in a tall window): the
  // empire stands in its upright arrangement and a harvest counts. Turned sideways mid-game the
  // game goes on with nothing lost, the empire rearranged and taps landing where it is drawn; turned
  // upright again, the same. The canvas fills the page at the device's pixels at every turn.
  async rotation({ player, page }) {
    const sideways = page.viewportSize();
    const upright = { width: sideways.height, height: sideways.width };
    const at = async (path) => player.point(path);
    const fills = async () => {
      const size = await page.evaluate(() => {
        const c = document.getElementById("game");
        return [c.width, c.height, Math.round(innerWidth * devicePixelRatio), Math.round(innerHeight * devicePixelRatio)];
      });
      if (size[0] !== size[2] || size[1] !== size[3]) throw new Error(`canvas ${size[0]}x${size[1]} on a page of ${size[2]}x${size[3]} pixels`);
    };
    // Upright: the fields above the barracks, side by side; sideways: left of them, one above the other.
    const arranged = async (tall) => {
      const wheat = await at("Empire/WheatField/Soil"), wood = await at("Empire/WoodField/Soil");
      const barracks = await at("Empire/Tenkaido");
      const ok = tall ? wheat.y < barracks.y && Math.abs(wheat.y - wood.y) < 1 && wheat.x < wood.x
        : wheat.x < barracks.x && Math.abs(wheat.x - wood.x) < 1 && wheat.y < wood.y;
      if (!ok) throw new Error(`${tall ? "upright" : "sideways"}, the empire is not arranged so: ${JSON.stringify({ wheat, wood, barracks })}`);
    };
    await page.setViewportSize(upright);
    await player.frames(3);
    await fills();
    await intoGame(player, page);
    await arranged(true);
    await player.wait(15);
    await player.tap("Empire/WheatField/Crop");
    await player.expectKey("TotalWeat", 2400);

    await page.setViewportSize(sideways);
    await player.frames(3);
    await fills();
    await arranged(false);
    await player.expectKey("TotalWeat", 2400);
    await player.expectText("Canvas/TopBar/WheatCounter/Value", "2.40K");
    await player.tap("Empire/Tenkaido");
    await player.wait(1.2);
    await player.expectShown("Empire/Tenkaido/Buttons", true);
    await player.tap("Canvas/BottomBar/EmpireButton");
    await player.wait(1.2);

    await page.setViewportSize(upright);
    await player.frames(3);
    await fills();
    await arranged(true);
    await player.wait(20);
    await player.tap("Empire/WoodField/Crop");
    await player.expectKey("TotalWood", 3800);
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

  // A finish while the tab is hidden: one notification through the service worker, the badge
  // and the title count it, and both clear once the player looks again.
  async finish_notice({ player, page, context, url }) {
    await context.grantPermissions(["notifications"], { origin: new URL(url).origin });
    // Headless Chromium keeps no app badge: the page's calls are recorded.
    await page.evaluate(() => {
      window.badges = [];
      navigator.setAppBadge = (n) => (window.badges.push(n), Promise.resolve());
      navigator.clearAppBadge = () => (window.badges.push(0), Promise.resolve());
      // What the service worker was given to show, once the browser took it.
      window.shown = [];
      const show = ServiceWorkerRegistration.prototype.showNotification;
      ServiceWorkerRegistration.prototype.showNotification = function (title, options) {
        return show.call(this, title, options).then(() => void window.shown.push(`${title}: ${options.body}`));
      };
    });
    await intoGame(player, page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Never asked at start; asked once an order of more than a minute starts (30 troops, 2 minutes).
    await player.expectKey("TellWhenFinished", null);
    await player.tap("Empire/Misaki");
    await player.wait(1.2);
    await player.tap("Empire/Misaki/Buttons/TroopsButton");
    // The slider's right end (580 units wide; the train button's centre is 140 units right of its own).
    const [slider, train] = [await player.point("Canvas/MisakiTrainingMenu/Slider"),
                             await player.point("Canvas/MisakiTrainingMenu/TrainButton")];
    const unit = (train.x - slider.x) / 140;
    await player.tapAt({ x: slider.x + 288 * unit, y: slider.y });
    await player.expectText("Canvas/MisakiTrainingMenu/OrderSize", "30");
    await player.tap("Canvas/MisakiTrainingMenu/TrainButton");
    await player.expectKey("Traing_Misaki_troops", 1);
    await player.expectKey("TellWhenFinished", 1);
    await player.tap("Canvas/MisakiTrainingMenu/CloseButton");

    // What the page says of a notification it could not show (it goes on without one).
    const warned = [];
    page.on("console", (m) => m.type() === "warning" && warned.push(m.text()));
    await player.setHidden(true);
    const told = () => page.evaluate(async () =>
      (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => `${n.title}: ${n.body}`));
    if ((await told()).length !== 0) throw new Error(`told before the end: ${await told()}`);
    // Past the order's end as the pause saved it (the time left, from the page's own clock then),
    // rather than past a guess of it.
    const [end, paused] = [await player.key("CountdownEndTimeMisakiTroops"), await player.key("LastSystemTimeMisakiTroops")];
    const left = Number(BigInt(end) - BigInt(paused)) / 1e7;
    if (!(left > 60 && left <= 120)) throw new Error(`the order had ${left} s left at the pause`);
    await page.evaluate((s) => window.empire.advanceClock(s), left + 1);
    const text = "Empire: Misaki Barracks trained 30 troops";
    await player.until("shown through the service worker", async () => {
      const now = await page.evaluate(() => window.shown);
      return (now.length === 1 && now[0] === text) || { now, warned, title: await page.title() };
    }, 30000);  // the hidden page looks each second; a busy machine runs its timers late
    // Only then asked of the browser: asked while it was still putting the notification up, a
    // busy one answered without it, and never listed it after.
    await player.until("one notification", async () => {
      const now = await told();
      return (now.length === 1 && now[0] === text) || now;
    });
    await player.until("the title counts it", async () => (await page.title()) === "(1) Empire" || (await page.title()));
    if (JSON.stringify(await page.evaluate(() => window.badges)) !== "[1]") {
      throw new Error(`badge: ${JSON.stringify(await page.evaluate(() => window.badges))}`);
    }
    // Still hidden a while: nothing told again.
    await page.evaluate(() => new Promise((r) => setTimeout(r, 2500)));
    if ((await told()).length !== 1) throw new Error(`told again: ${await told()}`);

    await player.setHidden(false);
    await player.until("the title and the badge clear", async () => {
      const [title, badges] = [await page.title(), await page.evaluate(() => window.badges)];
      return (title === "Empire" && badges.at(-1) === 0) || { title, badges };
    });
    await player.expectKey("Traing_Misaki_troops", 0);
    await player.expectText("Canvas/Toast/Text", "Misaki Barracks trained 30 troops");
  },

  // Hidden: the game pauses (its timers are saved) and stops; shown: it counts the time away.
  async hidden_and_shown({ player, page }) {
    await intoGame(player, page);
    const timer = "Empire/WheatField/Timer/Text";
    const saves = () => page.evaluate(() => window.empire.saveStats());
    const before = await saves();
    await player.setHidden(true);
    await player.until("hiding the page flushed the save and copied it to the backup", async () => {
      const now = await saves();
      return (now.flushes > before.flushes && now.backups > before.backups) || { before, now };
    });
    const paused = await player.text(timer);
    await page.evaluate(() => window.empire.advanceClock(5));
    await player.frames(20);
    if ((await player.text(timer)) !== paused) throw new Error("the game ran while the page was hidden");
    await player.setHidden(false);
    const secs = (t) => Number(t.split(":")[0]) * 60 + Number(t.split(":")[1]);
    await player.until("the time away counted", async () => {
      const t = await player.text(timer);
      return secs(t) <= secs(paused) - 5 || { paused, now: t };
    });
  },

  // A game scene where nothing runs draws no frame; a change is drawn again only where it
  // happened, and the canvas then holds what a whole frame would draw.
  async drawn_on_change({ player, page, device }) {
    await intoGame(player, page);
    await player.wait(60);
    await player.expectShown("Empire/WheatField/Crop", true);
    await player.expectShown("Empire/WoodField/Crop", true);
    await player.until("the scene is still", async () => (await framesDrawnIn(player, page, 10)) === 0 || "drawing", 10000);
    const idle = await framesDrawnIn(player, page, 60);
    if (idle !== 0) throw new Error(`the idle game scene drew ${idle} of 60 frames`);
    // Standing still, it runs a third of its frames (55 a second otherwise); a tap wakes it below.
    const from = await page.evaluate(() => window.empire.run());
    await player.frames(120);
    const to = await page.evaluate(() => window.empire.run());
    const ran = to.frames - from.frames, most = (to.at - from.at) / (2 * 1000 / 55) + 2;
    if (ran > most) throw new Error(`the still game scene ran ${ran} frames in ${Math.round(to.at - from.at)} ms`);
    const bar = await canvasColours(page, { "top bar": await player.point("Canvas/TopBar") });
    // A menu card over the scene; closed, the scene comes back where it was.
    await player.tap("Empire/Tenkaido");
    await player.wait(1.2);
    await player.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await player.expectShown("Canvas/TenkaidoUpgradeMenu", true);
    await player.wait(0.5);
    const card = await player.point("Canvas/TenkaidoUpgradeMenu/Stats");
    const got = { ...bar, ...(await canvasColours(page, { "menu card": card })) };
    for (const [name, want, tolerance] of SAMPLE_COLOURS) if (got[name]) near(name, got[name], want, tolerance);
    await player.tap("Canvas/TenkaidoUpgradeMenu/CloseButton");
    const cardColour = SAMPLE_COLOURS.find(([name]) => name === "menu card")[1];
    await player.until("the card is gone from the canvas", async () => {
      const there = (await canvasColours(page, { card }))["card"];
      return there.some((v, i) => Math.abs(v - cardColour[i]) > 8) || there;
    });
    // The wheat harvested: bare soil where the crop stood, its countdown and bar drawn in parts.
    const { width, height } = page.viewportSize();
    const unit = Math.min(width / 1280, height / 720);
    await player.tap("Empire/WheatField/Crop");
    await player.expectShown("Empire/WheatField/Crop", false);
    // At device scale 3 a few edge pixels at a part's border come out up to 32 off, which this
    // comparison cannot tell from a fault: the phone is checked at the sample pixels only.
    if (device === "desktop") await sameAsWhole(page, "the harvest");
    const field = await player.point("Empire/WheatField");
    const soil = await canvasColours(page, { "wheat field": { x: field.x - 90 * unit, y: field.y + 36 * unit } });
    near("wheat field", soil["wheat field"], SAMPLE_COLOURS.find(([name]) => name === "wheat field")[1], 14);
  },

  // Asleep when nothing moves: a still game asks for no animation frames at all and wakes a few
  // times a second at most; with both fields regrowing (their bars fill a CSS pixel at a time,
  // their countdowns count the seconds) it draws at most 10 frames a second.
  async paced_frames({ player, page }) {
    await intoGame(player, page);
    await player.wait(60);
    await player.expectShown("Empire/WheatField/Crop", true);
    await player.expectShown("Empire/WoodField/Crop", true);
    const run = () => page.evaluate(() => ({ ...window.empire.run(), drawn: window.empire.drawn().frames }));
    // Every frame runs for a second after input or motion; then the loop asks for none.
    await player.until("the loop asleep", async () => {
      const from = await run();
      await player.frames(90);
      const to = await run();
      return to.beats === from.beats || `${to.beats - from.beats} animation frames in 1.5 s`;
    }, 20000);
    const still = await run();
    await player.frames(300);
    const after = await run();
    const seconds = (after.at - still.at) / 1000;
    if (after.beats !== still.beats) throw new Error(`the still game asked for ${after.beats - still.beats} animation frames in ${seconds.toFixed(1)} s`);
    if (after.frames - still.frames > seconds + 2) throw new Error(`the still game ran ${after.frames - still.frames} frames in ${seconds.toFixed(1)} s`);
    if (after.drawn !== still.drawn) throw new Error(`the still game drew ${after.drawn - still.drawn} frames`);

    await player.tap("Empire/WheatField/Crop");
    await player.tap("Empire/WoodField/Crop");
    await player.expectShown("Empire/WoodField/Crop", false);
    // The harvest's icons fly to their counters, and the first session's arrow pulses for 4 s
    // where it points next.
    await player.frames(300);
    const from = await run();
    await player.frames(480);
    const to = await run();
    const span = (to.at - from.at) / 1000, drawn = to.drawn - from.drawn;
    if (await player.shown("Empire/WheatField/Crop")) throw new Error(`the wheat was ripe again within ${span.toFixed(1)} s`);
    if (drawn > 10 * span + 2) throw new Error(`both fields regrowing drew ${drawn} frames in ${span.toFixed(1)} s`);
    if (drawn < 2 * span) throw new Error(`both fields regrowing drew only ${drawn} frames in ${span.toFixed(1)} s`);
  },

  // The canvas as drawn, at sample pixels: the wheat field, the top bar, then a menu card.
  async screenshot({ player, page }) {
    await intoGame(player, page);
    // The field's middle holds its timer: the bare soil is left of it and a little below.
    const { width, height } = page.viewportSize();
    const unit = Math.min(width / 1280, height / 720);
    const field = await player.point("Empire/WheatField");
    const game = await canvasColours(page, {
      "top bar": await player.point("Canvas/TopBar"),
      "wheat field": { x: field.x - 90 * unit, y: field.y + 36 * unit },
    });
    await player.tap("Empire/Tenkaido");
    await player.wait(1.2);
    await player.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    await player.wait(0.5);
    await player.expectShown("Canvas/TenkaidoUpgradeMenu", true);
    const menu = await canvasColours(page, { "menu card": await player.point("Canvas/TenkaidoUpgradeMenu/Stats") });
    const got = { ...game, ...menu };
    for (const [name, want, tolerance] of SAMPLE_COLOURS) near(name, got[name], want, tolerance);
  },
};

// What the desktop renderer draws at the same places of the same scene (empire screenshot): the
// top bar over the power counter, the stats card, and the field in one of its three shades of
// soil (its furrows are as many as its size in pixels allows, so they fall elsewhere on a phone).
const SAMPLE_COLOURS = [
  ["top bar", [97, 66, 41], 12],
  ["wheat field", [[101, 70, 40], [140, 97, 56], [168, 116, 67]], 14],
  ["menu card", [242, 224, 191], 8],
];
