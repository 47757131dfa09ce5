/*
 * Computes whole-pixel points, lines and number texts for a dial from its size and scale. The dial
 * starts at 135 degrees, lower left on the screen, and runs 270 degrees clockwise to 405, lower
 * right. Marks, numbers, zone and needle all turn a value into an angle on that arc and pass it to
 * pointAt(). Nothing changes after construction.
 */
#include "rooms/geometry/inequalities/gauge_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::inequalities {

// Works from the floor and the rest: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
int roundEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) {
        return int(floor) + 1;
    }
    if (rest < 0.5) {
        return int(floor);
    }
    return std::fmod(floor, 2.0) == 0 ? int(floor) : int(floor) + 1;
}

QString scaleNumber(double value) {
    return QString::number(value, 'g', 15);
}

// Halves are whole-number divisions: 217 x 195 gives the centre (108, 97) and the radius 97 - 4 =
// 93.
GaugeGeometry::GaugeGeometry(const GaugeScale& scale)
    : scale_(scale), cx_(scale.width / 2), cy_(scale.height / 2),
      r_(std::min(scale.width, scale.height) / 2 - 4) {}

QPoint GaugeGeometry::pointAt(double q, double angleDegrees) const {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    return {cx_ + roundEven(std::cos(a) * q), cy_ + roundEven(std::sin(a) * q)};
}

QPoint GaugeGeometry::titleAnchor() const {
    return {cx_, cy_ - roundEven(0.4 * r_)};
}
QPoint GaugeGeometry::unitsAnchor() const {
    return {cx_, cy_ - roundEven(0.25 * r_)};
}
QPoint GaugeGeometry::makerAnchor() const {
    return {cx_, cy_ + roundEven(0.55 * r_)};
}
int GaugeGeometry::textSize() const {
    return roundEven(8.0 * r_ / 102.0);
}
int GaugeGeometry::numberSize() const {
    return roundEven(9.0 * r_ / 102.0);
}
int GaugeGeometry::hubRadius() const {
    return roundEven(0.15 * r_);
}

QList<QPoint> GaugeGeometry::zonePolygon() const {
    QList<QPoint> out;
    const int max = scale_.maxValue;
    if (!scale_.dangerZone || !(max > scale_.dangerZoneMin) || max <= 0) {
        return out;
    }
    // Zone 10 to 12 on a maximum of 12 gives the degrees 225 to 270, so n is 46 and the polygon
    // has 92 points.
    const int o = roundEven(scale_.dangerZoneMin * 270.0 / max);
    const int e = roundEven(scale_.dangerZoneMax * 270.0 / max);
    const int n = e - o + 1;
    if (n <= 0) {
        return out;
    }
    out.resize(2 * n);
    for (int i = 0; i < n; ++i) {
        const double angle = 135.0 + o + i;
        out[i] = pointAt(r_, angle);
        // The inner arc is filled from the back, so the outline runs out along one arc and returns
        // along the other without crossing itself.
        out[2 * n - 1 - i] = pointAt(r_ - 0.15 * r_, angle);
    }
    return out;
}

QList<GaugeNumber> GaugeGeometry::numbers() const {
    QList<GaugeNumber> out;
    if (scale_.maxValue <= 0 || scale_.marks <= 0) {
        return out;
    }
    // Both ends are numbered: a maximum of 12 with 6 marks gives seven numbers, 0, 2 and so on to
    // 12, 45 degrees apart.
    for (int j = 0; j <= scale_.marks; ++j) {
        const double angle = 135.0 + j * 270.0 / scale_.marks;
        out.append(
            {scaleNumber(double(scale_.maxValue) / scale_.marks * j), pointAt(0.72 * r_, angle)});
    }
    return out;
}

QList<GaugeLine> GaugeGeometry::majorMarks() const {
    QList<GaugeLine> out;
    if (scale_.maxValue <= 0 || scale_.marks <= 0) {
        return out;
    }
    for (int j = 0; j <= scale_.marks; ++j) {
        const double angle = 135.0 + j * 270.0 / scale_.marks;
        out.append({pointAt(r_, angle), pointAt(0.85 * r_, angle)});
    }
    return out;
}

QList<GaugeLine> GaugeGeometry::minorMarks() const {
    QList<GaugeLine> out;
    if (scale_.maxValue <= 0 || scale_.marks <= 0) {
        return out;
    }
    for (int j = 0; j < scale_.marks; ++j) {
        const double angle = 135.0 + (j + 0.5) * 270.0 / scale_.marks;
        out.append({pointAt(r_, angle), pointAt(0.88 * r_, angle)});
    }
    return out;
}

double GaugeGeometry::limited(double position) const {
    // std::clamp() needs an upper bound not below the lower one, hence the 0 for a negative
    // maximum.
    return std::clamp(position, 0.0, double(std::max(0, scale_.maxValue)));
}

GaugeLine GaugeGeometry::needle(double position) const {
    // The angle moves in whole degrees: position 3 of 12 is 67.5, rounded to 68, so the needle
    // stands at 203.
    const double angle =
        135.0 + roundEven(limited(position) * 270.0 / std::max(1, scale_.maxValue));
    return {pointAt(0.85 * r_, angle), pointAt(r_ - roundEven(0.85 * r_), angle)};
}

} // namespace game::inequalities
