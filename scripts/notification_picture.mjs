// The picture of a finish notification's text, docs/screenshots/notification.png:
//   node scripts/notification_picture.mjs SITE OUT.png      (SITE: the page's build, build/web)
// The page is played in the system's Chromium as the page tests play it: the setting turned on,
// the granary's upgrade started, the tab hidden and the clock moved past the upgrade's end. The
// notification its service worker then holds (registration.getNotifications(): title, body and
// icon) is drawn on a card, since headless Chromium shows no notification of its own; the card
// says so.
import { launch, openGame, site } from "../web/tests/browser.mjs";
import { intoGame } from "../web/tests/cases.mjs";
import { Player } from "../web/tests/player.mjs";

const [folder, out] = process.argv.slice(2);
if (!folder || !out) {
  console.error("usage: notification_picture.mjs SITE OUT.png");
  process.exit(2);
}

const { server, url } = await site(folder);
const browser = await launch();
try {
  const { context, page } = await openGame(browser, "desktop", url);
  await context.grantPermissions(["notifications"], { origin: new URL(url).origin });
  const player = new Player(page, "desktop");
  await intoGame(player, page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await player.tap("Canvas/TopBar/SettingsButton");
  await player.tap("Canvas/SettingsPanel/NoticeButton");
  await player.expectKey("TellWhenFinished", 1);
  await player.tap("Canvas/SettingsPanel/CloseButton");
  await player.tap("Empire/WheatBuilding");
  await player.tap("Canvas/WheatUpgradeMenu/UpgradeButton");
  await player.expectKey("upgradeWeatbuilding", 1);
  await player.tap("Canvas/WheatUpgradeMenu/CloseButton");

  await player.setHidden(true);
  await page.evaluate(() => window.empire.advanceClock(3600));
  const held = () => page.evaluate(async () =>
    (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => ({ title: n.title, body: n.body, icon: n.icon })));
  await player.until("one notification", async () => (await held()).length === 1 || (await held()), 30000);
  const [n] = await held();

  // The card on a page of the same site, so that the icon is the page's own file.
  const card = await context.newPage();
  await card.setViewportSize({ width: 720, height: 240 });
  await card.setContent(`<!doctype html><meta charset="utf-8"><base href="${url}">
    <style>
      body { margin: 0; padding: 24px; font: 16px sans-serif; background: #e9e6df; color: #222; }
      p { margin: 0 0 14px; }
      .note { display: flex; gap: 16px; align-items: center; width: 560px; padding: 16px; border-radius: 12px;
              background: #fff; box-shadow: 0 2px 8px rgba(0, 0, 0, 0.25); }
      .note img { width: 64px; height: 64px; border-radius: 8px; }
      .title { font-weight: bold; font-size: 18px; margin-bottom: 4px; }
      .small { margin-top: 14px; font-size: 13px; color: #555; }
    </style>
    <p>The notification the page's service worker showed when the granary's upgrade finished while the tab
      was hidden: its title, body and icon, as <code>registration.getNotifications()</code> returns them.</p>
    <div class="note"><img id="icon" alt=""><div><div class="title" id="title"></div><div id="body"></div></div></div>
    <p class="small">Drawn here from those three; the system shows the notification in its own style.</p>`);
  await card.evaluate(({ title, body, icon }) => {
    document.getElementById("title").textContent = title;
    document.getElementById("body").textContent = body;
    document.getElementById("icon").src = icon;
  }, n);
  await card.waitForFunction(() => document.getElementById("icon").complete);
  await card.screenshot({ path: out });
  console.log(`${out}: "${n.title}: ${n.body}" (icon ${n.icon})`);
} finally {
  await browser.close();
  server.close();
}
