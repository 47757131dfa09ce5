// The flash-number and clock rooms' pictures: the marks beside the six tasks and the clock's
// face. The chamber behind them is the falling-blocks room's "zor1org".
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tool::pictures::rooms::flash_numbers {

namespace {

constexpr double Pi = 3.14159265358979;

QPainterPath tick(const QRectF& box) {
    QPainterPath p;
    const double w = box.width();
    const double h = box.height();
    p.moveTo(box.left() + 0.14 * w, box.top() + 0.52 * h);
    p.lineTo(box.left() + 0.28 * w, box.top() + 0.38 * h);
    p.lineTo(box.left() + 0.43 * w, box.top() + 0.56 * h);
    p.lineTo(box.left() + 0.74 * w, box.top() + 0.18 * h);
    p.lineTo(box.left() + 0.88 * w, box.top() + 0.32 * h);
    p.lineTo(box.left() + 0.43 * w, box.top() + 0.84 * h);
    p.closeSubpath();
    return p;
}

QPainterPath cross(const QRectF& box) {
    QPainterPath p;
    const QPointF c = box.center();
    const double arm = box.width() * 0.36;
    const double half = box.width() * 0.09;
    for (const double a : {45.0, -45.0}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-arm, -half, 2 * arm, 2 * half), half, half);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(a);
        p = p.united(t.map(bar));
    }
    return p;
}

// A gold-rimmed round mark: a green tick for right, a red cross for wrong. `clock` puts a small
// clock face behind the sign (the clock room's marks).
QImage mark(bool right, bool clock) {
    const QSize size(54, 54);
    QImage img = canvas(size, QColor(18, 12, 8));
    const QRectF disc(3, 3, 48, 48);
    StoneTone tone = clock ? limestoneTone() : shadowStone();
    tone.scale = 24.0f;
    stoneSlab(img, roundRect(disc, 24), tone, right ? 5061 : 5062, 2.0f, 0.6f);
    goldLine(img, roundRect(disc.adjusted(1.5, 1.5, -1.5, -1.5), 22.5), 2.6, 5063);
    if (clock) {
        const Field ticks = renderMask(size, [](QPainter& p) {
            p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
            for (int h = 0; h < 12; ++h) {
                const double a = h * Pi / 6;
                p.drawLine(QPointF(27 + std::sin(a) * 17, 27 - std::cos(a) * 17),
                           QPointF(27 + std::sin(a) * 20, 27 - std::cos(a) * 20));
            }
        });
        fillMask(img, ticks, QColor(90, 60, 30), 0.9f);
    }
    const QRectF signBox(9, 9, 36, 36);
    const Field sign = pathMask(size, right ? tick(signBox) : cross(signBox));
    dropShadow(img, sign, QPointF(1, 1.2), 1.0f, 0.7f);
    inlay(img, sign, right ? QColor(40, 170, 70) : QColor(200, 40, 30), 1.2f);
    return img;
}

// The clock's face: a limestone disc in a gold ring with twelve small gold suns where the hours
// are, on a dark stone square (the clock shows only the round part). The clock draws its marks,
// numerals and hands over it.
QImage clockFace() {
    const QSize size(220, 220);
    QImage img = canvas(size, QColor(20, 13, 8));
    const QRectF outer(2, 2, 216, 216);
    StoneTone tone = limestoneTone();
    tone.scale = 90.0f;
    stoneSlab(img, roundRect(outer, 108), tone, 3701, 2.5f, 0.0f);
    // A warm gold ring outside the dial.
    const Field ring = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        QPainterPath r;
        r.addEllipse(QPointF(110, 110), 108, 108);
        QPainterPath inner;
        inner.addEllipse(QPointF(110, 110), 96, 96);
        p.drawPath(r.subtracted(inner));
    });
    gild(img, ring, QRectF(0, 0, 220, 220), 2.0f, 3702);
    const Glyphs& g = Glyphs::get();
    Field suns(size, 0.0f);
    for (int h = 0; h < 12; ++h) {
        const double a = h * Pi / 6;
        const QPointF c(110 + std::sin(a) * 102, 110 - std::cos(a) * 102);
        suns = maximum(
            suns, g.mask(QStringLiteral("sun"), size, QRectF(c - QPointF(5, 5), QSizeF(10, 10))));
    }
    fillMask(img, suns, QColor(110, 60, 14), 0.85f);
    // A soft shadow inside the ring, so the dial lies a little deeper.
    const Field dial = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(110, 110), 96, 96);
    });
    const Field rim = multiply(dial, blurred(invert(dial), 5.0f));
    fillMask(img, rim, QColor(90, 60, 30), 0.6f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor506"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("flash numbers: right mark, a green tick on dark stone in gold"),
                   [] { return mark(true, false); }});
    out.push_back({QStringLiteral("zor506g"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("flash numbers: wrong mark, a red cross on dark stone in gold"),
                   [] { return mark(false, false); }});
    out.push_back({QStringLiteral("PKlock1"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("clock room: right mark, a green tick on a little clock face"),
                   [] { return mark(true, true); }});
    out.push_back({QStringLiteral("PKlock2"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("clock room: wrong mark, a red cross on a little clock face"),
                   [] { return mark(false, true); }});
    out.push_back({QStringLiteral("urTavla"),
                   QStringLiteral("bmp"),
                   {220, 220},
                   1,
                   0,
                   QStringLiteral("clock room: the clock's face, limestone in a gold ring with "
                                  "twelve small suns; marks and hands are drawn by the clock"),
                   clockFace});
}

} // namespace tool::pictures::rooms::flash_numbers
