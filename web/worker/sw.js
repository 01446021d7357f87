// The page's service worker: the app shell kept in a cache of its version, so the game starts
// with the network off. A changed site is a new worker, which waits until no page of the old one
// is open: the new version takes over at the next start, never in the middle of a game.
const VERSION = "__VERSION__";
const CACHE = `empire-${VERSION}`;
const FILES = __FILES__;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)));
});

self.addEventListener("activate", (e) => {
  e.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("empire-") && name !== CACHE) await caches.delete(name);
    // The first version takes the page that installed it; later ones activate only once the old
    // pages are gone, so this takes nothing from a running game.
    await self.clients.claim();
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
