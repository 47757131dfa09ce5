// The coordinates rooms: placing, the pupil reads the point in the question and walks the
// marker there with the arrow keys; reading, the pupil finds the red point on the grid, counts
// the grid lines from the axes as drawn, and types the point. A failure places or types every
// point but the first one step off (one right answer: the room fails without the mummy final,
// which would end the game).
#include "room_pupils.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace testsupport::pupils::coordinates {

namespace {

bool focused(JourneyPlayer& player, const char* name) {
    QWidget* target = player.keyboardTarget();
    return target != nullptr && target->objectName() == QLatin1String(name);
}

struct Point {
    int x, y;
};

// The point named at the end of the question, "(3,-2)".
std::optional<Point> namedPoint(JourneyPlayer& player) {
    static const QRegularExpression point(QStringLiteral(R"(\((-?\d),(-?\d)\)$)"));
    for (QLabel* l : player.visibleLabels()) {
        const auto m = point.match(l->text());
        if (l->objectName() == QLatin1String("LQuest1") && m.hasMatch())
            return Point{m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return std::nullopt;
}

bool axisRed(QRgb px) {
    return qRed(px) > 170 && qGreen(px) < 70 && qBlue(px) < 70;
}
bool lineBlue(QRgb px) {
    return qBlue(px) > 150 && qRed(px) < 90 && qGreen(px) < 110;
}

// The nearest two lines: the unit (the axes and the point hide a few lines).
double unit(const QList<int>& at) {
    int best = 1 << 20;
    for (int i = 1; i < at.size(); ++i)
        best = std::min(best, at[i] - at[i - 1]);
    return double(best);
}

// The red point read off the grid as drawn: the axes are the red lines that run across the
// whole grid, the unit is the distance between the blue lines.
std::optional<Point> shownPoint(JourneyPlayer& player) {
    platform::Form* form = player.front();
    QWidget* grid = form ? form->findChild<QWidget*>(QStringLiteral("PB1")) : nullptr;
    QWidget* spot = form ? form->findChild<QWidget*>(QStringLiteral("SVisaRett")) : nullptr;
    if (grid == nullptr || spot == nullptr || !spot->isVisible())
        return std::nullopt;
    const QImage img = grid->grab().toImage();
    const QPoint centre = spot->geometry().center() - grid->geometry().topLeft();
    int axisX = -1, axisY = -1, bestX = 0, bestY = 0;
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += axisRed(img.pixel(x, y)) ? 1 : 0;
        if (n > bestX) {
            bestX = n;
            axisX = x;
        }
    }
    for (int y = 0; y < img.height(); ++y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += axisRed(img.pixel(x, y)) ? 1 : 0;
        if (n > bestY) {
            bestY = n;
            axisY = y;
        }
    }
    if (axisX < 0 || axisY < 0)
        return std::nullopt;
    // The blue lines along a row and a column away from the axes and the marks.
    QList<int> columns, rows;
    const int probeY = axisY + 19 < img.height() ? axisY + 19 : axisY - 19;
    for (int x = 0; x < img.width(); ++x)
        if (lineBlue(img.pixel(x, probeY)) && (columns.isEmpty() || x > columns.last() + 2))
            columns.append(x);
    const int probeX = axisX + 21 < img.width() ? axisX + 21 : axisX - 21;
    for (int y = 0; y < img.height(); ++y)
        if (lineBlue(img.pixel(probeX, y)) && (rows.isEmpty() || y > rows.last() + 2))
            rows.append(y);
    if (columns.size() < 3 || rows.size() < 3)
        return std::nullopt;
    const double ux = unit(columns);
    const double uy = unit(rows);
    return Point{int(std::lround((centre.x() - axisX) / ux)),
                 int(std::lround((axisY - centre.y()) / uy))};
}

} // namespace

RoomPupil pupil() {
    RoomPupil own{
        QStringLiteral("coordinates"), QStringLiteral("FKKD"),
        [](JourneyPlayer& player, bool succeed) {
            for (int task = 1; task <= 6; ++task) {
                const bool right = succeed || task == 1;
                player.then(QStringLiteral("coordinates point %1").arg(task), [&player, right] {
                    if (!focused(player, "ESvar"))
                        return false;
                    if (const auto p = namedPoint(player)) {
                        // From the origin, where the marker starts.
                        const int dx = right ? p->x : p->x + (p->x < 5 ? 1 : -1);
                        for (int i = 0; i < std::abs(dx); ++i)
                            player.press(dx > 0 ? Qt::Key_Right : Qt::Key_Left);
                        for (int i = 0; i < std::abs(p->y); ++i)
                            player.press(p->y > 0 ? Qt::Key_Up : Qt::Key_Down);
                    } else if (const auto q = shownPoint(player)) {
                        const int x = right ? q->x : q->x + (q->x < 5 ? 1 : -1);
                        player.type(QStringLiteral("(%1,%2)").arg(x).arg(q->y));
                    } else {
                        return false;
                    }
                    // From the event loop: after the last point the room waits.
                    QTimer::singleShot(0, [&player] { player.press(Qt::Key_Return); });
                    return true;
                });
                player.then(QStringLiteral("coordinates go on %1").arg(task), [&player, task] {
                    if (focused(player, "EReturn")) {
                        player.press(Qt::Key_Space);
                        return true;
                    }
                    return task == 6;
                });
            }
            player.then(
                QStringLiteral("coordinates room left"),
                [&player] { return player.frontName() != QLatin1String("FKKD"); }, 30000);
        }};
    // This pupil plays by the keys alone already: the arrows walk the marker, Enter answers.
    own.playByKeys = [play = own.play](JourneyPlayer& player) { play(player, true); };
    return own;
}

} // namespace testsupport::pupils::coordinates
