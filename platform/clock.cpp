/*
 * Works out the time as an anchor plus the time elapsed since it, scaled by the speed in force
 * when the anchor was set. Until something anchors it, and while the speed is 1, it simply follows
 * the system clock. One state is shared by all callers.
 */
#include "clock.h"

#include "common/date_time.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <optional>

namespace platform {

namespace {

struct ClockState {
    bool anchored = false;
    double anchorDays = 0;
    QElapsedTimer sinceAnchor;
    double anchorSpeed = 1.0;
    double offsetSeconds = 0;
    // The speed of the timing service that last changed it.
    double speed = 1.0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

double systemNow() {
    return common::toDays(QDateTime::currentDateTime());
}

// Re-anchor whenever the speed changes, so time already passed keeps the speed it passed at.
void anchor(double days) {
    ClockState& s = state();
    s.anchored = true;
    s.anchorDays = days;
    s.anchorSpeed = s.speed;
    s.sinceAnchor.start();
}

} // namespace

double Clock::now() {
    ClockState& s = state();
    if (!s.anchored && s.speed == 1.0) {
        return systemNow() + common::secondsToDays(s.offsetSeconds);
    }
    if (!s.anchored) {
        anchor(systemNow() + common::secondsToDays(s.offsetSeconds));
        // The offset is now part of the anchor; left standing, it would be added a second time
        // below.
        s.offsetSeconds = 0;
    }
    // Ten real seconds at speed 2 count as 20, while the offset is added unscaled.
    const double elapsed = static_cast<double>(s.sinceAnchor.elapsed()) / 1000.0 * s.anchorSpeed;
    const double current = s.anchorDays + common::secondsToDays(elapsed + s.offsetSeconds);
    if (s.anchorSpeed != s.speed) {
        anchor(current);
        s.offsetSeconds = 0;
    }
    return current;
}

void Clock::setNow(double days) {
    state().offsetSeconds = 0;
    anchor(days);
}

void Clock::advanceSeconds(double seconds) {
    state().offsetSeconds += seconds;
}

void Clock::beforeSpeedChange(double newSpeed) {
    // The time must be read before the speed is overwritten, or an unanchored clock would take the
    // new speed too early.
    const double current = now();
    state().offsetSeconds = 0;
    state().speed = newSpeed;
    anchor(current);
}

void Clock::reset() {
    const double speed = state().speed;
    state() = ClockState{};
    state().speed = speed;
}

} // namespace platform
