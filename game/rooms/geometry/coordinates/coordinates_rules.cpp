/*
 * Holds the arithmetic and the judging of the coordinates rooms, free of widgets and of stored
 * state. A Grid turns points into pixels and presses back into points, with y growing upwards on
 * the grid but downwards on the screen. Typed text goes through readTypedPoint() before it is
 * compared with the target.
 */
#include "coordinates_rules.h"

#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/room_protocol_rules.h"

#include <algorithm>

namespace game::coordinates {

std::optional<Variant> variantForKey(const QString& roomKey) {
    if (roomKey == QLatin1String("RTkoord1"))
        return Variant::Place;
    if (roomKey == QLatin1String("RTkoord2"))
        return Variant::Read;
    return std::nullopt;
}

Grid Grid::forPaintBox(QSize box) {
    Grid g;
    g.ux = box.width() / 10;
    g.uy = box.height() / 8;
    g.origin = QPoint(5 * g.ux, 4 * g.uy);
    return g;
}

// With the default units (3,-2) lies at 210 + 42 * 3 = 336 and 152 + 38 * 2 = 228.
QPoint Grid::pixelOf(GridPoint p) const {
    return {origin.x() + ux * p.x, origin.y() - uy * p.y};
}

GridPoint Grid::nearestTo(QPoint pixel) const {
    // Half a unit on either side of a line belongs to it (x + 21 for the 42-pixel unit).
    auto down = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // A press at (200, 100) gives 221 / 42 = 5, so x = 0, and 119 / 38 = 3, so y = 1. The result
    // is not clamped: presses inside the box land on the grid, while one further out gives a point
    // beyond it, which is why the division rounds down below zero too.
    return {down(pixel.x() + ux / 2, ux) - 5, 4 - down(pixel.y() + uy / 2, uy)};
}

QPoint Grid::markerTopLeft(GridPoint p, QSize size) const {
    const QPoint centre = pixelOf(p) + QPoint(5, 5); // the paint box sits 5 px into PFunk
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2};
}

GridPoint drawTarget() {
    const int x = platform::Random::between(MinX, MaxX);
    const int y = platform::Random::between(MinY, MaxY);
    return {x, y};
}

// A step past an edge returns the old point, as (5,0) does for Right, and the caller sees by
// comparing that nothing moved.
GridPoint moveMarker(GridPoint marker, int virtualKey) {
    switch (virtualKey) {
    case platform::vk::Left:
        --marker.x;
        break;
    case platform::vk::Right:
        ++marker.x;
        break;
    case platform::vk::Up:
        ++marker.y;
        break;
    case platform::vk::Down:
        --marker.y;
        break;
    default:
        break;
    }
    // Kept on the grid: off it the marker would vanish.
    marker.x = std::clamp(marker.x, MinX, MaxX);
    marker.y = std::clamp(marker.y, MinY, MaxY);
    return marker;
}

QString pointText(GridPoint p) {
    return QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
}

std::optional<GridPoint> readTypedPoint(const QString& typed) {
    int i = 0;
    const int n = int(typed.size());
    // Reads one number at i and moves i past it. Only a single digit is taken, so in "(12,3)" the
    // 2 is left over and is refused as a separator.
    auto number = [&](int* value) {
        bool negative = false;
        if (i < n && typed[i] == u'-') {
            negative = true;
            ++i;
        }
        if (i >= n || typed[i] < u'0' || typed[i] > u'9')
            return false;
        *value = typed[i].unicode() - u'0';
        if (negative)
            *value = -*value;
        ++i;
        return true;
    };
    GridPoint p;
    if (i >= n || typed[i++] != u'(')
        return std::nullopt;
    if (!number(&p.x))
        return std::nullopt;
    // One separating character, which is not looked at further unless it would make a number.
    if (i >= n || typed[i].isDigit() || typed[i] == u')')
        return std::nullopt;
    // Even a minus is passed over here, so "(1-4)" reads as (1,4) and "(1--4)" as (1,-4).
    ++i;
    // Blanks after the separator and before ")" are typography ("(1, -4)"), not part of it.
    const auto skipBlanks = [&] {
        while (i < n && typed[i] == u' ')
            ++i;
    };
    skipBlanks();
    if (!number(&p.y))
        return std::nullopt;
    skipBlanks();
    // i has moved past the bracket when it is compared with n, so text after it makes the whole
    // input no point.
    if (i >= n || typed[i++] != u')' || i != n)
        return std::nullopt;
    return p;
}

bool isRightReading(const QString& typed, GridPoint target, const QString& testAnswer) {
    const std::optional<GridPoint> p = readTypedPoint(typed);
    if (p && *p == target)
        return true;
    return firstLetterEqualsTestAnswer(typed, testAnswer);
}

QString wrongReadingLabel(const QString& typed, GridPoint target) {
    return typed + QString(7, u' ') + pointText(target);
}

} // namespace game::coordinates
