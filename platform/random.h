#pragma once

#include <cstdint>

namespace platform {

// The random service. Every generator of tasks draws from it, so a test with a fixed seed gets
// fixed tasks.
class Random {
public:
    static void seed(std::uint32_t value);
    // Seed from the clock, as the game does once at start.
    static void randomize();
    // Tests: every reseed from the clock seeds with `value` instead, so that a draw made right
    // after one (a lottery's) is known; until released.
    static void holdSeed(std::uint32_t value);
    static void releaseSeed();
    // A whole number in 0 .. range-1; 0 when range is not positive.
    static int below(int range);
    // A whole number in low .. high (inclusive).
    static int between(int low, int high);
    // A real number in [0, 1).
    static double unit();
};

} // namespace platform
