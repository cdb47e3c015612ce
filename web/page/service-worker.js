// Fringolab's web page offline: every file of the site is kept at the first
// visit, and each request is answered from what is kept, so that the page
// opens with the server gone. A new build has a new version, which replaces
// the files at the next visit. The build writes in the version and the files.
'use strict';

const version = '{{version}}';
const files = {{files}};
const store = 'fringolab-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('fringolab-') && name !== store)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Whatever is kept answers, a language or other query after it or not; the
// site's own folder is its page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const kept = caches.match(request, { cacheName: store, ignoreSearch: true }).then((response) =>
    response ?? (request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/')
      ? caches.match('index.html', { cacheName: store })
      : undefined));
  event.respondWith(kept.then((response) => response ?? fetch(request)));
});
