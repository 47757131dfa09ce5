#pragma once

#include <QObject>
#include <functional>

namespace platform {

// The one timing service: every wait, timer interval and the play clock run through it, so a
// test can raise the speed and a room with a 3-second wait finishes in milliseconds.
class Timing {
public:
    // Real time is multiplied by this factor (1 in the product).
    static void setSpeed(double factor);
    static double speed();

    // An interval in real milliseconds for a nominal one, never below 1 ms.
    static int realMilliseconds(double nominalMilliseconds);

    // Wait while window messages are processed, so timers, clicks and keys run inside the wait.
    static void waitSeconds(double seconds);
    static void waitMilliseconds(int milliseconds);
    // Wait without taking input: key and mouse events that arrive meanwhile are dropped.
    static void busyWaitSeconds(double seconds);

    // Real sleep of the calling thread, not scaled (measurements need real time).
    static void sleepRealMilliseconds(int milliseconds);
};

} // namespace platform
