// The arithmetic rooms' pictures: the limestone tablet under a dark lintel, the trembling
// chamber of the hourglass rooms, and the dark basalt tablet of the mixed operations.
#include "catalogue.h"
#include "glyphs.h"
#include "materials.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::pictures::rooms::arithmetic {

namespace {

// A wall of sandstone blocks, joints shaded, ready for lights.
void blockWall(QImage& img, const QRect& area, const StoneTone& tone, int rowHeight,
               uint32_t seed) {
    paintStone(img, area, tone, seed);
    Field blockTone;
    const Field blocks = blockMask(logicalSize(img), area, rowHeight, rowHeight * 2, rowHeight * 4,
                                   2.5f, seed + 1, &blockTone);
    Field toneHere(logicalSize(img), 1.0f);
    const QRect r = deviceRect(area).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            toneHere.at(x, y) = blockTone.at(x, y);
    multiplyBy(img, toneHere);
    Field joints = invert(blocks);
    Field inArea(logicalSize(img), 0.0f);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            inArea.at(x, y) = 1.0f;
    joints = multiply(joints, inArea);
    fillMask(img, joints, scaled(tone.dark, 0.45f), 0.75f);
    shadeRelief(img, blurred(blocks, 1.3f), 3.0f, &inArea);
}

// A raised slab (tablet, plate, button face) with a soft shadow and bevelled edges.
void slab(QImage& img, const QPainterPath& shape, const StoneTone& tone, uint32_t seed, float bevel,
          float shadowOpacity) {
    const Field m = pathMask(logicalSize(img), shape);
    dropShadow(img, m, QPointF(2, 3), 3.0f, shadowOpacity);
    QImage surface = img.copy();
    paintStone(surface, shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1), tone, seed);
    shadeRelief(surface, blurred(m, bevel), 3.5f, &m);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = m.at(x, y);
            if (a > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(surface, x, y), a));
        }
}

// ---- The arithmetic room: a limestone tablet under a dark lintel, torches and friezes. ----

void torchLitWall(QImage& img, const std::vector<Light>& lights, float ambient, uint32_t seed) {
    blockWall(img, logicalRect(img), sandstone(), 40, seed);
    applyLights(img, lights, ambient);
}

QImage arithmeticRoom() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(34, 52), 230, colour::torch, 1.1f},
                                        {QPointF(606, 52), 230, colour::torch, 1.1f}};
    torchLitWall(img, torches, 0.5f, 402);

    // Dark lintel along the top, where the room's golden name is written (the title label
    // stands at the top of the play area, and so do the clock and room-number plates).
    {
        const QRect lintel(0, 0, 640, 47);
        QImage dark = img.copy();
        StoneTone lintelTone = shadowStone();
        lintelTone.dark = QColor(66, 44, 28);
        lintelTone.light = QColor(112, 80, 52);
        paintStone(dark, lintel, lintelTone, 4022);
        applyLights(dark, torches, 0.55f);
        const Field m = renderMask(size, [&](QPainter& p) { p.fillRect(lintel, Qt::black); });
        for (int y = devicePixels(lintel.top()); y < devicePixels(lintel.bottom() + 1); ++y)
            for (int x = 0; x < devicePixels(640); ++x)
                setPixel(img, x, y, pixel(dark, x, y));
        shadeRelief(img, blurred(m, 2.0f), 3.0f, &m);
        goldRule(img, QRectF(0, 46, 640, 2));
    }

    // Painted frieze under the lintel, with a golden eye at each end watching over the room.
    frieze(img, QRect(0, 48, 640, 36), FriezeStyle::Painted, 4021,
           {QStringLiteral("ankh"), QStringLiteral("eye"), QStringLiteral("reed"),
            QStringLiteral("water"), QStringLiteral("sun"), QStringLiteral("bird"),
            QStringLiteral("djed"), QStringLiteral("lotus"), QStringLiteral("feather"),
            QStringLiteral("star"), QStringLiteral("scarab")});
    goldRule(img, QRectF(0, 84, 640, 3));
    goldenSign(img, QStringLiteral("eye"), QRectF(84, 2, 42, 42), false, 4027);
    goldenSign(img, QStringLiteral("eye"), QRectF(514, 2, 42, 42), true, 4028);

    // The limestone tablet with the ten problems.
    const QRectF tablet(14, 106, 612, 310);
    const QPainterPath tabletShape = roundedRect(tablet, 7);
    StoneTone tabletTone = limestoneTone();
    tabletTone.dark = QColor(224, 204, 168);
    tabletTone.mid = QColor(236, 222, 194);
    tabletTone.light = QColor(246, 236, 216);
    tabletTone.scale = 120.0f;
    slab(img, tabletShape, tabletTone, 4023, 2.5f, 0.8f);
    {
        // Gentle warm light on the tablet, brighter in the middle so black figures read well;
        // the torches only warm its upper corners.
        QImage lit = img.copy();
        std::vector<Light> soft = {{QPointF(320, 250), 380, QColor(255, 240, 215), 0.16f}};
        for (Light t : torches) {
            t.intensity = 0.3f;
            soft.push_back(t);
        }
        applyLights(lit, soft, 0.84f);
        const Field m = pathMask(size, tabletShape);
        for (int y = devicePixels(100); y < devicePixels(420); ++y)
            for (int x = 0; x < devicePixels(640); ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(lit, x, y), m.at(x, y)));
    }
    goldOutline(img, roundedRect(tablet.adjusted(6, 6, -6, -6), 4), 2.2, 4024);
    // Fine painted guide lines between the rows, a gold double line down the middle.
    const Field lines = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.0));
        for (int row = 0; row < 4; ++row) {
            const double y = 169.5 + row * 62;
            p.drawLine(QPointF(34, y), QPointF(258, y));
            p.drawLine(QPointF(298, y), QPointF(604, y));
        }
    });
    fillMask(img, lines, QColor(170, 128, 76), 0.55f);
    const Field divider = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(275, 124), QPointF(275, 396));
        p.drawLine(QPointF(281, 124), QPointF(281, 396));
    });
    dropShadow(img, divider, QPointF(1, 1), 1.0f, 0.35f);
    gild(img, divider, QRectF(0, 120, 640, 280), 0.8f, 4026);
    // Gold corner signs on the tablet's border.
    const Glyphs& g = Glyphs::get();
    Field corners(size, 0.0f);
    for (const QPointF c :
         {QPointF(28, 120), QPointF(612, 120), QPointF(28, 402), QPointF(612, 402)})
        corners = maximum(corners, g.mask(QStringLiteral("lotus"), size,
                                          QRectF(c - QPointF(9, 9), QSizeF(18, 18))));
    corners = maximum(corners, g.mask(QStringLiteral("ankh"), size, QRectF(268, 396, 20, 20)));
    corners = maximum(corners, g.mask(QStringLiteral("sun"), size, QRectF(269, 104, 18, 18)));
    dropShadow(img, corners, QPointF(1, 1), 1.0f, 0.5f);
    gild(img, corners, QRectF(0, 100, 640, 320), 1.0f);

    // Carved frieze along the floor.
    frieze(img, QRect(0, 442, 640, 34), FriezeStyle::Carved, 4025);
    vignette(img, 0.35f);

    for (const double x : {34.0, 606.0})
        addGlow(img, QPointF(x, 40), 46, colour::torch, 0.3f);
    drawTorch(img, QPointF(34, 54), 1.3f, 11);
    drawTorch(img, QPointF(606, 54), 1.3f, 12);
    return img;
}

// ---- The trembling chamber of the hourglass rooms. ----

QImage hourglassChamber() {
    const QSize size(460, 380);
    QImage img = canvas(size);
    const std::vector<Light> lights = {{QPointF(40, 60), 220, colour::torch, 0.9f},
                                       {QPointF(230, 420), 260, QColor(255, 90, 40), 0.3f}};
    StoneTone wall = shadowStone();
    wall.dark = QColor(46, 34, 28);
    wall.mid = QColor(84, 66, 52);
    wall.light = QColor(120, 96, 74);
    blockWall(img, logicalRect(img), wall, 46, 414);
    applyLights(img, lights, 0.3f);

    // The great hourglass carved into the back wall, its lines inlaid with gold.
    const QPainterPath glass = [] {
        QPainterPath p;
        p.moveTo(160, 70);
        p.lineTo(300, 70);
        p.cubicTo(300, 150, 240, 170, 236, 190);
        p.cubicTo(240, 210, 300, 230, 300, 310);
        p.lineTo(160, 310);
        p.cubicTo(160, 230, 220, 210, 224, 190);
        p.cubicTo(220, 170, 160, 150, 160, 70);
        p.closeSubpath();
        return p;
    }();
    const Field glassMask = pathMask(size, glass);
    carve(img, glassMask, 3.0f, 0.55f);
    const Field outline = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 3.2));
        p.drawPath(glass);
        p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(140, 62), QPointF(320, 62));
        p.drawLine(QPointF(140, 318), QPointF(320, 318));
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(148, 66), QPointF(148, 314));
        p.drawLine(QPointF(312, 66), QPointF(312, 314));
    });
    dropShadow(img, outline, QPointF(2, 2), 2.0f, 0.7f);
    gild(img, outline, QRectF(0, 50, 460, 280), 1.6f, 4141);
    // Kept dim: the room's red problems are written across this wall.
    {
        Field dim(size, 1.0f);
        for (size_t i = 0; i < dim.v.size(); ++i)
            dim.v[i] = 1.0f - 0.4f * outline.v[i];
        multiplyBy(img, dim);
    }
    // Sand: the last of it in the upper bulb, a heap below, a thin stream between.
    const Field sand = renderMask(size, [](QPainter& p) {
        QPainterPath top;
        top.moveTo(196, 160);
        top.quadTo(230, 176, 264, 160);
        top.cubicTo(250, 174, 238, 182, 230, 190);
        top.cubicTo(222, 182, 210, 174, 196, 160);
        p.fillPath(top, Qt::black);
        QPainterPath heap;
        heap.moveTo(166, 308);
        heap.cubicTo(190, 250, 216, 232, 230, 230);
        heap.cubicTo(244, 232, 270, 250, 294, 308);
        heap.closeSubpath();
        p.fillPath(heap, Qt::black);
        p.fillRect(QRectF(228.5, 188, 3, 44), Qt::black);
    });
    inlay(img, multiply(sand, glassMask), QColor(138, 90, 40), 1.5f);

    // Cracks spread from the corners and sand trickles from the ceiling.
    drawCrack(img, QPointF(0, 40), 20, 140, 1);
    drawCrack(img, QPointF(460, 90), 160, 150, 2);
    drawCrack(img, QPointF(80, 380), -70, 120, 3);
    drawCrack(img, QPointF(390, 380), -110, 110, 4);
    drawCrack(img, QPointF(120, 0), 80, 90, 5);
    {
        Dice dice(4142);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (const double x : {62.0, 118.0, 352.0, 404.0}) {
            const double len = dice.uniform(90, 220);
            QLinearGradient fall(QPointF(x, 0), QPointF(x, len));
            fall.setColorAt(0, QColor(240, 196, 110, 230));
            fall.setColorAt(1, QColor(240, 196, 110, 0));
            p.setPen(QPen(QBrush(fall), 1.6));
            p.drawLine(QPointF(x, 0), QPointF(x + dice.uniform(-2, 2), len));
            for (int i = 0; i < 18; ++i) {
                const double y = dice.uniform(0, static_cast<float>(len) * 1.2f);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 210, 130, std::max(0, 220 - static_cast<int>(y))));
                p.drawEllipse(QPointF(x + dice.uniform(-5, 5), y), 0.9, 0.9);
            }
        }
    }
    // Stones shaken loose lie on the floor.
    {
        Dice dice(4143);
        Field rubble(size, 0.0f);
        for (int i = 0; i < 9; ++i) {
            const QPointF c(dice.uniform(20, 440), dice.uniform(356, 376));
            const double r = dice.uniform(6, 14);
            QPainterPath stone;
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3 + dice.uniform(-0.3f, 0.3f);
                const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.6);
                if (k == 0)
                    stone.moveTo(pt);
                else
                    stone.lineTo(pt);
            }
            stone.closeSubpath();
            rubble = maximum(rubble, pathMask(size, stone));
        }
        dropShadow(img, rubble, QPointF(2, 2), 2.0f, 0.8f);
        QImage pieces = img.copy();
        paintStone(pieces, logicalRect(img), wall, 4144);
        shadeRelief(pieces, blurred(rubble, 1.5f), 3.0f, &rubble);
        for (int y = devicePixels(340); y < devicePixels(380); ++y)
            for (int x = 0; x < devicePixels(460); ++x)
                if (rubble.at(x, y) > 0)
                    setPixel(img, x, y,
                             lerp(pixel(img, x, y), pixel(pieces, x, y), rubble.at(x, y)));
    }
    addGlow(img, QPointF(230, 400), 110, QColor(200, 40, 20), 0.22f);
    drawTorch(img, QPointF(40, 60), 1.1f, 41);
    vignette(img, 0.55f);
    return img;
}

// ---- The arithmetic room's dark tablet for mixed operations: silver problems read on it ----
QImage darkTabletRoom() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(34, 52), 230.0f, colour::torch, 1.1f},
                                        {QPointF(606, 52), 230.0f, colour::torch, 1.1f}};
    torchWall(img, torches, 0.45f, 4031);
    // The dark lintel along the top carries the room's golden name, as in the other rooms.
    {
        QPainter p(&img);
        p.fillRect(QRect(0, 0, 640, 47), QColor(56, 38, 24));
    }
    goldRule(img, QRectF(0, 46, 640, 2));
    frieze(img, QRect(0, 48, 640, 36), FriezeStyle::Painted, 4032);
    goldRule(img, QRectF(0, 84, 640, 3));
    goldenSign(img, QStringLiteral("eye"), QRectF(84, 2, 42, 42), false, 4033);
    goldenSign(img, QStringLiteral("eye"), QRectF(514, 2, 42, 42), true, 4034);
    // A tablet of dark basalt: silver figures and the answer fields read on its even dark face.
    const QRectF tab(14, 106, 612, 310);
    StoneTone basalt{QColor(30, 28, 30), QColor(44, 40, 40), QColor(60, 54, 50), 120, 0.1f, 4};
    stoneSlab(img, roundRect(tab, 7), basalt, 4035, 2.5f, 0.8f);
    goldLine(img, roundRect(tab.adjusted(6, 6, -6, -6), 4), 2.2, 4036);
    const Field lines = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.0));
        for (int row = 0; row < 4; ++row) {
            const double y = 169.5 + row * 62;
            p.drawLine(QPointF(34, y), QPointF(258, y));
            p.drawLine(QPointF(298, y), QPointF(604, y));
        }
    });
    fillMask(img, lines, QColor(150, 110, 60), 0.5f);
    const Field divider = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(275, 124), QPointF(275, 396));
        p.drawLine(QPointF(281, 124), QPointF(281, 396));
    });
    gild(img, divider, QRectF(0, 120, 640, 280), 0.8f, 4037);
    // The four operations in gold at the tablet's corners: the room mixes them all.
    const QFont f = pictureFont(Face::Figure, 22);
    goldText(img, QStringLiteral("+"), QRectF(16, 108, 24, 24), f);
    goldText(img, QStringLiteral("-"), QRectF(600, 108, 24, 24), f);
    goldText(img, QStringLiteral("x"), QRectF(16, 390, 24, 24), f);
    goldText(img, QStringLiteral("/"), QRectF(600, 390, 24, 24), f);
    frieze(img, QRect(0, 442, 640, 34), FriezeStyle::Carved, 4038);
    vignette(img, 0.35f);
    for (const double x : {34.0, 606.0}) {
        addGlow(img, QPointF(x, 40), 46, colour::torch, 0.3f);
        drawTorch(img, QPointF(x, 54), 1.3f, static_cast<uint32_t>(x));
    }
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back(
        {QStringLiteral("zor402"),
         QStringLiteral("jpg"),
         {640, 480},
         1,
         0,
         QStringLiteral("arithmetic room: limestone tablet under a dark lintel, torches, friezes"),
         arithmeticRoom});
    out.push_back(
        {QStringLiteral("zor414"),
         QStringLiteral("jpg"),
         {460, 380},
         1,
         0,
         QStringLiteral("hourglass rooms: trembling dark chamber with a great gilded hourglass"),
         hourglassChamber});
    out.push_back({QStringLiteral("bakKrit1"),
                   QStringLiteral("jpg"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("mixed-operations room: dark basalt tablet for silver problems"),
                   darkTabletRoom});
}

} // namespace tool::pictures::rooms::arithmetic
