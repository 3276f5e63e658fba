// Keeps the site in the browser's cache after the first visit, so that Zerlix starts without a
// network. The site's files are fetched anew when the site changes: the cache's name carries the
// site's fingerprint, and the old caches are removed.
'use strict';

const cacheName = 'zerlix-@SITE_FINGERPRINT@';
const files = [@SITE_FILES@];

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); })
                        .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) { return name.startsWith('zerlix-') && name !== cacheName; })
                                .map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

// From the cache first; what is not in it from the network.
self.addEventListener('fetch', function (event) {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(cacheName).then(function (cache) {
        return cache.match(event.request, { ignoreSearch: true }).then(function (cached) {
            return cached || fetch(event.request);
        });
    }));
});
