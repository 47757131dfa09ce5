// The camel cinema's pictures: the right and wrong marks beside the five questions, and the
// four pictures shown with them. The question pictures recall the movie without showing any of
// the counts it asks for (one camel's head, one rider's face, an empty horizon); the grain
// picture shows exactly what its question reads: four camels, each with one sack of 100 000.
#include "../catalogue.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::camel_cinema {

namespace {

// The marks: a gold tick on a lapis tile, a carnelian cross on a dark tile.
QImage mark(bool right) {
    const QSize size(46, 46);
    QImage img = canvas(size, colour::night);
    const QRectF tile(2, 2, 42, 42);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(tile.topLeft(), tile.bottomRight());
        g.setColorAt(0, right ? colour::lapisLight : QColor(92, 40, 30));
        g.setColorAt(1, right ? colour::lapis : QColor(40, 18, 14));
        p.setPen(QPen(colour::gold, 2.5));
        p.setBrush(g);
        p.drawRoundedRect(tile, 7, 7);
    }
    const Field sign = renderMask(size, [right](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            QPainterPath tick;
            tick.moveTo(12, 24);
            tick.lineTo(20, 33);
            tick.lineTo(35, 13);
            p.drawPath(tick);
        } else {
            p.drawLine(QPointF(14, 14), QPointF(32, 32));
            p.drawLine(QPointF(32, 14), QPointF(14, 32));
        }
    });
    dropShadow(img, sign, QPointF(1.5, 1.5), 1.5f, 0.7f);
    if (right)
        gild(img, sign, QRectF(8, 8, 30, 30), 1.2f, 502);
    else
        inlay(img, sign, colour::carnelian.lighter(130), 1.2f);
    return img;
}

QImage duskDesert(QSize size, int horizon, uint32_t seed) {
    return duskDunes(size, horizon, seed, 18);
}

// Task 1 and 5: the head and neck of one camel in close-up, chewing calmly at dusk.
QImage camelHead() {
    const QSize size(400, 300);
    QImage img = duskDesert(size, 170, 2161);
    addGlow(img, QPointF(70, 160), 80, QColor(255, 180, 90), 0.5f);
    QPainterPath head;
    head.moveTo(180, 310);
    head.cubicTo(QPointF(170, 240), QPointF(190, 170), QPointF(230, 120)); // front of the neck
    head.cubicTo(QPointF(245, 100), QPointF(250, 80), QPointF(262, 70));
    head.cubicTo(QPointF(290, 52), QPointF(330, 58), QPointF(352, 80));    // top of the head
    head.cubicTo(QPointF(372, 98), QPointF(378, 122), QPointF(366, 134));  // muzzle
    head.cubicTo(QPointF(350, 146), QPointF(318, 140), QPointF(296, 132)); // jaw
    head.cubicTo(QPointF(280, 150), QPointF(268, 190), QPointF(270, 240));
    head.cubicTo(QPointF(272, 270), QPointF(285, 295), QPointF(300, 310));
    head.closeSubpath();
    const Field mask = pathMask(size, head);
    dropShadow(img, mask, QPointF(6, 6), 8, 0.5f);
    fillMask(img, mask, QColor(176, 120, 66));
    Field relief = blurred(mask, 18);
    shadeRelief(img, relief, 7.0f, &mask);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Ear, eye with long lashes, nostril and the line of the mouth.
        QPainterPath ear;
        ear.moveTo(276, 66);
        ear.quadTo(QPointF(268, 44), QPointF(284, 50));
        ear.quadTo(QPointF(290, 58), QPointF(288, 66));
        p.fillPath(ear, QColor(140, 90, 48));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 18, 10));
        p.drawEllipse(QPointF(308, 82), 7, 5.5);
        p.setBrush(QColor(255, 240, 210));
        p.drawEllipse(QPointF(310, 80), 2, 1.6);
        p.setPen(QPen(QColor(30, 18, 10), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(301 + i * 3.5, 77), QPointF(298 + i * 4.5, 70));
        p.drawLine(QPointF(360, 110), QPointF(366, 104));
        p.setPen(QPen(QColor(60, 34, 18), 2.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath mouth;
        mouth.moveTo(368, 126);
        mouth.quadTo(QPointF(350, 132), QPointF(330, 128));
        p.drawPath(mouth);
        // A bridle of red and gold.
        p.setPen(QPen(colour::carnelian, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(296, 128), QPointF(330, 70));
        p.drawLine(QPointF(300, 112), QPointF(356, 100));
        p.setPen(Qt::NoPen);
        p.setBrush(colour::gold);
        p.drawEllipse(QPointF(322, 104), 4, 4);
    }
    pictureFrame(img);
    return img;
}

// Task 2: the face of one rider in a blue head cloth, smiling under the evening sky.
QImage riderFace() {
    const QSize size(400, 300);
    QImage img = duskDesert(size, 200, 1151);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Shoulders and robe.
        QPainterPath robe;
        robe.moveTo(90, 310);
        robe.cubicTo(QPointF(110, 220), QPointF(150, 205), QPointF(200, 205));
        robe.cubicTo(QPointF(250, 205), QPointF(290, 220), QPointF(310, 310));
        robe.closeSubpath();
        p.fillPath(robe, QColor(236, 226, 204));
        p.setPen(QPen(colour::gold, 3));
        p.drawLine(QPointF(200, 210), QPointF(200, 300));
        // The head cloth around the face.
        p.setPen(Qt::NoPen);
        p.setBrush(colour::lapis);
        p.drawEllipse(QPointF(200, 140), 72, 84);
        p.setBrush(QColor(168, 112, 70));
        p.drawEllipse(QPointF(200, 150), 48, 58);
        p.setBrush(colour::lapis);
        QPainterPath band;
        band.moveTo(146, 112);
        band.quadTo(QPointF(200, 80), QPointF(254, 112));
        band.lineTo(254, 100);
        band.quadTo(QPointF(200, 64), QPointF(146, 100));
        p.drawPath(band);
        p.setBrush(colour::gold);
        p.drawRect(QRectF(146, 104, 108, 6));
        // Eyes, brows, smile.
        p.setBrush(QColor(30, 18, 10));
        p.drawEllipse(QPointF(182, 146), 5, 6);
        p.drawEllipse(QPointF(218, 146), 5, 6);
        p.setPen(QPen(QColor(60, 34, 18), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(172, 132), QPointF(190, 130));
        p.drawLine(QPointF(210, 130), QPointF(228, 132));
        p.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(180, 178);
        smile.quadTo(QPointF(200, 194), QPointF(220, 178));
        p.drawPath(smile);
        p.drawLine(QPointF(200, 152), QPointF(196, 168));
    }
    addGlow(img, QPointF(330, 196), 60, QColor(255, 180, 90), 0.45f);
    pictureFrame(img);
    return img;
}

// Task 3: the empty desert at dusk with a big golden question mark standing in the sand.
QImage askingHorizon() {
    const QSize size(400, 300);
    QImage img = duskDesert(size, 180, 2151);
    addGlow(img, QPointF(200, 176), 120, QColor(255, 190, 100), 0.5f);
    const Field sign = renderMask(size, [](QPainter& p) {
        QFont f = pictureFont(Face::Figure, 190);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 20, 400, 250), Qt::AlignCenter, QStringLiteral("?"));
    });
    dropShadow(img, sign, QPointF(5, 5), 5, 0.7f);
    gild(img, sign, QRectF(140, 40, 120, 220), 2.5f, 215);
    pictureFrame(img);
    return img;
}

// Task 4: four camels in a row, each with one sack marked 100 000.
QImage grainCamels() {
    const QSize size(400, 300);
    QImage img = duskDesert(size, 120, 2131);
    const double xs[4] = {48, 140, 232, 324};
    const double h = 88;
    {
        QPainter p(&img);
        for (const double x : xs)
            camel(p, QPointF(x, 268), h, QColor(120, 78, 44));
    }
    for (const double x : xs) {
        const QRectF sack(x - 0.4 * h, 268 - 0.66 * h, 62, 34);
        stoneSlab(img, roundRect(sack, 12), papyrus(), uint32_t(x), 2.0f, 0.6f);
        inkText(img, QStringLiteral("100 000"), sack.adjusted(2, 0, -2, 0),
                pictureFont(Face::Figure, 14), colour::umber);
    }
    pictureFrame(img);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back(
        {"zor502", "bmp", {46, 46}, 1, 0, "camel cinema: the right mark, a gold tick", [] {
             return mark(true);
         }});
    out.push_back(
        {"zor502g", "bmp", {46, 46}, 1, 0, "camel cinema: the wrong mark, a carnelian cross", [] {
             return mark(false);
         }});
    out.push_back({"zor216",
                   "jpg",
                   {400, 300},
                   1,
                   0,
                   "camel cinema, tasks 1 and 5: one camel's head in close-up at dusk",
                   camelHead});
    out.push_back({"zor115a",
                   "jpg",
                   {400, 300},
                   1,
                   0,
                   "camel cinema, task 2: a smiling rider in a blue head cloth",
                   riderFace});
    out.push_back({"zor215",
                   "jpg",
                   {400, 300},
                   1,
                   0,
                   "camel cinema, task 3: the empty desert with a golden question mark",
                   askingHorizon});
    out.push_back({"zor213",
                   "jpg",
                   {400, 300},
                   1,
                   0,
                   "camel cinema, task 4: four camels, each with a sack of 100 000 grains",
                   grainCamels});
}

} // namespace tool::pictures::rooms::camel_cinema
