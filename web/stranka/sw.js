// Keeps the site for playing offline after the first visit. The build writes the list of the
// site's files and their hash below; a new build is a new cache, and the old one goes.
"use strict";
const SOUBORY = ["./"];  // the build replaces this line
const VERZE = "kravalon";  // and this one

// The first visit has just fetched the page's files: the copies the browser keeps from it
// fill the cache, so that nothing is fetched twice. A later build revalidates each file.
self.addEventListener("install", (e) => {
  e.waitUntil(caches.keys()
    .then((klice) => {
      const prvni = !klice.some((k) => k.startsWith("kravalon"));
      return caches.open(VERZE)
        .then((c) => c.addAll(SOUBORY.map((u) => new Request(u, { cache: prvni ? "force-cache" : "no-cache" }))));
    })
    .then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((klice) => Promise.all(klice.filter((k) => k !== VERZE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cache first: it holds exactly this build, so it answers at once and a server that is
// slow or never answers costs nothing. A new build comes behind it: the browser checks this
// file on each visit, and the next visit gets the new build's cache. What the cache lacks
// comes from the network and is kept.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((ulozena) => ulozena || fetch(e.request).then((odpoved) => {
    if (odpoved.ok && new URL(e.request.url).origin === self.location.origin) {
      const kopie = odpoved.clone();
      caches.open(VERZE).then((c) => c.put(e.request, kopie)).catch(() => {});
    }
    return odpoved;
  })));
});
