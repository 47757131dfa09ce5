// The pictures of the game shell: the clock and room-number plate, the panel button, the raised
// button faces, the hourglass, the maker's logo and the arithmetic room's walls.
#include "catalogue.h"
#include "glyphs.h"
#include "materials.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::pictures {

namespace {

float fl(double v) {
    return static_cast<float>(v);
}
float fl(int v) {
    return static_cast<float>(v);
}

// A wall of sandstone blocks, joints shaded, ready for lights.
void blockWall(QImage& img, const QRect& area, const StoneTone& tone, int rowHeight,
               uint32_t seed) {
    paintStone(img, area, tone, seed);
    Field blockTone;
    const Field blocks = blockMask(img.size(), area, rowHeight, rowHeight * 2, rowHeight * 4, 2.5f,
                                   seed + 1, &blockTone);
    Field toneHere(img.size(), 1.0f);
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            toneHere.at(x, y) = blockTone.at(x, y);
    multiplyBy(img, toneHere);
    Field joints = invert(blocks);
    Field inArea(img.size(), 0.0f);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            inArea.at(x, y) = 1.0f;
    joints = multiply(joints, inArea);
    fillMask(img, joints, scaled(tone.dark, 0.45f), 0.75f);
    shadeRelief(img, blurred(blocks, 1.3f), 3.0f, &inArea);
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// A raised slab (tablet, plate, button face) with a soft shadow and bevelled edges.
void slab(QImage& img, const QPainterPath& shape, const StoneTone& tone, uint32_t seed, float bevel,
          float shadowOpacity) {
    const Field m = pathMask(img.size(), shape);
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

// A gold outline along a path (the rim of plates and cartouches).
void goldOutline(QImage& img, const QPainterPath& shape, double width, uint32_t seed) {
    const Field rim = renderMask(img.size(), [&](QPainter& p) {
        p.setPen(QPen(Qt::black, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
    gild(img, rim, shape.boundingRect(), fl(width) * 0.45f, seed);
}

// ---- The arithmetic room: a limestone tablet under a dark lintel, torches and friezes. ----

void torchLitWall(QImage& img, const std::vector<Light>& lights, float ambient, uint32_t seed) {
    blockWall(img, img.rect(), sandstone(), 40, seed);
    applyLights(img, lights, ambient);
}

QImage arithmeticRoom() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(34, 52), 230, colour::torch, 1.1f},
                                        {QPointF(606, 52), 230, colour::torch, 1.1f}};
    torchLitWall(img, torches, 0.5f, 402);

    // Painted frieze along the top, above the lintel.
    frieze(img, QRect(0, 0, 640, 36), FriezeStyle::Painted, 4021,
           {QStringLiteral("ankh"), QStringLiteral("eye"), QStringLiteral("reed"),
            QStringLiteral("water"), QStringLiteral("sun"), QStringLiteral("bird"),
            QStringLiteral("djed"), QStringLiteral("lotus"), QStringLiteral("feather"),
            QStringLiteral("star"), QStringLiteral("scarab")});

    // Dark lintel where the room's golden name is written.
    {
        const QRect lintel(0, 37, 640, 62);
        QImage dark = img.copy();
        StoneTone lintelTone = shadowStone();
        lintelTone.dark = QColor(66, 44, 28);
        lintelTone.light = QColor(112, 80, 52);
        paintStone(dark, lintel, lintelTone, 4022);
        applyLights(dark, torches, 0.55f);
        const Field m = renderMask(size, [&](QPainter& p) { p.fillRect(lintel, Qt::black); });
        for (int y = lintel.top(); y <= lintel.bottom(); ++y)
            for (int x = 0; x < 640; ++x)
                setPixel(img, x, y, pixel(dark, x, y));
        shadeRelief(img, blurred(m, 2.0f), 3.0f, &m);
        goldRule(img, QRectF(0, 98, 640, 3));
        goldRule(img, QRectF(0, 36, 640, 2));
        // A golden eye at each end of the lintel watches over the room's name.
        goldenSign(img, QStringLiteral("eye"), QRectF(78, 46, 44, 44), false, 4027);
        goldenSign(img, QStringLiteral("eye"), QRectF(518, 46, 44, 44), true, 4028);
    }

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
        for (int y = 100; y < 420; ++y)
            for (int x = 0; x < 640; ++x)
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
    blockWall(img, img.rect(), wall, 46, 414);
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
        paintStone(pieces, img.rect(), wall, 4144);
        shadeRelief(pieces, blurred(rubble, 1.5f), 3.0f, &rubble);
        for (int y = 340; y < 380; ++y)
            for (int x = 0; x < 460; ++x)
                if (rubble.at(x, y) > 0)
                    setPixel(img, x, y,
                             lerp(pixel(img, x, y), pixel(pieces, x, y), rubble.at(x, y)));
    }
    addGlow(img, QPointF(230, 400), 110, QColor(200, 40, 20), 0.22f);
    drawTorch(img, QPointF(40, 60), 1.1f, 41);
    vignette(img, 0.55f);
    return img;
}

// ---- The clock and room-number plate: a gold-rimmed cartouche of dark stone. ----

QImage clockPlate() {
    const QSize size(78, 28);
    QImage img = canvas(size);
    const QPainterPath shape = roundedRect(QRectF(1.5, 1.5, 75, 25), 12.5);
    const Field m = pathMask(size, shape);
    QImage stone = img.copy();
    paintStone(stone, img.rect(), shadowStone(), 405);
    // Darker in the middle so the figures stand out, warmer towards the rim.
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 78; ++x) {
            const float dy = (fl(y) - 14.0f) / 14.0f;
            const float k = 0.55f + 0.25f * dy * dy;
            const Rgb c = pixel(stone, x, y);
            setPixel(stone, x, y, {c.r * k, c.g * k * 0.95f, c.b * k * 0.9f});
        }
    // Inner shadow under the rim.
    const Field inner = blurred(invert(m), 2.5f);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 78; ++x) {
            const float a = m.at(x, y);
            if (a <= 0)
                continue;
            const Rgb c = pixel(stone, x, y);
            const float k = 1.0f - 0.7f * clamp01(inner.at(x, y) * 1.6f);
            setPixel(img, x, y, lerp(pixel(img, x, y), Rgb{c.r * k, c.g * k, c.b * k}, a));
        }
    goldOutline(img, roundedRect(QRectF(2.2, 2.2, 73.6, 23.6), 11.8), 2.6, 4051);
    return img;
}

// ---- Button faces of the button panel (86 x 28). ----
// The captions are bright red and green, so both faces are dark stone: the hot face is raised and
// glows as if a torch were held to it, the pressed face sinks into shadow.

QImage buttonFace(bool pressed) {
    const QSize size(86, 28);
    QImage img = canvas(size, QColor(16, 10, 6));
    const QRectF face(1, 1, 84, 26);
    const QPainterPath shape = roundedRect(face, 4);
    const Field m = pathMask(size, shape);
    QImage stone = img.copy();
    StoneTone tone = shadowStone();
    tone.grain = 5.0f;
    tone.scale = 30.0f;
    paintStone(stone, img.rect(), tone, pressed ? 2 : 1);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 86; ++x) {
            const float t = fl(y) / 27.0f;
            const float dx = (fl(x) - 43.0f) / 43.0f, dy = (fl(y) - 14.0f) / 14.0f;
            const float glow = pressed ? 0.0f : clamp01(1.0f - (dx * dx * 0.8f + dy * dy * 0.5f));
            const float k = pressed ? 0.55f + 0.12f * t : 0.78f - 0.12f * t;
            const Rgb c = pixel(stone, x, y);
            setPixel(stone, x, y,
                     {c.r * k + 56.0f * glow, c.g * k + 28.0f * glow, c.b * k + 6.0f * glow});
        }
    Field height = blurred(m, 2.0f);
    if (pressed)
        height = invert(height);
    shadeRelief(stone, height, 3.0f, &m);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 86; ++x)
            if (m.at(x, y) > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(stone, x, y), m.at(x, y)));
    if (pressed) {
        // The shadow of the panel edge falls into the pressed face.
        Field shadow(size, 0.0f);
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 86; ++x)
                shadow.at(x, y) = m.at(x, y) * clamp01(1.0f - fl(y - 1) / 7.0f) * 0.7f;
        fillMask(img, shadow, QColor(8, 4, 2), 1.0f);
    }
    goldOutline(img, roundedRect(face.adjusted(0.8, 0.8, -0.8, -0.8), 3.5), 1.5, pressed ? 4 : 3);
    // Gold studs at both ends, clear of the caption in the middle.
    const Field studs = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const double x : {6.5, 79.5}) {
            QPainterPath diamond;
            diamond.moveTo(x, 10);
            diamond.lineTo(x + 3, 14);
            diamond.lineTo(x, 18);
            diamond.lineTo(x - 3, 14);
            diamond.closeSubpath();
            p.drawPath(diamond);
        }
    });
    dropShadow(img, studs, QPointF(0.6, 0.8), 0.6f, 0.6f);
    gild(img, studs, QRectF(0, 10, 86, 8), 0.6f);
    return img;
}

// ---- The panel button; also the two pieces of the tic-tac-toe room (52 x 65). ----

// The plaque: a cartouche standing upright, a gold rim around coloured stone, a gold sign in it.
QImage plaque(const QColor& stoneColour, const QString& sign, bool glowing, uint32_t seed) {
    const QSize size(52, 65);
    QImage img = canvas(size);
    const QRectF body(4, 3, 44, 59);
    const QPainterPath shape = roundedRect(body, 13);
    const Field m = pathMask(size, shape);
    if (glowing)
        addGlow(img, QPointF(26, 32), 26, colour::torch, 0.5f);
    dropShadow(img, m, QPointF(1.5, 2), 2.0f, 0.9f);
    inlay(img, m, stoneColour, 3.0f);
    // A soft highlight on the upper left, as if polished.
    {
        QImage shine = img.copy();
        applyLights(shine, {{QPointF(16, 16), 26, QColor(255, 250, 235), 0.9f}}, 0.85f);
        for (int y = 0; y < 65; ++y)
            for (int x = 0; x < 52; ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(shine, x, y), m.at(x, y)));
    }
    if (glowing)
        addGlow(img, QPointF(26, 33), 14, QColor(255, 200, 90), 0.45f);
    goldOutline(img, roundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 11.5), 3.2, seed);
    // The eye is drawn larger than other signs: it fills the plaque as the scarab does.
    const QRectF box =
        sign == QLatin1String("eye") ? QRectF(7, 13, 38, 38) : QRectF(10, 15, 32, 34);
    goldenSign(img, sign, box, false, seed + 1);
    return img;
}

// The same plaque in sixteen flat colours for displays with few colours.
QImage flatPlaque(const QColor& stoneColour, const QColor& stoneLight, const QString& sign) {
    const QSize size(52, 65);
    QImage img = canvas(size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 110, 0));
        p.drawRoundedRect(QRectF(4, 3, 44, 59), 13, 13);
        p.setBrush(QColor(255, 200, 0));
        p.drawRoundedRect(QRectF(4, 3, 43, 58), 13, 13);
        p.setBrush(stoneColour);
        p.drawRoundedRect(QRectF(8, 7, 36, 51), 10, 10);
        p.setPen(QPen(stoneLight, 1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 9, 20, 20), 90 * 16, 90 * 16);
    }
    const Field glyph = Glyphs::get().mask(sign, size, QRectF(10, 15, 32, 34));
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 52; ++x) {
            if (glyph.at(x, y) > 0.5f)
                setPixel(img, x, y, toRgb(QColor(255, 200, 0)));
            else if (glyph.get(x - 1, y - 1) > 0.5f)
                setPixel(img, x, y, toRgb(QColor(0, 0, 0)));
        }
    return img;
}

// ---- The hourglass of the timed rooms: fourteen stages, each a strip of four frames. ----

constexpr int kHourglassStages = 14;
constexpr int kHourglassFrames = 4;

// Half-width of the glass at height y (frame of 100 x 227: bulbs from 24 to 203, neck at 113).
double glassHalfWidth(double y) {
    const double neck = 113;
    if (y < 24 || y > 203)
        return 0;
    const double t =
        y < neck ? (neck - y) / (neck - 24) : (y - neck) / (203 - neck); // 0 at neck, 1 at a cap
    // Round bulbs: widest a little before the caps, curving in to meet them.
    return 2.5 + 27.0 * std::sin(t * M_PI * 0.62) / std::sin(M_PI * 0.62) * (1.0 - 0.1 * t * t);
}

QPainterPath glassPath(double from, double to) {
    QPainterPath p;
    p.moveTo(50 - glassHalfWidth(from), from);
    for (double y = from; y <= to; y += 1)
        p.lineTo(50 - glassHalfWidth(y), y);
    for (double y = to; y >= from; y -= 1)
        p.lineTo(50 + glassHalfWidth(y), y);
    p.closeSubpath();
    return p;
}

QImage hourglassFrame(int stage, int frame) {
    const QSize size(100, 227);
    QImage img = canvas(size);
    const float urgency = fl(stage - 1) / fl(kHourglassStages - 1); // 0 first stage .. 1 last
    const QColor glowColour =
        mixColour(QColor(255, 170, 60), QColor(255, 40, 20), urgency * urgency);
    // The glow breathes a little from frame to frame, faster and redder near the end.
    const float breathe = 0.5f + 0.5f * std::sin(fl(frame) * 1.5708f + fl(stage));
    addGlow(img, QPointF(50, 113), 46, glowColour, 0.28f + 0.14f * urgency + 0.05f * breathe);

    // Sand: the upper bulb empties, the heap grows.
    const double level = 36 + (110 - 36) * static_cast<double>(stage - 1) / (kHourglassStages - 1);
    const double heap =
        stage == 1 ? 4 : 6 + 64.0 * static_cast<double>(stage - 1) / (kHourglassStages - 1);
    const Field upper = renderMask(size, [&](QPainter& p) {
        if (stage >= kHourglassStages)
            return;
        QPainterPath surface;
        surface.moveTo(0, level - 2);
        surface.quadTo(50, level + 8 + 6 * urgency, 100, level - 2);
        surface.lineTo(100, 113);
        surface.lineTo(0, 113);
        surface.closeSubpath();
        p.setClipPath(glassPath(24, 113));
        p.fillPath(surface, Qt::black);
    });
    const Field lower = renderMask(size, [&](QPainter& p) {
        QPainterPath mound;
        const double top = 203 - heap;
        mound.moveTo(0, 203);
        mound.lineTo(10, 203);
        mound.cubicTo(30, 203 - heap * 0.25, 42, top, 50, top);
        mound.cubicTo(58, top, 70, 203 - heap * 0.25, 90, 203);
        mound.lineTo(100, 203);
        mound.lineTo(100, 210);
        mound.lineTo(0, 210);
        mound.closeSubpath();
        p.setClipPath(glassPath(113, 203));
        p.fillPath(mound, Qt::black);
    });
    const Field sand = maximum(upper, lower);
    inlay(img, sand, QColor(226, 172, 84), 1.6f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The falling stream and its grains, moved on by each frame.
        if (stage < kHourglassStages) {
            const double top = 203 - heap;
            p.setPen(QPen(QColor(236, 186, 96), 1.6));
            p.drawLine(QPointF(50, 112), QPointF(50, top));
            Dice dice(static_cast<uint32_t>(stage * 7 + 1));
            for (int i = 0; i < 9; ++i) {
                const double y =
                    114 + std::fmod(dice.uniform(0, 90) + frame * 6.0, std::max(4.0, top - 114));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 222, 150));
                p.drawEllipse(QPointF(50 + dice.uniform(-1.6f, 1.6f), y), 0.9, 0.9);
            }
            // A splash where the stream meets the heap.
            for (int i = 0; i < 3; ++i) {
                const double a = dice.uniform(0.4f, 2.7f) + frame * 0.3;
                p.setBrush(QColor(250, 206, 120, 200));
                p.drawEllipse(QPointF(50 + std::cos(a) * 4, top - std::sin(a) * 3), 0.8, 0.8);
            }
        }
        // The glass: faint tint, bright rims and a long reflection on the left.
        const QPainterPath glass = glassPath(24, 203);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 220, 255, 26));
        p.drawPath(glass);
        p.setPen(QPen(QColor(230, 240, 255, 150), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        QPainterPath shine;
        shine.moveTo(50 - glassHalfWidth(34) + 5, 34);
        for (double y = 34; y < 100; y += 2)
            shine.lineTo(50 - glassHalfWidth(y) + 5, y);
        shine.moveTo(50 - glassHalfWidth(128) + 5, 128);
        for (double y = 128; y < 194; y += 2)
            shine.lineTo(50 - glassHalfWidth(y) + 5, y);
        p.setPen(QPen(QColor(255, 255, 255, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(shine);
    }
    // The frame: gold caps with carved signs, ebony posts with gold rings.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (const double x : {9.0, 85.0}) {
            QLinearGradient ebony(QPointF(x - 3, 0), QPointF(x + 3, 0));
            ebony.setColorAt(0, QColor(30, 16, 8));
            ebony.setColorAt(0.45, QColor(110, 64, 30));
            ebony.setColorAt(1, QColor(24, 12, 6));
            p.setPen(Qt::NoPen);
            p.setBrush(ebony);
            p.drawRoundedRect(QRectF(x - 3, 18, 6, 191), 2, 2);
        }
    }
    const Field metal = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(3, 4, 94, 16), 4, 4);
        p.drawRoundedRect(QRectF(3, 207, 94, 16), 4, 4);
        for (const double x : {9.0, 85.0})
            for (const double y : {40.0, 113.0, 186.0})
                p.drawRoundedRect(QRectF(x - 4.5, y - 3, 9, 6), 2, 2);
    });
    dropShadow(img, metal, QPointF(1, 1.5), 1.5f, 0.8f);
    gild(img, metal, QRectF(0, 4, 100, 16), 1.4f, 4150);
    const Glyphs& g = Glyphs::get();
    Field signs(size, 0.0f);
    const char* top[] = {"ankh", "eye", "ankh"};
    for (int i = 0; i < 3; ++i) {
        signs = maximum(signs, g.mask(QLatin1String(top[i]), size, QRectF(22 + i * 22, 6, 12, 12)));
        signs =
            maximum(signs, g.mask(QStringLiteral("water"), size, QRectF(22 + i * 22, 209, 12, 12)));
    }
    carve(img, signs, 0.7f, 0.55f);
    return img;
}

// ---- The maker's logo: a golden pyramid under a rising sun (strip of 100 x 110 frames). ----

constexpr int kLogoFrames = 36;
constexpr int kLogoSlowFrames = 24; // frames 0..23 are shown slowly, the rest quickly

QImage logoFrame(int frame) {
    const QSize size(100, 110);
    QImage img = canvas(size);
    // Sunrise over the slow frames, the glint and the fade back over the quick ones.
    float sunrise, glint = -1.0f;
    if (frame < kLogoSlowFrames) {
        sunrise = fl(frame) / fl(kLogoSlowFrames - 1);
    } else {
        const int q = frame - kLogoSlowFrames; // 0..11
        glint = fl(q) / 7.0f;                  // runs up the edge over eight frames
        sunrise = q < 8 ? 1.0f : 1.0f - fl(q - 7) / 5.0f;
    }
    const float ease = sunrise * sunrise * (3 - 2 * sunrise);

    // Night sky warming to dawn.
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 100; ++x) {
            const float t = fl(y) / 110.0f;
            const Rgb night = lerp(Rgb{4, 6, 22}, Rgb{24, 16, 40}, t);
            const Rgb dawn = lerp(Rgb{40, 20, 40}, Rgb{170, 80, 30}, t * t);
            setPixel(img, x, y, lerp(night, dawn, ease * 0.85f));
        }
    // Stars fade out as the sun comes up.
    {
        Dice dice(77);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            const QPointF s(dice.uniform(2, 98), dice.uniform(2, 70));
            const int twinkle = dice.range(0, 3);
            const float a = (1.0f - ease) * (0.55f + 0.45f * fl((frame + twinkle) % 4 == 0));
            p.setBrush(QColor(255, 246, 220, toByte(a * 230)));
            p.drawEllipse(s, 0.7, 0.7);
        }
    }
    // The sun climbs behind the apex.
    const QPointF sun(50, 104 - 70 * ease);
    addGlow(img, sun, 10 + 22 * ease, QColor(255, 170, 60), 0.35f + 0.55f * ease);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient disc(sun, 11);
        disc.setColorAt(0, QColor(255, 250, 210));
        disc.setColorAt(0.7, QColor(255, 204, 80));
        disc.setColorAt(1, QColor(240, 140, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(sun, 10.5, 10.5);
        // Rays as the sun clears the apex.
        if (ease > 0.5f) {
            const float r = (ease - 0.5f) * 2;
            p.setPen(
                QPen(QColor(255, 214, 120, toByte(r * 150)), 1.4, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6 + frame * 0.03;
                p.drawLine(sun + QPointF(std::cos(a) * 14, std::sin(a) * 14),
                           sun + QPointF(std::cos(a) * (16 + 10 * r), std::sin(a) * (16 + 10 * r)));
            }
        }
    }
    // The pyramid: the lit face in gold, the shaded face in deep gold, fine stone courses.
    const QPointF apex(50, 34), left(8, 92), right(92, 92), foot(58, 92);
    QPainterPath litFace, darkFace;
    litFace.moveTo(apex);
    litFace.lineTo(left);
    litFace.lineTo(foot);
    litFace.closeSubpath();
    darkFace.moveTo(apex);
    darkFace.lineTo(foot);
    darkFace.lineTo(right);
    darkFace.closeSubpath();
    const Field lit = pathMask(size, litFace);
    const Field dark = pathMask(size, darkFace);
    const Field both = maximum(lit, dark);
    dropShadow(img, both, QPointF(0, 0), 3.0f, 0.6f);
    gild(img, lit, QRectF(0, 34 - 30 * (1 - ease), 100, 90), 1.0f, 1);
    inlay(img, dark, mixColour(QColor(90, 50, 12), QColor(150, 90, 20), ease), 1.0f);
    const Field courses = renderMask(size, [&](QPainter& p) {
        p.setClipPath(litFace.united(darkFace));
        p.setPen(QPen(Qt::black, 0.7));
        for (double y = 44; y < 92; y += 7)
            p.drawLine(QPointF(0, y), QPointF(100, y));
        p.drawLine(apex, foot);
    });
    carve(img, courses, 0.5f, 0.78f);
    // A dark doorway under a gold lintel on the lit face.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 14, 4));
        p.drawRect(QRectF(33.5, 83, 5, 9));
        p.setBrush(QColor(255, 214, 110));
        p.drawRect(QRectF(32, 81.6, 8, 1.4));
    }
    // At night the gold is dim; the dawn brings it up.
    {
        Field dimming(size, 1.0f);
        const float k = 0.4f + 0.6f * ease;
        for (size_t i = 0; i < dimming.v.size(); ++i)
            dimming.v[i] = 1.0f - (1.0f - k) * both.v[i];
        multiplyBy(img, dimming);
    }
    // Light of the sun still behind the pyramid spills round its edges.
    if (sun.y() > 40)
        addGlow(img, QPointF(50, std::max(40.0, sun.y())), 16 + 12 * ease, QColor(255, 160, 60),
                0.15f + 0.45f * ease);
    // The desert and its golden horizon.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ground(QPointF(0, 92), QPointF(0, 110));
        ground.setColorAt(0, mixColour(QColor(60, 34, 14), QColor(170, 110, 50), ease));
        ground.setColorAt(1, QColor(20, 10, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        QPainterPath dunes;
        dunes.moveTo(0, 94);
        dunes.cubicTo(30, 90, 60, 97, 100, 92);
        dunes.lineTo(100, 110);
        dunes.lineTo(0, 110);
        dunes.closeSubpath();
        p.drawPath(dunes);
    }
    goldRule(img, QRectF(4, 102, 92, 2));
    // The glint runs from the right foot up to the apex and flashes there.
    if (glint >= 0.0f) {
        const float t = std::min(glint, 1.0f);
        const QPointF at = right + (apex - right) * t;
        addGlow(img, at, 3.5f + (glint >= 1.0f ? 5.0f : 0.0f), QColor(255, 250, 230), 0.95f);
        if (glint >= 0.85f) {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const double r = glint >= 1.0f ? 11 : 7;
            p.setPen(QPen(QColor(255, 255, 240, 220), 1.0));
            p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
            p.drawLine(at - QPointF(0, r), at + QPointF(0, r));
        }
    }
    return img;
}

} // namespace

void addShellPictures(std::vector<PictureSpec>& out) {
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
    out.push_back({QStringLiteral("zor405"),
                   QStringLiteral("bmp"),
                   {78, 28},
                   1,
                   0,
                   QStringLiteral("clock and room-number plate: gold-rimmed dark cartouche"),
                   clockPlate});
    out.push_back({QStringLiteral("butUp1"),
                   QStringLiteral("bmp"),
                   {86, 28},
                   1,
                   0,
                   QStringLiteral("button face pressed in: dark stone sunk in shadow, gold rim"),
                   [] { return buttonFace(true); }});
    out.push_back({QStringLiteral("butUp2"),
                   QStringLiteral("bmp"),
                   {86, 28},
                   1,
                   0,
                   QStringLiteral("button face under the mouse: raised dark stone glowing warm"),
                   [] { return buttonFace(false); }});
    out.push_back(
        {QStringLiteral("zor413c"),
         QStringLiteral("bmp"),
         {52, 65},
         1,
         0,
         QStringLiteral("panel button closed / computer piece: lapis plaque, gold scarab"),
         [] { return plaque(colour::lapis, QStringLiteral("scarab"), false, 4133); }});
    out.push_back(
        {QStringLiteral("zor413d"),
         QStringLiteral("bmp"),
         {52, 65},
         1,
         0,
         QStringLiteral("panel button open / pupil piece: glowing carnelian plaque, gold eye"),
         [] { return plaque(colour::carnelian, QStringLiteral("eye"), true, 4134); }});
    out.push_back({QStringLiteral("zor413a"),
                   QStringLiteral("bmp"),
                   {52, 65},
                   1,
                   16,
                   QStringLiteral("panel button closed, sixteen colours"),
                   [] {
                       return flatPlaque(QColor(0, 0, 170), QColor(85, 85, 255),
                                         QStringLiteral("scarab"));
                   }});
    out.push_back(
        {QStringLiteral("zor413b"),
         QStringLiteral("bmp"),
         {52, 65},
         1,
         16,
         QStringLiteral("panel button open, sixteen colours"),
         [] { return flatPlaque(QColor(170, 0, 0), QColor(255, 85, 85), QStringLiteral("eye")); }});
    for (int stage = 1; stage <= kHourglassStages; ++stage)
        out.push_back({QStringLiteral("zor415%1").arg(stage),
                       QStringLiteral("bmp"),
                       {100, 227},
                       kHourglassFrames,
                       0,
                       QStringLiteral("hourglass stage %1 of %2").arg(stage).arg(kHourglassStages),
                       [stage] {
                           return strip({100, 227}, kHourglassFrames,
                                        [stage](int f) { return hourglassFrame(stage, f); });
                       }});
    out.push_back({QStringLiteral("Vlogo"),
                   QStringLiteral("bmp"),
                   {100, 110},
                   kLogoFrames,
                   0,
                   QStringLiteral("maker's logo: sunrise over a golden pyramid, then a glint"),
                   [] {
                       return strip({100, 110}, kLogoFrames, logoFrame);
                   }});
}

} // namespace tool::pictures
