// Keeps the site in the browser's cache, so that Zerlix starts without a network after the first
// visit. Online, every file comes from the server (revalidated, whatever caching headers the server
// sends), so that a changed site runs on the very next visit; offline, from this cache. The cache's
// name carries the site's fingerprint, and a changed site's worker removes the old caches.
'use strict';

const cacheName = 'zerlix-@SITE_FINGERPRINT@';
const files = [@SITE_FILES@];

// Past the browser's HTTP cache, which may still hold the old site's files as fresh.
const fromServer = request => fetch(request, { cache: 'no-cache' });

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(cacheName).then(function (cache) {
        return Promise.all(files.map(function (file) {
            return fromServer(file).then(function (response) {
                if (!response.ok)
                    throw new Error(file + ': ' + response.status);
                return cache.put(file, response);
            });
        }));
    }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) { return name.startsWith('zerlix-') && name !== cacheName; })
                                .map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

// From the server, keeping what it sends; without a network from the cache.
self.addEventListener('fetch', function (event) {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName).then(function (cache) {
        return fromServer(request.url).then(function (response) {
            if (response.ok)
                event.waitUntil(cache.put(request.url, response.clone()));
            return response;
        }, function () {
            return cache.match(request, { ignoreSearch: true }).then(function (cached) {
                return cached || Response.error();
            });
        });
    }));
});
