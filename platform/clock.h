#pragma once

namespace platform {

// The clock service: `Now` as days since 30 December 1899. It runs at the timing service's
// speed, and tests can set or advance it.
class Clock {
public:
    static double now();
    // Fix the clock to a moment; it goes on running from there.
    static void setNow(double days);
    static void advanceSeconds(double seconds);
    // Back to the system clock.
    static void reset();
};

} // namespace platform
