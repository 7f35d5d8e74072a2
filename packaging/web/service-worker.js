// Keeps the site for play without a network: each file is fetched anew while the network answers,
// so that a new version of the site is the one played at the next visit, and the copy fetched
// last is kept for when the network does not answer.
const CACHE = 'circle-shooter';
const SITE = ['./', 'index.html', 'qtloader.js', 'circle-shooter.js', 'circle-shooter.wasm',
              'circle-shooter.svg', 'circle-shooter.webmanifest', 'circle-shooter-192.png',
              'circle-shooter-512.png'];

// The whole site at the first visit, whose page loaded before there was a worker to keep it.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(SITE.map(file => new Request(file, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(async cache => {
    try {
      // Checked with the server even where the browser's own cache holds the file.
      const answer = await fetch(request, {cache: 'no-cache'});
      if (answer.ok) await cache.put(request, answer.clone());
      return answer;
    } catch (offline) {
      return (await cache.match(request, {ignoreSearch: true})) ?? Promise.reject(offline);
    }
  }));
});
