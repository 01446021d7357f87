// The page's service worker: the app shell kept in a cache of its version, so the game starts
// with the network off. A changed site is a new worker, which waits until no page of the old one
// is open: the new version takes over at the next start, never in the middle of a game.
const VERSION = "__VERSION__";
const CACHE = `empire-${VERSION}`;
// Each file of the shell with the hash of its content.
const FILES = __FILES__;

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");

// On a first visit the page has just fetched every file the game needs, so the browser's HTTP
// cache answers and nothing is downloaded twice. A copy there that is not this version's (the
// cache kept an older index.html or module script) is fetched again from the server.
async function keep(cache, { url, sha256 }) {
  for (const mode of ["force-cache", "reload"]) {
    const res = await fetch(url, { cache: mode });
    if (!res.ok) throw new Error(`${url}: ${res.status}`);
    if (hex(await crypto.subtle.digest("SHA-256", await res.clone().arrayBuffer())) === sha256) return cache.put(url, res);
  }
  // The server has a newer version already; its own worker will come with it.
  throw new Error(`${url} is not the file of version ${VERSION}`);
}

self.addEventListener("install", (e) => {
  // All or nothing: a worker that failed to install leaves no half cache behind.
  e.waitUntil(caches.open(CACHE).then((c) => Promise.all(FILES.map((f) => keep(c, f))))
    .catch(async (err) => {
      await caches.delete(CACHE);
      throw err;
    }));
});

self.addEventListener("activate", (e) => {
  e.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("empire-") && name !== CACHE) await caches.delete(name);
    // The first version takes the page that installed it; later ones activate only once the old
    // pages are gone, so this takes nothing from a running game.
    await self.clients.claim();
  })());
});

// A finish notification tapped: the game's page comes forward (opened if none is).
self.addEventListener("notificationclick", (e) => {
  e.notification.close();
  e.waitUntil((async () => {
    const pages = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    if (pages.length > 0) return pages[0].focus();
    return self.clients.openWindow("./");
  })());
});

self.addEventListener("fetch", (e) => {
  const req = e.request;
  if (req.method !== "GET" || new URL(req.url).origin !== location.origin) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address may carry a query (?clock=test); the shell's page is the same.
    const hit = await cache.match(req, { ignoreSearch: req.mode === "navigate" });
    return hit ?? fetch(req);
  })());
});
