// SPDX-FileCopyrightText: 2026 Clocks developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// Part of the sanitizer runtime's public allocator interface; GCC ships the runtime but not that header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// Bytes the process holds on the heap now. Under AddressSanitizer the resident set grows with the allocator's
// quarantine whatever the program does, so the sanitizer's own count of live bytes is the measure there.
inline std::ptrdiff_t LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::ptrdiff_t>(mallinfo2().uordblks);
#endif
}

// Runs `step` `total` times and measures the live heap at every tenth, once deferred deletions and posted
// events are through. The style's pixmap cache is turned off meanwhile: it is bounded (10 MB by default) but
// every new dialog misses it, so it fills at about a kilobyte per round trip and would hide a leak of that
// pace until it is full. The first tenth is the warm-up (caches, first paints); the result is the largest
// growth over its end seen at a later checkpoint, in bytes, so that a leak of a few bytes per step shows.
inline std::ptrdiff_t HeapGrowthOver(int total, const std::function<void(int)> &step, const char *what)
{
    QPixmapCache::setCacheLimit(0);
    const int stride = std::max(1, total / 10);
    std::ptrdiff_t baseline = 0;
    std::ptrdiff_t growth = 0;
    for (int i = 1; i <= total; ++i) {
        step(i);
        if (i % stride != 0)
            continue;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const std::ptrdiff_t live = LiveHeapBytes();
        if (i == stride)
            baseline = live;
        growth = std::max(growth, live - baseline);
        std::printf("%s: after %d, live heap %td bytes (%+td)\n", what, i, live, live - baseline);
    }
    return growth;
}
