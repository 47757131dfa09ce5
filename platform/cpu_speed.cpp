/*
 * Measures the processor clock by reading the time-stamp counter on both sides of a 500 ms sleep.
 * RaisedPriority holds the higher priority for the whole measurement and gives it back when
 * measureCpuSpeed() returns. Without a counter, or when the two readings give no difference, the
 * answer is the fallback speed.
 */
#include "cpu_speed.h"

#include "timing.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define ZORVATH_HAVE_TSC 1
#endif

#if defined(__unix__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#endif

namespace platform {

namespace {

constexpr double kFallbackSpeed = 200.0;

// Raises the process and thread priority for the measurement and puts both back afterwards.
// Best effort: an ordinary user may not raise them, and the measurement runs all the same.
class RaisedPriority {
public:
    RaisedPriority() {
#if defined(__unix__)
        oldNice_ = getpriority(PRIO_PROCESS, 0);
        niceChanged_ = setpriority(PRIO_PROCESS, 0, -20) == 0;
        // The real-time policy is tried only once the old one has been read, so the destructor has
        // something to put back.
        if (pthread_getschedparam(pthread_self(), &oldPolicy_, &oldParam_) == 0) {
            sched_param top{};
            top.sched_priority = sched_get_priority_max(SCHED_FIFO);
            schedChanged_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &top) == 0;
        }
#endif
    }
    ~RaisedPriority() {
#if defined(__unix__)
        if (schedChanged_) {
            pthread_setschedparam(pthread_self(), oldPolicy_, &oldParam_);
        }
        if (niceChanged_) {
            setpriority(PRIO_PROCESS, 0, oldNice_);
        }
#endif
    }
    // A copy would restore the old priority a second time, at the end of its own life.
    RaisedPriority(const RaisedPriority&) = delete;
    RaisedPriority& operator=(const RaisedPriority&) = delete;

private:
#if defined(__unix__)
    int oldNice_ = 0;
    bool niceChanged_ = false;
    int oldPolicy_ = SCHED_OTHER;
    sched_param oldParam_{};
    bool schedChanged_ = false;
#endif
};

} // namespace

double cpuSpeedFromCounts(unsigned long long first, unsigned long long second) {
    // Only the low 32 bits of the difference count. At 3000 MHz half a second is 1500000000
    // counts, which gives 3000; results wrap at 4294967296 counts, about 8590 MHz.
    const auto difference = static_cast<std::uint32_t>(second - first);
    return static_cast<double>(difference) / 500000.0;
}

double measureCpuSpeed() {
#if defined(ZORVATH_HAVE_TSC)
    RaisedPriority priority;
    Timing::sleepRealMilliseconds(10);
    const unsigned long long first = __rdtsc();
    Timing::sleepRealMilliseconds(500);
    const unsigned long long second = __rdtsc();
    const double speed = cpuSpeedFromCounts(first, second);
    return speed > 0 ? speed : kFallbackSpeed;
#else
    return kFallbackSpeed;
#endif
}

} // namespace platform
