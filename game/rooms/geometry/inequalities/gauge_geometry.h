#pragma once

// The dial gauge's geometry without any widget: where its marks, numbers, zone band and needle
// lie for a given size, scale and position. The gauge widget paints what this computes.

#include <QList>
#include <QPoint>
#include <QString>

namespace game::inequalities {

// Rounds to the nearest whole number, a half to the even neighbour.
int roundEven(double value);

struct GaugeScale {
    int width = 210;
    int height = 210;
    int maxValue = 70;
    int marks = 7;
    bool dangerZone = true;
    double dangerZoneMin = 23;
    double dangerZoneMax = 35;
};

struct GaugeLine {
    QPoint from;
    QPoint to;
};

struct GaugeNumber {
    QString text;
    QPoint anchor; // at radius 0.72 r; the painter moves it down by half a letter's height
};

class GaugeGeometry {
public:
    explicit GaugeGeometry(const GaugeScale& scale);

    QPoint centre() const { return {cx_, cy_}; }
    int radius() const { return r_; }
    // A point at radius q and angle a (degrees from the positive x axis, clockwise on screen).
    QPoint pointAt(double q, double angleDegrees) const;

    // Anchors of the title, the unit and the maker's mark (bottom-centre aligned).
    QPoint titleAnchor() const;
    QPoint unitsAnchor() const;
    QPoint makerAnchor() const;
    // Font sizes of the face texts and of the numbers.
    int textSize() const;
    int numberSize() const;
    int hubRadius() const;

    // The zone band as a polygon (empty when none is drawn).
    QList<QPoint> zonePolygon() const;
    QList<GaugeNumber> numbers() const;
    QList<GaugeLine> majorMarks() const;
    QList<GaugeLine> minorMarks() const;

    // The position limited to 0..maxValue.
    double limited(double position) const;
    // The needle at a position (already limited); nullopt when the scale has no length.
    bool hasNeedle() const { return scale_.maxValue > 0; }
    GaugeLine needle(double position) const;

private:
    GaugeScale scale_;
    int cx_;
    int cy_;
    int r_;
};

// A number of the scale in general format (up to 15 significant digits, no trailing zeros).
QString scaleNumber(double value);

} // namespace game::inequalities
