// The offline copy: every file of the page, kept under a name that changes with their contents
// (the build fills in VERSION and FILES), served from the copy first.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'tiptoe-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tiptoe-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The run's options ride in the address: the page itself is the same file whatever they say.
  event.respondWith(caches.open(CACHE)
    .then((c) => c.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
