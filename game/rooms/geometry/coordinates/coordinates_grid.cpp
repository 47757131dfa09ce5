#include "coordinates_grid.h"

#include <QFontMetrics>
#include <QPainter>

namespace game::coordinates {

QColor groundColour() {
    return QColor(250, 228, 120);
}

QColor axisColour() {
    return QColor(210, 30, 20);
}

QColor lineColour() {
    return QColor(30, 60, 200);
}

void paintGrid(QPainter& p, const Grid& g, const QFont& font) {
    const QSize box = g.paintBox();
    const int w = box.width();
    const int h = box.height();
    const int ox = g.origin.x();
    const int oy = g.origin.y();
    p.save();
    p.fillRect(QRect(QPoint(0, 0), box), groundColour());

    // The grid lines first, the border included, so that a point on the edge also stands on a
    // line; the axes go over them so that they read as the axes.
    p.setPen(QPen(lineColour(), 1));
    for (int i = 0; i <= 8; ++i)
        p.drawLine(0, i * g.uy, w - 1, i * g.uy);
    for (int i = 0; i <= 10; ++i)
        p.drawLine(i * g.ux, 0, i * g.ux, h - 1);
    // The axes, each ending in an arrow head, with a tick at every unit.
    p.setPen(QPen(axisColour(), 2));
    p.drawLine(0, oy, w - 1, oy);
    p.drawLine(w - 1, oy, w - 16, oy - 5);
    p.drawLine(w - 1, oy, w - 16, oy + 5);
    for (int i = 1; i <= 9; ++i)
        p.drawLine(i * g.ux, oy - 5, i * g.ux, oy + 5);
    p.drawLine(ox, 0, ox, h - 1);
    p.drawLine(ox, 0, ox - 5, 15);
    p.drawLine(ox, 0, ox + 5, 15);
    for (int i = 1; i <= 7; ++i)
        p.drawLine(ox - 5, i * g.uy, ox + 5, i * g.uy);

    // The unit marks and the axis names, on a silver ground so that they read over the lines.
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics metrics(font);
    // (x, y) is the top left of the mark, as the marks' places are given.
    auto mark = [&](int x, int y, const QString& text) {
        const QRect plate(x, y, metrics.horizontalAdvance(text) + 2, metrics.height());
        p.fillRect(plate, QColor(192, 192, 192));
        p.drawText(plate, Qt::AlignCenter, text);
    };
    mark(6 * g.ux - 5, oy + 5, QStringLiteral("1"));
    mark(ox - 15, 3 * g.uy - 8, QStringLiteral("1"));
    mark(w - 15, oy + 5, QStringLiteral("x"));
    mark(ox - 16, 0, QStringLiteral("y"));

    p.restore();
}

} // namespace game::coordinates
