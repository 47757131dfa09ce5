// The tower of Hanoi: a peg on its stone step for every set of discs it can hold, the four discs
// in the air, and the little painting of the monks' temple that starts their movie.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::pictures::rooms::hanoi {

namespace {

constexpr int Width = 190;
constexpr int PegHeight = 160;
constexpr int StepTop = 128;   // the discs stand on the step from here up
constexpr int DiscHeight = 24; // four discs leave the top of the peg free under the lifted disc
constexpr int AirHeight = 60;

// Disc 1 is the largest; each smaller disc has its own colour so a pupil can follow it.
double discWidth(int disc) {
    return 176.0 - (disc - 1) * 34.0;
}
QColor discColour(int disc) {
    switch (disc) {
    case 1:
        return colour::lapis;
    case 2:
        return colour::turquoise;
    case 3:
        return colour::carnelian;
    default:
        return QColor(222, 150, 24);
    }
}

QPainterPath discShape(int disc, double centreY) {
    const double w = discWidth(disc);
    QPainterPath p;
    p.addRoundedRect(QRectF(Width / 2.0 - w / 2, centreY - DiscHeight / 2.0 + 1, w, DiscHeight - 2),
                     10, 10);
    return p;
}

// One disc: coloured enamel with a gold rim, a bright band where the torchlight falls, and a
// dark hole in the middle where the peg goes through.
void drawDisc(QImage& img, int disc, double centreY, bool inAir) {
    const QPainterPath shape = discShape(disc, centreY);
    const Field m = pathMask(logicalSize(img), shape);
    dropShadow(img, m, QPointF(1.5, inAir ? 6 : 2.5), inAir ? 5.0f : 2.0f, 0.85f);
    inlay(img, m, discColour(disc), 3.0f);
    QImage shine = img.copy();
    applyLights(shine, {{QPointF(Width / 2.0 - 30, centreY - 14), 90, QColor(255, 244, 220), 0.7f}},
                0.9f);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (m.at(x, y) > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(shine, x, y), m.at(x, y)));
    const QRectF box = shape.boundingRect();
    const Field rim = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1.2, 1.2, -1.2, -1.2), 9, 9);
    });
    gild(img, rim, box, 1.0f, 2140u + uint32_t(disc));
    // Small gold studs along the disc: one more for every smaller disc, so the discs differ
    // in more than colour and size.
    const int studs = 2 + (4 - disc);
    const Field dots = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const double span = discWidth(disc) - 40;
        for (int i = 0; i < studs; ++i) {
            const double x = Width / 2.0 - span / 2 + span * (i + 0.5) / studs;
            if (std::abs(x - Width / 2.0) < 10)
                continue;
            p.drawEllipse(QPointF(x, centreY), 2.6, 2.6);
        }
    });
    gild(img, dots, box, 0.8f, 2150u + uint32_t(disc));
}

// The step the peg stands on, the peg, and a warm glow of torchlight behind it that fades to
// black at the edges, so the picture sits seamlessly on the room's black.
QImage pegPicture(const QList<int>& discs) {
    QImage img = canvas({Width, PegHeight});
    {
        QPainter p(&img);
        QRadialGradient glow(QPointF(Width / 2.0, 92), 96);
        glow.setColorAt(0.0, QColor(96, 58, 26));
        glow.setColorAt(0.6, QColor(42, 24, 12));
        glow.setColorAt(1.0, Qt::black);
        p.fillRect(logicalRect(img), glow);
    }
    // The step: a sandstone block with a gold edge along its front.
    const QPainterPath step = roundRect(QRectF(4, StepTop, Width - 8, PegHeight - StepTop - 2), 3);
    stoneSlab(img, step, sandstone(), 2131, 2.5f, 0.8f);
    {
        QImage lit = img.copy();
        applyLights(lit, {{QPointF(Width / 2.0, StepTop - 10), 130, colour::torch, 0.6f}}, 0.7f);
        const Field m = pathMask(logicalSize(img), step);
        for (int y = devicePixels(StepTop); y < devicePixels(PegHeight); ++y)
            for (int x = 0; x < devicePixels(Width); ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(lit, x, y), m.at(x, y)));
    }
    goldRule(img, QRectF(6, StepTop, Width - 12, 3));
    frieze(img, QRect(12, StepTop + 8, Width - 24, 20), FriezeStyle::Carved, 2132,
           {QStringLiteral("lotus"), QStringLiteral("reed"), QStringLiteral("sun"),
            QStringLiteral("reed"), QStringLiteral("lotus")});
    // The peg: a gilded rod with a rounded tip.
    QPainterPath rod;
    rod.addRoundedRect(QRectF(Width / 2.0 - 5, 18, 10, StepTop - 16), 5, 5);
    const Field rodMask = pathMask(logicalSize(img), rod);
    dropShadow(img, rodMask, QPointF(2, 1), 2.0f, 0.7f);
    gild(img, rodMask, rod.boundingRect(), 2.5f, 2133);
    for (int i = 0; i < discs.size(); ++i)
        drawDisc(img, discs[i], StepTop - DiscHeight * (i + 0.5), false);
    return img;
}

// A disc held in the air, on pure black: the room lets the black around it show the peg behind.
QImage discInAir(int disc) {
    QImage img = canvas({Width, AirHeight});
    drawDisc(img, disc, 26, true);
    return img;
}

// The monks' temple at dusk: three diamond needles on an altar, the great pile of gold discs on
// the first, two monks in saffron robes at work; a gold frame and a small play sign say that a
// click shows their story.
QImage monksTemple() {
    const QSize size(216, 153);
    QImage img = canvas(size);
    sky(img, QRect(0, 0, 216, 110), QColor(40, 28, 70), QColor(236, 140, 70), 12, 2141);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Far hills and the temple roof.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 44, 52));
        QPainterPath hills;
        hills.moveTo(0, 96);
        hills.cubicTo(40, 70, 80, 92, 120, 78);
        hills.cubicTo(160, 66, 190, 86, 216, 74);
        hills.lineTo(216, 153);
        hills.lineTo(0, 153);
        p.drawPath(hills);
        p.setBrush(QColor(120, 40, 30));
        QPainterPath roof;
        roof.moveTo(18, 40);
        roof.quadTo(108, 52, 198, 40);
        roof.lineTo(176, 56);
        roof.lineTo(40, 56);
        roof.closeSubpath();
        p.drawPath(roof);
        p.setBrush(QColor(92, 30, 24));
        p.drawRect(QRectF(48, 56, 8, 60));
        p.drawRect(QRectF(160, 56, 8, 60));
    }
    // The altar.
    stoneSlab(img, roundRect(QRectF(28, 112, 160, 22), 3), sandstone(), 2142, 2.0f, 0.8f);
    goldRule(img, QRectF(30, 112, 156, 2));
    // Three needles, the gold discs on the first.
    const Field needles = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (double x : {62.0, 108.0, 154.0})
            p.drawRoundedRect(QRectF(x - 1.5, 62, 3, 50), 1.5, 1.5);
    });
    gild(img, needles, QRectF(0, 60, 216, 54), 0.8f, 2143);
    const Field pile = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < 12; ++i) {
            const double w = 36 - i * 2.2;
            p.drawRoundedRect(QRectF(62 - w / 2, 108 - i * 3.4, w, 3.0), 1.4, 1.4);
        }
        // A disc on its way to the second needle.
        p.drawRoundedRect(QRectF(98, 104, 20, 3.0), 1.4, 1.4);
    });
    gild(img, pile, QRectF(30, 64, 120, 48), 0.6f, 2144);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Two monks in saffron robes, one reaching to the pile.
        walkingPerson(p, QPointF(36, 140), 40, QColor(226, 128, 30));
        walkingPerson(p, QPointF(186, 140), 40, QColor(214, 112, 24));
        // Candles on the altar.
        p.setBrush(QColor(240, 230, 200));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(34, 104, 4, 8));
        p.drawRect(QRectF(178, 104, 4, 8));
    }
    addGlow(img, QPointF(36, 102), 14, colour::torch, 0.7f);
    addGlow(img, QPointF(180, 102), 14, colour::torch, 0.7f);
    pictureFrame(img, 0.25f);
    // The play sign in the lower right corner.
    {
        QPainterPath play;
        play.moveTo(192, 132);
        play.lineTo(206, 140);
        play.lineTo(192, 148);
        play.closeSubpath();
        darkPlate(img, QRectF(186, 128, 24, 24), 2145);
        const Field m = pathMask(size, play);
        gild(img, m, play.boundingRect(), 1.0f, 2146);
    }
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    // One peg picture for each of the sixteen sets of the four discs; the three-disc room
    // uses the eight sets without disc 4.
    for (int set = 0; set < 16; ++set) {
        QList<int> discs;
        QString name = QStringLiteral("t_");
        for (int d = 1; d <= 4; ++d)
            if (set & (1 << (d - 1))) {
                discs.append(d);
                name += QString::number(d);
            }
        if (discs.isEmpty())
            name = QStringLiteral("t_0");
        out.push_back({name,
                       QStringLiteral("bmp"),
                       {Width, PegHeight},
                       1,
                       0,
                       discs.isEmpty()
                           ? QStringLiteral("Hanoi: an empty peg on its step")
                           : QStringLiteral("Hanoi: a peg with discs %1").arg(name.mid(2)),
                       [discs] { return pegPicture(discs); }});
    }
    for (int d = 1; d <= 4; ++d)
        out.push_back({QStringLiteral("r_%1").arg(d),
                       QStringLiteral("bmp"),
                       {Width, AirHeight},
                       1,
                       0,
                       QStringLiteral("Hanoi: disc %1 in the air").arg(d),
                       [d] { return discInAir(d); }});
    out.push_back({QStringLiteral("zor214"),
                   QStringLiteral("jpg"),
                   {216, 153},
                   1,
                   0,
                   QStringLiteral("Hanoi: the monks' temple, click for their movie"),
                   monksTemple});
}

} // namespace tool::pictures::rooms::hanoi
