#include "memory.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QTimer>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
// Two arenas: the main one and one shared by every other thread. More bring no speed this game
// can feel and keep megabytes each.
constexpr int kArenas = 2;
// The allocator's own first threshold; fixed, so that it no longer moves.
constexpr int kMappedBlockBytes = 128 * 1024;
// Long enough for deferred deletes and a decoder thread's own teardown to have run.
constexpr int kReleaseDelayMs = 250;
// Kilobytes of the pixmap cache; Qt's default is 10 MB.
constexpr int kPixmapCacheKb = 1024;
} // namespace

void setUpAllocator() {
#if defined(__GLIBC__)
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr) {
        mallopt(M_ARENA_MAX, kArenas);
    }
    if (std::getenv("MALLOC_MMAP_THRESHOLD_") == nullptr) {
        mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    }
#endif
}

void limitImageCaches() {
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemorySoon() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    static QTimer* timer = nullptr;
    if (timer == nullptr) {
        timer = new QTimer(app);
        timer->setObjectName(QStringLiteral("releaseFreedMemory"));
        timer->setSingleShot(true);
        timer->setInterval(kReleaseDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { releaseFreedMemory(); });
        QObject::connect(app, &QObject::destroyed, [] { timer = nullptr; });
    }
    timer->start();
}

} // namespace platform
