// The coordinates rooms' marks: a task's result in its frame at the left, a gold ankh on dark
// stone when right, a faded clay-red cross when wrong. The grid itself is drawn by the room.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::coordinates {

namespace {

QImage plate(QSize size, uint32_t seed) {
    QImage img = canvas(size);
    StoneTone tone = shadowStone();
    tone.scale = 40;
    paintStone(img, logicalRect(img), tone, seed);
    applyLights(img, {{QPointF(size.width() * 0.3, 0), float(size.width()), colour::torch, 0.7f}},
                0.6f);
    return img;
}

QImage rightMark() {
    const QSize size(53, 50);
    QImage img = plate(size, 5141);
    goldenSign(img, QStringLiteral("ankh"), QRectF(12, 5, 29, 40), false, 5142);
    return img;
}

QImage wrongMark() {
    const QSize size(53, 50);
    QImage img = plate(size, 5143);
    const Field cross = renderMask(size, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 13), QPointF(38, 37));
        p.drawLine(QPointF(38, 13), QPointF(15, 37));
    });
    dropShadow(img, cross, QPointF(1.5, 2), 2.0f, 0.8f);
    inlay(img, cross, QColor(170, 62, 40), 1.5f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor514",
                   "bmp",
                   {53, 50},
                   1,
                   0,
                   "coordinates: right mark, a gold ankh on dark stone",
                   rightMark});
    out.push_back({"zor514g",
                   "bmp",
                   {53, 50},
                   1,
                   0,
                   "coordinates: wrong mark, a clay-red cross on dark stone",
                   wrongMark});
}

} // namespace tool::pictures::rooms::coordinates
