#pragma once

namespace platform {

// The timing service: every wait, timer interval and the play clock run through it, so a test
// can raise the speed and a room with a 3-second wait finishes in milliseconds. The composition
// root owns one and hands it to the virtual screen, where every screen and room finds it.
class Timing {
public:
    // A timing made at another speed than 1 sets the clock service's speed too.
    explicit Timing(double speed = 1.0);

    // Real time is divided by this factor (1 in the product); a factor of 0 or less is 1.
    void setSpeed(double factor);
    double speed() const { return speed_; }

    // An interval in real milliseconds for a nominal one, never below 1 ms.
    int realMilliseconds(double nominalMilliseconds) const;

    // Wait while window messages are processed, so timers, clicks and keys run inside the wait.
    void waitSeconds(double seconds) const;
    void waitMilliseconds(int milliseconds) const;
    // Wait without taking input: key and mouse events that arrive meanwhile are dropped.
    void busyWaitSeconds(double seconds) const;

    // Real sleep of the calling thread, not scaled (measurements need real time).
    static void sleepRealMilliseconds(int milliseconds);

private:
    double speed_ = 1.0;
};

} // namespace platform
