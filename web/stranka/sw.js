// Keeps the site for playing offline after the first visit. The build writes the list of the
// site's files and their hash below; a new build is a new cache, and the old one goes.
"use strict";
const SOUBORY = ["./"];  // the build replaces this line
const VERZE = "kravalon";  // and this one

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(VERZE).then((c) => c.addAll(SOUBORY)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((klice) => Promise.all(klice.filter((k) => k !== VERZE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
// The network first, so that a served update shows at once; the cache when there is none.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(fetch(e.request).catch(() => caches.match(e.request, { ignoreSearch: true })));
});
