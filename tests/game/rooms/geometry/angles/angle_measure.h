#pragma once

// Measures an angle drawn in light lines on black, as a pupil does with a protractor: the lit
// pixels in a ring around the vertex, away from the first ray (to the right), give the direction
// of the second ray.

#include <QImage>
#include <QPointF>
#include <cmath>
#include <numbers>
#include <optional>

namespace test {

inline std::optional<double> measureAngle(const QImage& img, QPointF vertex, double inner = 50,
                                          double outer = 130) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) < 128 || qGreen(c) < 128) {
                continue;
            }
            const double dx = x - vertex.x();
            const double dy = vertex.y() - y;
            const double r = std::hypot(dx, dy);
            if (r < inner || r > outer) {
                continue;
            }
            double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            if (a < -90) {
                a += 360; // just below the left-hand half line
            }
            if (a < 2.5) {
                continue; // the first ray
            }
            sum += a;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return sum / count;
}

} // namespace test
