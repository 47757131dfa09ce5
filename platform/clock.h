#pragma once

namespace platform {

// The clock service: `Now` as days since 30 December 1899. It runs at the speed of the timing
// service (the one whose speed changed last), and tests can set or advance it.
class Clock {
public:
    static double now();
    // Fix the clock to a moment; it goes on running from there.
    static void setNow(double days);
    static void advanceSeconds(double seconds);
    // Called by the timing service before the speed changes, so that time passed so far keeps
    // the speed it passed at.
    static void beforeSpeedChange(double newSpeed);
    // Back to the system clock (at the same speed).
    static void reset();
};

} // namespace platform
