// Finish notifications: what finished while the page was hidden, through the service worker
// (registration.showNotification), counted on the installed app's badge and in the title.
// The module decides what and when (it asks the browser's leave only after the player started
// something long, or turned the setting on); this only carries it to the browser.
export function pageNotices(exports, decode) {
  const title = document.title;
  let turns = null;
  let sent = 0;

  async function show(text) {
    if (!("Notification" in self) || Notification.permission !== "granted") return;
    const options = { body: text, icon: "icon-192.png", tag: `finish-${Date.now()}-${++sent}` };
    const registration = await navigator.serviceWorker?.getRegistration();
    if (registration) {
      await registration.showNotification("Empire", options);
    } else {
      new Notification("Empire", options);
    }
  }
  function badge(count) {
    document.title = count > 0 ? `(${count}) ${title}` : title;
    if (count > 0) navigator.setAppBadge?.(count).catch(() => {});
    else navigator.clearAppBadge?.().catch(() => {});
  }
  async function ask() {
    if (!("Notification" in self)) return exports().empire_notices_answer(0);
    const answer = Notification.permission === "default" ? await Notification.requestPermission() : Notification.permission;
    exports().empire_notices_answer(answer === "granted" ? 1 : 0);
  }

  return {
    imports: {
      finish_notice: (ptr, len) => show(decode(ptr, len)).catch((e) => console.warn(`No notification: ${e.message}`)),
      finish_badge: (count) => badge(count),
      ask_notices: () => ask().catch((e) => console.warn(`No leave to notify: ${e.message}`)),
    },
    // The game is paused while hidden: its end times are looked at every second instead.
    hidden() {
      clearInterval(turns);
      turns = setInterval(() => exports().empire_notice_turn(), 1000);
    },
    shown() {
      clearInterval(turns);
      turns = null;
    },
  };
}
