#include "angles_rules.h"

#include "platform/random.h"

#include <cmath>
#include <numbers>

namespace game::angles {

namespace {
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

// The rays end on the outline in the true direction of the angle. A point scaled differently
// across and up (as the half-axes of the outline are) would lie in another direction, and the
// picture would show a different angle from the one judged, by up to three degrees.
QPointF AngleDrawing::outlinePoint(double degrees) {
    const double r = radians(degrees);
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double a = halfWidth;
    const double b = halfHeight;
    const double radius = a * b / std::sqrt(b * b * c * c + a * a * s * s);
    return {vertex.x() + c * radius, vertex.y() - s * radius};
}

std::vector<QPointF> AngleDrawing::outline(int degrees) {
    std::vector<QPointF> points;
    const int steps = std::max(1, degrees);
    for (int i = 0; i <= steps; ++i) {
        points.push_back(outlinePoint(static_cast<double>(degrees) * i / steps));
    }
    return points;
}

AnglesRound::AnglesRound(int largest, const QString& testAnswer)
    : largest_(largest == 90 ? 90 : 180), testAnswer_(testAnswer) {
    tally_.start(TaskCount);
}

int AnglesRound::angleFromDraw(int d, int largest) {
    return largest == 90 ? d / 4 : d / 2;
}

int AnglesRound::nextTask() {
    ++task_;
    angle_ = angleFromDraw(platform::Random::between(21, 360), largest_);
    return angle_;
}

bool AnglesRound::withinWindow(const QString& typed, int angle) {
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    return ok && value >= angle - Tolerance && value <= angle + Tolerance;
}

bool AnglesRound::judge(const QString& typed) {
    const bool right = withinWindow(typed, angle_) || equalsTestAnswerAsTyped(typed, testAnswer_);
    if (right) {
        tally_.countRight();
    }
    return right;
}

bool AnglesRound::done() const {
    return task_ >= TaskCount || tally_.rightAnswers == TaskCount;
}

} // namespace game::angles
