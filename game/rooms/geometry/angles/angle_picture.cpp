/*
 * Draws the angles room's pictures into black images. anglePicture takes its points from
 * AngleDrawing, so the drawn angle is the one the round judges, while referencePicture uses fixed
 * pixel ends for four sizes.
 */
#include "angle_picture.h"

#include "angles_rules.h"

#include <QPainter>
#include <QPolygonF>

namespace game::angles {

namespace {
const QColor yellow(255, 255, 0);
} // namespace

QImage anglePicture(int degrees) {
    QImage img(PictureWidth, PictureHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // Without smoothing the one-pixel lines stay pure yellow on black.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(yellow, 1));
    const QPointF v = AngleDrawing::vertex;
    p.drawLine(v, QPointF(v.x() + AngleDrawing::halfWidth, v.y()));
    p.drawLine(v, AngleDrawing::outlinePoint(degrees));
    const auto outline = AngleDrawing::outline(degrees);
    p.drawPolyline(QPolygonF(QList<QPointF>(outline.begin(), outline.end())));
    const double r = AngleDrawing::markRadius;
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: 90 degrees is 1440.
    p.drawArc(QRectF(v.x() - r, v.y() - r, 2 * r, 2 * r), 0, degrees * 16);
    return img;
}

QImage referencePicture(int degrees) {
    QImage img(80, 70, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(QPen(yellow, 1));
    const QPoint v(38, 40);
    p.drawLine(v, QPoint(70, 40));
    // The left end serves 180 degrees, which falls to the default case.
    QPoint end(6, 40);
    switch (degrees) {
    case 45:
        end = QPoint(66, 12);
        break;
    case 90:
        end = QPoint(38, 8);
        break;
    case 120:
        end = QPoint(22, 13);
        break;
    default:
        break;
    }
    p.drawLine(v, end);
    // A right angle gets a square corner instead of an arc.
    if (degrees == 90) {
        p.drawPolyline(QPolygon({QPoint(38, 35), QPoint(43, 35), QPoint(43, 40)}));
    } else {
        p.drawArc(QRect(v.x() - 8, v.y() - 8, 16, 16), 0, degrees * 16);
    }
    return img;
}

} // namespace game::angles
