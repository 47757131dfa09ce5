#pragma once

#include <QDateTime>

namespace common {

// Date-times are stored as days since 30 December 1899, the fraction being the time of day,
// in local time: the format the records and the play clock use.
double toDays(const QDateTime& moment);
QDateTime fromDays(double days);

constexpr double kSecondsPerDay = 86400.0;
inline double secondsToDays(double seconds) {
    return seconds / kSecondsPerDay;
}
inline double daysToSeconds(double days) {
    return days * kSecondsPerDay;
}

} // namespace common
