#include "memory.h"

#include <QCoreApplication>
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
// Long enough for deferred deletes and a decoder thread's own teardown to have run.
constexpr int kReleaseDelayMs = 250;
} // namespace

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr) {
        mallopt(M_ARENA_MAX, kArenas);
    }
#endif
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
