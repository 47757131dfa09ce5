/*
 * Paints a figure's strokes in their listed order, later ones over earlier ones, and supplies the
 * colours for lines and fills.
 */
#include "areas_figure.h"

#include <QPainter>
#include <QPolygonF>

namespace game::areas {

QColor inkColour(Ink ink) {
    return ink == Ink::Red ? QColor(240, 48, 32) : QColor(255, 224, 0);
}

QColor fillColour() {
    return QColor(0, 128, 128);
}

void paintFigure(QPainter& painter, const Figure& figure) {
    // Saving and restoring keeps the pen, brush and smoothing set here from reaching the caller's
    // later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Stroke& s : figure.strokes) {
        QPen pen(inkColour(s.ink), s.width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A filled ellipse takes its line's own colour, while filled polygons take the teal.
        if (s.kind == Stroke::Kind::Ellipse)
            painter.setBrush(s.filled ? QBrush(inkColour(s.ink)) : QBrush(Qt::NoBrush));
        else
            painter.setBrush(s.filled ? QBrush(fillColour()) : QBrush(Qt::NoBrush));
        const QPolygonF points(s.points);
        switch (s.kind) {
        case Stroke::Kind::Polygon:
            painter.drawPolygon(points);
            break;
        case Stroke::Kind::Polyline:
            painter.drawPolyline(points);
            break;
        case Stroke::Kind::Ellipse:
            painter.drawEllipse(s.box);
            break;
        }
    }
    painter.restore();
}

} // namespace game::areas
