// The page's service worker: it keeps the game's own files, so that after one
// visit the game starts and plays with the network off. Only GET requests for
// the files listed here, beside this worker on the page's own origin, are
// answered and kept; everything else (the back office, other pages of the same
// host) goes to the network untouched and fails as it would without us.
//
// The network comes first, so a new build reaches the player at the next
// visit; the kept copy answers only when the network does not.
'use strict';
const CACHE = 'evorun-files';
const FILES = ['./', 'index.html', 'evorun.js', 'evorun.wasm', 'evorun.data', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

const OWN = new Set(FILES.map((file) => new URL(file, self.registration.scope).href));

function ownFile(request) {
  if (request.method !== 'GET') return false;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return OWN.has(url.href);
}

async function answer(event) {
  const request = event.request;
  try {
    const response = await fetch(request);
    // Only whole, successful answers are kept (not errors, not partial ranges). The page
    // gets the answer at once, streaming, while a copy goes into the cache beside it.
    if (response.ok && response.status === 200) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  } catch (offline) {
    const kept = await caches.match(request, { cacheName: CACHE, ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  if (ownFile(event.request)) event.respondWith(answer(event));
});
