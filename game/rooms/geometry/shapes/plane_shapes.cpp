/*
 * Paints the figures of one task over whatever the given image already holds. The pen and the
 * empty brush are set once for all tasks, and the helpers turn corner pairs and points into the
 * rectangles and angles QPainter expects.
 */
#include "plane_shapes.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace game::shapes {

namespace {

// The direction from `centre` towards `p`, in Qt's sixteenths of a degree (anticlockwise).
int sixteenths(QPointF centre, QPointF p) {
    // Image y grows downwards, so the y difference is reversed to make angles run anticlockwise.
    double a = std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees. Seen from (220, 205), the point (100, 330) lies at about
    // -133.8, which becomes 226.2 and then 3619 sixteenths.
    if (a < 0) {
        a += 360;
    }
    return static_cast<int>(std::lround(a * 16));
}

// A box given by two corners, the second outside it, as the shapes' table gives them.
QRect box(int x1, int y1, int x2, int y2) {
    // QRect counts both corners as inside, hence the - 1: box(95, 80, 345, 330) is exactly 250 by
    // 250.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

} // namespace

void drawPlaneShapes(QImage& sheet, int task) {
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen red(QColor(255, 0, 0), 2);
    p.setPen(red);
    p.setBrush(Qt::NoBrush);
    switch (task) {
    case 1:
        p.drawPolygon(
            QPolygon({QPoint(25, 300), QPoint(25, 120), QPoint(425, 120), QPoint(425, 300)}));
        break;
    case 2:
        p.drawEllipse(box(55, 150, 405, 300));
        break;
    case 3: {
        const QRect circle = box(95, 80, 345, 330);
        p.drawEllipse(circle);
        const QPointF centre(220, 205);
        // Both points lie outside the circle, as only their directions from the centre matter.
        const int from = sixteenths(centre, QPointF(100, 330));
        int to = sixteenths(centre, QPointF(500, 420));
        // Keeps the span positive, so the sector runs anticlockwise from the first direction. Here
        // 5160 - 3619 = 1541, about 96 degrees, without the extra turn.
        if (to <= from) {
            to += 360 * 16;
        }
        // Set after the circle is drawn, so that only the sector is filled.
        p.setBrush(QColor(0, 0, 255));
        p.drawPie(circle, from, to - from);
        break;
    }
    case 4:
        p.drawPolygon(
            QPolygon({QPoint(110, 310), QPoint(430, 295), QPoint(370, 60), QPoint(180, 175),
                      QPoint(60, 95), QPoint(30, 240), QPoint(90, 245)}));
        break;
    // Two figures without corners, then a rectangle and a triangle.
    case 5:
        p.drawEllipse(box(90, 90, 160, 160));
        p.drawEllipse(box(300, 50, 350, 200));
        p.drawPolygon(
            QPolygon({QPoint(180, 300), QPoint(180, 230), QPoint(20, 230), QPoint(20, 300)}));
        p.drawPolygon(QPolygon({QPoint(230, 310), QPoint(420, 310), QPoint(90, 150)}));
        break;
    default:
        break;
    }
}

} // namespace game::shapes
