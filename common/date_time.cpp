/*
 * Converts between date-times and a signed day count: the whole part picks the date, and the size
 * of the fraction is the time since midnight.
 */
#include "date_time.h"

#include <cmath>

namespace common {

namespace {
const QDate kEpoch(1899, 12, 30);
}

double toDays(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const double dayPart = static_cast<double>(kEpoch.daysTo(date));
    const double timePart = time.msecsSinceStartOfDay() / (kSecondsPerDay * 1000.0);
    // Before the epoch the fraction still counts forwards from midnight, as the format wants.
    return dayPart >= 0 ? dayPart + timePart : dayPart - timePart;
}

QDateTime fromDays(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) {
        return {};
    }
    // -1.25 splits into -1 and 0.25, which is 06:00 on 29 December 1899.
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    const auto msecs = static_cast<int>(std::llround(fraction * kSecondsPerDay * 1000.0));
    const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    // A fraction that rounds up to 86400000 ms rolls into the next day here, which a QTime could
    // not hold.
    return QDateTime(date, QTime(0, 0)).addMSecs(msecs);
}

} // namespace common
