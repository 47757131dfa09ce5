// The falling-blocks room's pictures: the deep chamber behind it (shared with the flash-number
// rooms) and the key help, six stone keys the room labels in the pupil's language.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::tetris {

namespace {

// A deep, dim chamber: torches at both sides, a dark lintel for the room's golden name, a
// carved frieze along the floor. The middle stays dark, so white figures and bright blocks read
// on it.
QImage deepChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(26, 90), 250, colour::torch, 1.0f},
                                        {QPointF(614, 90), 250, colour::torch, 1.0f}};
    torchWall(img, torches, 0.2f, 1501, 44);
    // Darken the middle further, softly, towards the place where numbers and the well stand.
    for (int y = 0; y < devicePixels(size.height()); ++y) {
        for (int x = 0; x < devicePixels(size.width()); ++x) {
            const float dx = (logicalAt(x) - 320.0f) / 300.0f;
            const float dy = (logicalAt(y) - 260.0f) / 240.0f;
            const float k = 0.42f + 0.58f * clamp01(dx * dx + dy * dy);
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * k, c.g * k, c.b * k});
        }
    }
    {
        const QRect lintel(0, 0, 640, 47);
        StoneTone tone = shadowStone();
        tone.dark = QColor(50, 32, 20);
        tone.light = QColor(92, 64, 42);
        paintStone(img, lintel, tone, 1502);
        goldRule(img, QRectF(0, 45, 640, 3));
    }
    frieze(img, QRect(0, 448, 640, 32), FriezeStyle::Carved, 1503);
    goldRule(img, QRectF(0, 446, 640, 3));
    vignette(img, 0.3f);
    for (const double x : {26.0, 614.0}) {
        addGlow(img, QPointF(x, 82), 40, colour::torch, 0.3f);
    }
    drawTorch(img, QPointF(26, 96), 1.1f, 21);
    drawTorch(img, QPointF(614, 96), 1.1f, 22);
    return img;
}

// Where the six keys lie in the key help (the room places its captions beside them).
constexpr int KeyLeft = 8;
constexpr int KeyWidth = 70;
constexpr int KeyHeight = 28;
constexpr int KeyTop = 10;
constexpr int KeyStep = 35;

// The arrows drawn on the four arrow keys: 0 left, 1 right, 2 down, 3 up.
QPainterPath arrow(const QRectF& key, int direction) {
    QPainterPath p;
    const QPointF c = key.center();
    const double s = 8;
    QPolygonF head;
    switch (direction) {
    case 0:
        head << QPointF(c.x() - s, c.y()) << QPointF(c.x() + 1, c.y() - s + 1)
             << QPointF(c.x() + 1, c.y() + s - 1);
        p.addRect(QRectF(c.x(), c.y() - 2.5, s + 2, 5));
        break;
    case 1:
        head << QPointF(c.x() + s, c.y()) << QPointF(c.x() - 1, c.y() - s + 1)
             << QPointF(c.x() - 1, c.y() + s - 1);
        p.addRect(QRectF(c.x() - s - 2, c.y() - 2.5, s + 2, 5));
        break;
    case 2:
        head << QPointF(c.x(), c.y() + s) << QPointF(c.x() - s + 1, c.y() - 1)
             << QPointF(c.x() + s - 1, c.y() - 1);
        p.addRect(QRectF(c.x() - 2.5, c.y() - s - 2, 5, s + 2));
        break;
    default:
        head << QPointF(c.x(), c.y() - s) << QPointF(c.x() - s + 1, c.y() + 1)
             << QPointF(c.x() + s - 1, c.y() + 1);
        p.addRect(QRectF(c.x() - 2.5, c.y(), 5, s + 2));
        break;
    }
    p.addPolygon(head);
    p.setFillRule(Qt::WindingFill);
    return p;
}

// The key help: a dark plate with six limestone keys in a column. The four arrow keys carry
// gold arrows (left, right, down, up); the fifth and sixth (End and Space) stay blank for the
// key names the room writes on them in the pupil's language.
QImage keyHelp() {
    const QSize size(198, 224);
    QImage img = canvas(size, QColor(20, 13, 8));
    darkPlate(img, QRectF(1, 1, 196, 222), 1511);
    for (int i = 0; i < 6; ++i) {
        const QRectF key(KeyLeft, KeyTop + i * KeyStep, KeyWidth, KeyHeight);
        StoneTone tone = limestoneTone();
        tone.scale = 40.0f;
        stoneSlab(img, roundRect(key, 5), tone, 1512 + uint32_t(i), 2.0f, 0.8f);
        if (i < 4) {
            const int direction = i == 0 ? 0 : i == 1 ? 1 : i == 2 ? 2 : 3;
            const Field m = pathMask(size, arrow(key, direction));
            dropShadow(img, m, QPointF(0.8, 1), 0.8f, 0.6f);
            gild(img, m, key, 0.8f, 1520 + uint32_t(i));
        }
    }
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor1org"),
                   QStringLiteral("bmp"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("falling blocks and flash numbers: a deep dim chamber, torches "
                                  "at both sides, dark in the middle"),
                   deepChamber});
    out.push_back({QStringLiteral("zortkeys"),
                   QStringLiteral("bmp"),
                   {198, 224},
                   1,
                   0,
                   QStringLiteral("falling blocks: six stone keys, arrows left, right, down, up, "
                                  "then two blank keys for End and Space"),
                   keyHelp});
}

} // namespace tool::pictures::rooms::tetris
