/*
 * Draws all its numbers from one shared Mersenne Twister, so the seed and the order of calls
 * together fix every result.
 */
#include "random.h"

#include <QDateTime>
#include <optional>
#include <random>

namespace platform {

namespace {
std::mt19937& engine() {
    // The fixed start value makes draws repeatable even before any seeding.
    static std::mt19937 e(12345u);
    return e;
}
std::optional<std::uint32_t>& heldSeed() {
    static std::optional<std::uint32_t> held;
    return held;
}
} // namespace

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

void Random::randomize() {
    // A held seed restarts the same sequence at each call; holding it does not itself reseed the
    // engine.
    if (heldSeed()) {
        engine().seed(*heldSeed());
        return;
    }
    engine().seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

void Random::holdSeed(std::uint32_t value) {
    heldSeed() = value;
}

void Random::releaseSeed() {
    heldSeed().reset();
}

int Random::below(int range) {
    if (range <= 0) {
        return 0;
    }
    std::uniform_int_distribution<int> d(0, range - 1);
    return d(engine());
}

int Random::between(int low, int high) {
    // A reversed range breaks the distribution's precondition, so it yields low without using up a
    // draw.
    if (high < low) {
        return low;
    }
    std::uniform_int_distribution<int> d(low, high);
    return d(engine());
}

double Random::unit() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(engine());
}

} // namespace platform
