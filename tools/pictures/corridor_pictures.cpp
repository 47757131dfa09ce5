// The pictures of the corridors between the rooms: one riddle picture each, the chests, the dart
// board, the storeroom, the stars and their reveal, the black pictures of the transitions, and
// the mixed-operations room's dark tablet. Each picture shows exactly what its riddle needs.
#include "catalogue.h"
#include "glyphs.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tool::pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Backdrop of the outdoor scenes. Callers pass the picture's own number as the seed, a constant,
// so the scene does not depend on the run. Several lower the star count from 14, down to 6 behind
// the sphinx.
QImage duskScene(QSize size, int horizon, uint32_t seed, int stars = 14) {
    return duskDunes(size, horizon, seed, stars, true);
}

// ---- 601: the land by the river ----
QImage land() {
    // Painted from back to front: sky and dunes, sea, river, pyramids, palms, figures and last the
    // frame. Later calls paint over earlier ones, so moving a call changes what hides what.
    const QSize size(480, 300);
    QImage img = duskScene(size, 120, 601);
    // The sea far away at the top, where the Nile ends.
    {
        // An image can have only one active QPainter, and the helpers that follow are handed the
        // image itself. The block ends this painter before they run; the same pattern returns in
        // the pictures below.
        QPainter p(&img);
        // The gradient runs from y 112 to 124 while the strip covers 110 to 122. The first two
        // rows keep the plain start colour, and the strip ends just before the darkest tone is
        // reached.
        QLinearGradient g(0, 112, 0, 124);
        g.setColorAt(0, QColor(60, 110, 170));
        g.setColorAt(1, QColor(40, 80, 130));
        p.fillRect(QRect(0, 110, 480, 12), g);
    }
    addGlow(img, QPointF(250, 116), 60, QColor(255, 200, 140), 0.25f);
    QPainterPath nile;
    // The path starts at y 120, inside the sea strip, so water meets water. It ends at y 310,
    // below the picture's height of 300, which keeps its end out of sight.
    nile.moveTo(250, 120);
    nile.cubicTo(QPointF(200, 170), QPointF(300, 210), QPointF(230, 250));
    nile.cubicTo(QPointF(190, 275), QPointF(210, 300), QPointF(200, 310));
    river(img, nile, 12);
    pyramid(img, QPointF(350, 150), 46, 196, 6011);
    pyramid(img, QPointF(410, 164), 34, 198, 6012);
    pyramid(img, QPointF(300, 176), 22, 202, 6013, false);
    // The element type is deduced from the first entry, so that one has to spell out std::tuple
    // and the others can be bare braces. The x position doubles as the palm's seed, so moving a
    // palm sideways also changes its seed.
    for (const auto& [x, y, h] : {std::tuple{150.0, 215.0, 56.0},
                                  {176.0, 240.0, 64.0},
                                  {284.0, 262.0, 48.0},
                                  {120.0, 272.0, 70.0},
                                  {268.0, 208.0, 40.0}})
        palm(img, QPointF(x, y), h, static_cast<uint32_t>(x));
    {
        QPainter p(&img);
        camel(p, QPointF(390, 262), 54, QColor(96, 62, 36));
        walkingPerson(p, QPointF(350, 264), 44, QColor(70, 44, 26));
    }
    addGlow(img, QPointF(84, 110), 26, QColor(255, 200, 110), 0.9f);
    pictureFrame(img);
    return img;
}

// ---- 602: the mummy in its painted coffin ----
QImage mummy() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    // The lights on the wall sit at x 40 and 440, y 70, close to the torches drawn further down at
    // 36 and 444, y 72. Move both together, or the wall is lit from a place without a flame.
    const std::vector<Light> torches = {{QPointF(40, 70), 200.0f, colour::torch, 1.1f},
                                        {QPointF(440, 70), 200.0f, colour::torch, 1.1f}};
    torchWall(img, torches, 0.42f, 602, 36);
    frieze(img, QRect(0, 0, 480, 30), FriezeStyle::Painted, 6021);
    // The floor.
    {
        QPainter p(&img);
        QLinearGradient g(0, 220, 0, 300);
        g.setColorAt(0, QColor(110, 76, 46));
        g.setColorAt(1, QColor(52, 34, 20));
        p.fillRect(QRect(0, 220, 480, 80), g);
    }
    // The open coffin, lying, seen from the side and a little above.
    const QRectF box(70, 120, 340, 120);
    stoneSlab(img, roundRect(box, 30), papyrus(), 6022, 3.0f, 0.9f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Painted bands of the coffin.
        for (int i = 0; i < 6; ++i) {
            // Bands start at x 120, 168 and so on to 360. They are painted before the mummy, which
            // covers their middle and leaves them showing above and below it.
            const double x = 120 + i * 48;
            p.fillRect(QRectF(x, box.top() + 8, 10, box.height() - 16), QColor(28, 58, 138, 200));
        }
        // The mummy: wrapped from head to toe.
        QPainterPath body;
        body.addRoundedRect(QRectF(96, 146, 290, 66), 32, 32);
        p.fillPath(body, QColor(226, 214, 184));
        p.setPen(QPen(QColor(170, 150, 118), 2.2));
        // The wrapping lines start left of the body and run far past its right end, from x -8 to
        // beyond 500. The clip trims them to the rounded outline, so the loops need no exact
        // limits.
        p.setClipPath(body);
        for (int i = -8; i < 40; ++i) {
            const double x = 80 + i * 11;
            p.drawLine(QPointF(x, 146), QPointF(x + 26, 212));
        }
        // Slants the other way and takes every third position, 33 apart instead of 11, so the
        // wrappings cross without becoming a dense grid.
        for (int i = -8; i < 40; i += 3) {
            const double x = 84 + i * 11;
            p.drawLine(QPointF(x + 26, 146), QPointF(x, 212));
        }
        p.setClipping(false);
        // The face: calm, eyes closed in sleep.
        p.setBrush(QColor(236, 226, 200));
        p.setPen(QPen(QColor(150, 128, 96), 1.5));
        p.drawEllipse(QPointF(124, 179), 22, 24);
        p.setPen(QPen(QColor(70, 44, 26), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // 200 over 140 degrees passes through 270, the bottom: the two eyes and the mouth are all
        // lower arcs.
        p.drawArc(QRectF(108, 170, 12, 8), 200 * 16, 140 * 16);
        p.drawArc(QRectF(124, 170, 12, 8), 200 * 16, 140 * 16);
        p.drawArc(QRectF(116, 186, 14, 8), 200 * 16, 140 * 16);
    }
    goldLine(img, roundRect(box.adjusted(4, 4, -4, -4), 27), 2.6, 6023);
    for (const double x : {36.0, 444.0}) {
        addGlow(img, QPointF(x, 62), 44, colour::torch, 0.3f);
        drawTorch(img, QPointF(x, 72), 1.1f, static_cast<uint32_t>(x));
    }
    // Scarabs watching at the coffin's ends.
    goldenSign(img, QStringLiteral("scarab"), QRectF(30, 232, 40, 40), false, 6024);
    goldenSign(img, QStringLiteral("scarab"), QRectF(410, 232, 40, 40), true, 6025);
    pictureFrame(img);
    return img;
}

// A limestone label with a big letter and a line under it.
void letterSign(QImage& img, QRectF r, const QString& letter, const QString& line, uint32_t seed) {
    // Everything scales with the sign's height. At a height of 50 the letter has a 23 pixel font
    // in the upper part, and the line a 15 pixel font in a box starting 26 below the top. With an
    // empty line only the letter is drawn.
    tablet(img, r, seed);
    inkText(img, letter, QRectF(r.left(), r.top() + 3, r.width(), r.height() * 0.55),
            pictureFont(Face::Figure, r.height() * 0.46), QColor(20, 14, 8));
    if (!line.isEmpty())
        inkText(img, line,
                QRectF(r.left(), r.top() + r.height() * 0.52, r.width(), r.height() * 0.42),
                pictureFont(Face::Figure, r.height() * 0.3), QColor(120, 36, 16));
}

// ---- 603: three pyramids, one on a hill ----
QImage threePyramids() {
    const QSize size(400, 300);
    QImage img = canvas(size);
    sky(img, QRect(0, 0, 400, 300), QColor(70, 120, 190), QColor(246, 206, 150), 0, 603);
    addGlow(img, QPointF(60, 60), 30, QColor(255, 240, 190), 0.9f);
    dunes(img, 236, 6031);
    // The hill under C.
    {
        QPainterPath hill;
        hill.moveTo(200, 252);
        hill.cubicTo(QPointF(230, 200), QPointF(380, 196), QPointF(400, 230));
        hill.lineTo(400, 252);
        hill.closeSubpath();
        // The stone is painted into a rectangle of a full copy, and the hill's mask then decides
        // how much of the copy reaches the picture. The rectangle has to cover the whole hill:
        // outside it the copy still holds the background, and the blend would change nothing
        // there.
        QImage rock = img.copy();
        StoneTone t = shadowStone();
        t.dark = QColor(110, 74, 44);
        t.mid = QColor(150, 104, 62);
        t.light = QColor(184, 136, 84);
        paintStone(rock, QRect(200, 190, 200, 64), t, 6032);
        const Field m = pathMask(size, hill);
        // Cast before the rock is blended in, so the rock covers the shadow inside the outline and
        // only the part outside it remains.
        dropShadow(img, m, QPointF(0, 2), 3, 0.4f);
        // Masks and pixel access count device pixels, while the drawing coordinates are logical,
        // hence the converted loop limits. Mask values between 0 and 1 at the hill's rim mix both
        // images and give a soft edge.
        for (int y = 0; y < devicePixels(300); ++y)
            for (int x = 0; x < devicePixels(400); ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(rock, x, y), m.at(x, y)));
    }
    // The picture has to keep two facts apart: B is the tallest, yet C reaches highest. B spans y
    // 96 to 250, which is 154; C spans 76 to 214, only 138, but its tip is 20 higher because it
    // stands on the hill.
    pyramid(img, QPointF(185, 96), 80, 250, 6033);        // B: the tallest, 146 m
    pyramid(img, QPointF(315, 76), 74, 214, 6034);        // C: 144 m, but on the hill
    pyramid(img, QPointF(62, 176), 46, 252, 6035, false); // A: the small one, 65 m
    // The signs are drawn after the pyramids and overlap their feet. Each is 80 wide and centred
    // within two pixels of its pyramid: 64 for 62, 186 for 185 and 316 for 315.
    letterSign(img, QRectF(24, 246, 80, 50), QStringLiteral("A"), QStringLiteral("65 m"), 6036);
    letterSign(img, QRectF(146, 246, 80, 50), QStringLiteral("B"), QStringLiteral("146 m"), 6037);
    letterSign(img, QRectF(276, 246, 80, 50), QStringLiteral("C"), QStringLiteral("144 m"), 6038);
    pictureFrame(img, 0.2f);
    return img;
}

// ---- 605: a small pyramid of fifteen blocks ----
QImage stones() {
    const QSize size(480, 300);
    QImage img = duskScene(size, 110, 605, 8);
    const double bw = 62, bh = 36;
    const double baseY = 270;
    int n = 0;
    // Row 0 is the bottom one. It has 5 blocks, starts at x 85 and has its top at y 234; row 4 has
    // a single block at x 209, y 90. Centring every row on x 240 shifts each by half a block, 31,
    // against the row below, and 5+4+3+2+1 gives the fifteen.
    for (int row = 0; row < 5; ++row) {
        const int count = 5 - row;
        const double y = baseY - (row + 1) * bh;
        const double x0 = 240 - count * bw / 2;
        for (int i = 0; i < count; ++i) {
            StoneTone t = sandstone();
            t.scale = 24;
            // Each block is drawn 2 smaller on all sides than its place in the grid, which leaves
            // joints of 4 between neighbours so that the blocks can be counted. The running number
            // gives every block its own seed.
            stoneSlab(img, roundRect(QRectF(x0 + i * bw + 2, y + 2, bw - 4, bh - 4), 4), t,
                      6050 + static_cast<uint32_t>(++n), 2.5f, 0.8f);
        }
    }
    {
        QPainter p(&img);
        // A sledge and a rope: the builders have just brought the last block.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 84, 40), 3));
        p.drawLine(QPointF(40, 276), QPointF(92, 276));
        p.drawLine(QPointF(90, 262), QPointF(150, 232));
        walkingPerson(p, QPointF(420, 274), 60, QColor(70, 44, 26));
        walkingPerson(p, QPointF(448, 276), 56, QColor(84, 52, 30));
    }
    pictureFrame(img);
    return img;
}

// Number signs of the scribes: a stroke (1), an arch (10), a coil of rope (100).
void strokeSign(QPainter& p, QPointF c, double h) {
    // Here and in the two signs below, `c` is the middle and `h` the height, and line widths are
    // fractions of `h`, so the small signs of the key and the large ones of the number keep the
    // same proportions.
    p.setPen(QPen(QColor(30, 40, 90), h * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - h / 2), QPointF(c.x(), c.y() + h / 2));
}
void archSign(QPainter& p, QPointF c, double h) {
    p.setPen(QPen(QColor(30, 40, 90), h * 0.16, Qt::SolidLine, Qt::RoundCap));
    QPainterPath a;
    a.moveTo(c.x() - h * 0.3, c.y() + h / 2);
    a.lineTo(c.x() - h * 0.3, c.y() - h * 0.1);
    // The ellipse's centre lies 0.1 h above `c`, level with the end of the left leg, so the arc
    // begins exactly there and no joining line appears. The negative sweep leads over the top to
    // the right leg; a positive one would sag below.
    a.arcTo(QRectF(c.x() - h * 0.3, c.y() - h / 2, h * 0.6, h * 0.8), 180, -180);
    a.lineTo(c.x() + h * 0.3, c.y() + h / 2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
}
void coilSign(QPainter& p, QPointF c, double h) {
    p.setPen(QPen(QColor(30, 40, 90), h * 0.12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath s;
    for (int i = 0; i <= 120; ++i) {
        // The spiral makes 2.6 turns in 120 short lines, while its radius grows evenly from 0.06 h
        // to 0.42 h. The 1.05 in the y value makes it slightly taller than wide.
        const double t = i / 120.0 * 2.6 * 2 * kPi;
        const double r = h * 0.06 + h * 0.36 * i / 120.0;
        const QPointF q(c.x() + r * std::cos(t), c.y() + r * std::sin(t) * 1.05);
        // The first point must open the path, otherwise it would begin with a line from the origin
        // of the picture.
        if (i == 0)
            s.moveTo(q);
        else
            s.lineTo(q);
    }
    // The loose end of the rope. The spiral stops at 216 degrees, up on the left since y grows
    // downwards, so this line crosses the coil to its lower right and ends a little below the
    // sign's height.
    s.lineTo(c.x() + h * 0.2, c.y() + h * 0.55);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

// ---- 604: the scribe's tablet of years: 2 coils, 3 arches, 4 strokes = 234 ----
QImage years() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    torchWall(img,
              {{QPointF(20, 40), 260.0f, colour::torch, 1.0f},
               {QPointF(460, 40), 260.0f, colour::torch, 1.0f}},
              0.5f, 604, 34);
    tablet(img, QRectF(20, 16, 440, 96), 6041);
    tablet(img, QRectF(20, 124, 440, 158), 6042);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont f = pictureFont(Face::Figure, 30);
        p.setFont(f);
        p.setPen(QColor(20, 14, 8));
        strokeSign(p, QPointF(62, 64), 46);
        p.drawText(QRectF(80, 40, 70, 48), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("= 1"));
        archSign(p, QPointF(200, 64), 46);
        p.drawText(QRectF(226, 40, 80, 48), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("= 10"));
        coilSign(p, QPointF(340, 62), 46);
        p.drawText(QRectF(366, 40, 90, 48), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("= 100"));
        // The years carved on the big tablet, largest signs first, as the scribes wrote.
        const double y = 204;
        // One running x places all nine signs, with a small extra gap where the kind changes.
        // Coils stand at 62 and 128, arches at 200, 252 and 304, strokes at 360, 388, 416 and 444;
        // the tablet ends at 460. Another sign, or wider steps, would soon run off its edge.
        double x = 62;
        for (int i = 0; i < 2; ++i, x += 66)
            coilSign(p, QPointF(x, y), 78);
        x += 6;
        for (int i = 0; i < 3; ++i, x += 52)
            archSign(p, QPointF(x, y), 70);
        x += 4;
        for (int i = 0; i < 4; ++i, x += 28)
            strokeSign(p, QPointF(x, y), 70);
    }
    pictureFrame(img);
    return img;
}

// ---- 608: the pyramid of Cheops seen from above, a square of 230 m ----
QImage aroundPyramid() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    paintStone(img, logicalRect(img), papyrus(), 608);
    dunes(img, 0, 6081, 1.0f);
    const QPointF c(240, 140);
    const double s = 105;
    // The corners run clockwise from the top left: a (135, 35), b (345, 35), d (345, 245), e (135,
    // 245). Here `a` and `d` are opposite corners, and the rectangles below rely on that.
    const QPointF a(c.x() - s, c.y() - s), b(c.x() + s, c.y() - s), d(c.x() + s, c.y() + s),
        e(c.x() - s, c.y() + s);
    // Paints one side as a triangle between the centre and two corners. Stone and light are
    // applied to a copy, beyond the triangle too, and the mask lets only the triangle through. The
    // stone's rectangle, 120 to 360 by 20 to 260, has to enclose the whole square.
    auto face = [&](QPointF p1, QPointF p2, float light, uint32_t seed) {
        QPainterPath f;
        f.moveTo(c);
        f.lineTo(p1);
        f.lineTo(p2);
        f.closeSubpath();
        QImage st = img.copy();
        paintStone(st, QRect(120, 20, 240, 240), sandstone(), seed);
        Field k(size, light);
        multiplyBy(st, k);
        const Field m = pathMask(size, f);
        for (int y = 0; y < devicePixels(300); ++y)
            for (int x = 0; x < devicePixels(480); ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(st, x, y), m.at(x, y)));
    };
    {
        // The square's shadow goes on before the sides, which then cover it except for the strip
        // of 8 to the right and below.
        QPainterPath sq;
        sq.addRect(QRectF(a, d));
        dropShadow(img, pathMask(size, sq), QPointF(8, 8), 6, 0.5f);
    }
    // The factors multiply the stone's colour. Top 1.1 and left 0.95 are bright, right 0.7 and
    // bottom 0.55 dark: light from the upper left, matching the shadow at the lower right.
    // Changing one side alone would break the impression of height.
    face(a, b, 1.1f, 6082);
    face(b, d, 0.7f, 6083);
    face(d, e, 0.55f, 6084);
    face(e, a, 0.95f, 6085);
    gild(img,
         renderMask(
             size,
             [&](QPainter& p) { p.fillRect(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::black); }),
         QRectF(c.x() - 10, c.y() - 10, 20, 20), 1.5f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The path once around, a little outside the square.
        p.setPen(QPen(QColor(120, 60, 30), 3, Qt::DashLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Runs 14 outside the square, so its left edge is at x 121. The walking figure below uses
        // the same offset to stand on the path; change both together.
        p.drawRoundedRect(QRectF(a - QPointF(14, 14), d + QPointF(14, 14)), 8, 8);
        // The measure of one side.
        p.setPen(QPen(QColor(20, 14, 8), 2.5));
        // The measure lies at y 275 and spans exactly one side, x 135 to 345. The tablet painted
        // afterwards covers its middle from 190 to 290, so the line seems to break around the
        // number.
        const double y = c.y() + s + 30;
        p.drawLine(QPointF(a.x(), y), QPointF(b.x(), y));
        p.drawLine(QPointF(a.x(), y - 7), QPointF(a.x(), y + 7));
        p.drawLine(QPointF(b.x(), y - 7), QPointF(b.x(), y + 7));
        walkingPerson(p, QPointF(a.x() - 14, c.y() + 30), 30, QColor(70, 44, 26));
    }
    tablet(img, QRectF(190, 262, 100, 34), 6086);
    inkText(img, QStringLiteral("230 m"), QRectF(190, 262, 100, 34), pictureFont(Face::Figure, 24),
            QColor(20, 14, 8));
    pictureFrame(img);
    return img;
}

// ---- 606: the river ----
QImage riverPicture() {
    const QSize size(480, 300);
    QImage img = duskScene(size, 100, 606, 10);
    QPainterPath nile;
    // As in the first river, the path starts in the strip of water at the horizon and ends below
    // the picture's edge.
    nile.moveTo(300, 100);
    nile.cubicTo(QPointF(250, 140), QPointF(340, 170), QPointF(260, 210));
    nile.cubicTo(QPointF(180, 250), QPointF(230, 290), QPointF(240, 320));
    {
        QPainter p(&img);
        // Painted before the river, so that the river's start at (300, 100) lies over this strip.
        p.fillRect(QRect(200, 96, 200, 6), QColor(70, 110, 160));
    }
    river(img, nile, 34);
    // Distance is shown by size: the near boat at y 216 is given 60, the far one at y 150 only 30.
    // The near one sits close to the river path's joint at (260, 210), so changing the river means
    // checking the boats.
    boat(img, QPointF(262, 216), 60, 1);
    boat(img, QPointF(296, 150), 30, 2);
    // Palms shrink towards the horizon too, from 86 at y 250 to 40 at y 140. The seed is the sum
    // of both coordinates here.
    for (const auto& [x, y, h] : {std::tuple{150.0, 200.0, 70.0},
                                  {120.0, 250.0, 86.0},
                                  {380.0, 230.0, 80.0},
                                  {410.0, 180.0, 56.0},
                                  {360.0, 140.0, 40.0}})
        palm(img, QPointF(x, y), h, static_cast<uint32_t>(x + y));
    pyramid(img, QPointF(100, 128), 28, 156, 6061, false, 0.8f);
    pictureFrame(img);
    return img;
}

// ---- 615: the storeroom of numbered jars (the key jar's number 56 at 245,185) ----
QImage storeroom() {
    const QSize size(337, 300);
    QImage img = canvas(size);
    torchWall(img, {{QPointF(168, -20), 330.0f, colour::torch, 1.0f}}, 0.4f, 615, 30);
    {
        QPainter p(&img);
        // Shelves for the upper two rows. A jar reaches 32 below its middle, so rows at y 80 and
        // 185 end at 112 and 217, just above the shelves at 116 and 218. The third row ends at
        // 298, by the picture's lower edge.
        for (const int y : {116, 218})
            p.fillRect(QRect(6, y, 325, 9), QColor(86, 54, 28));
    }
    // The position is the middle of the number plate and the jar's outline is built around it.
    struct Jar {
        double x, y;
        int number;
    };
    // Rows of five, five and four, 66 apart, with the last row shifted by half a step. All numbers
    // differ, so 56 occurs once. Its place, 245,185, is repeated in the description where the
    // picture is registered, and the two must agree.
    const Jar jars[] = {{47, 80, 54},   {113, 80, 15},  {179, 80, 63},  {245, 80, 48},
                        {311, 80, 65},  {47, 185, 42},  {113, 185, 49}, {179, 185, 78},
                        {245, 185, 56}, {311, 185, 36}, {80, 266, 64},  {146, 266, 58},
                        {212, 266, 72}, {278, 266, 35}};
    uint32_t seed = 6150;
    for (const Jar& j : jars) {
        // Starts at the left of the neck and goes round clockwise. The left half mirrors the right
        // one's points about j.x, so a change of shape has to be made on both sides. The outline
        // swells to about 30 to either side, which leaves a narrow gap between neighbours 66
        // apart.
        QPainterPath body;
        body.moveTo(j.x - 9, j.y - 32);
        body.lineTo(j.x + 9, j.y - 32);
        body.cubicTo(QPointF(j.x + 10, j.y - 24), QPointF(j.x + 30, j.y - 22),
                     QPointF(j.x + 29, j.y + 2));
        body.cubicTo(QPointF(j.x + 28, j.y + 22), QPointF(j.x + 14, j.y + 31),
                     QPointF(j.x, j.y + 32));
        body.cubicTo(QPointF(j.x - 14, j.y + 31), QPointF(j.x - 28, j.y + 22),
                     QPointF(j.x - 29, j.y + 2));
        body.cubicTo(QPointF(j.x - 30, j.y - 22), QPointF(j.x - 10, j.y - 24),
                     QPointF(j.x - 9, j.y - 32));
        StoneTone clay{QColor(140, 62, 30), QColor(176, 86, 44), QColor(208, 120, 66), 30, 0.2f, 6};
        // Two seeds are used up per jar, one for the clay and one for the plate. Inserting a jar
        // in the middle of the table therefore changes the seeds of all the jars after it; adding
        // one at the end does not.
        stoneSlab(img, body, clay, ++seed, 4.0f, 0.8f);
        QPainterPath plate;
        plate.addEllipse(QPointF(j.x, j.y), 15, 15);
        stoneSlab(img, plate, limestoneTone(), ++seed, 1.5f, 0.5f);
        inkText(img, QString::number(j.number), QRectF(j.x - 15, j.y - 15, 30, 30),
                pictureFont(Face::Figure, 15), QColor(20, 14, 8));
    }
    addGlow(img, QPointF(168, 10), 60, colour::torch, 0.2f);
    pictureFrame(img, 0.25f);
    return img;
}

// ---- 607: the magic square, the top middle number missing (7) ----
QImage magicSquare() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(50, 60), 230.0f, colour::torch, 1.1f},
                                        {QPointF(430, 60), 230.0f, colour::torch, 1.1f}};
    torchWall(img, torches, 0.45f, 607);
    const QRectF t(120, 18, 240, 264);
    tablet(img, t, 6071);
    // Zero stands for the missing number and is drawn as a golden question mark. Rows, columns and
    // both diagonals add up to 15, as 9+5+1 shows, so the gap is 15 - 2 - 6 = 7. Replacing a
    // number means keeping all these sums.
    const int numbers[3][3] = {{2, 0, 6}, {9, 5, 1}, {4, 3, 8}};
    const double cell = 72;
    // Three cells of 72 make 216, which leaves 12 at the tablet's left and right and 24 above and
    // below. The lines and the number boxes both start from this corner.
    const QPointF o(t.left() + 12, t.top() + 24);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 84, 48), 2.5));
        // Four lines each way, since three cells need both outer borders.
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(QPointF(o.x(), o.y() + i * cell),
                       QPointF(o.x() + 3 * cell, o.y() + i * cell));
            p.drawLine(QPointF(o.x() + i * cell, o.y()),
                       QPointF(o.x() + i * cell, o.y() + 3 * cell));
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QRectF box(o.x() + c * cell, o.y() + r * cell, cell, cell);
            if (numbers[r][c] == 0)
                goldText(img, QStringLiteral("?"), box, pictureFont(Face::Figure, 52));
            else
                inkText(img, QString::number(numbers[r][c]), box, pictureFont(Face::Figure, 46),
                        QColor(20, 14, 8));
        }
    for (const double x : {50.0, 430.0}) {
        addGlow(img, QPointF(x, 52), 44, colour::torch, 0.3f);
        drawTorch(img, QPointF(x, 62), 1.2f, static_cast<uint32_t>(x));
    }
    goldenSign(img, QStringLiteral("sun"), QRectF(30, 200, 54, 54), false, 6072);
    goldenSign(img, QStringLiteral("ankh"), QRectF(396, 200, 54, 54), false, 6073);
    pictureFrame(img);
    return img;
}

// ---- 609 / 609a: three big and seven small stars over the pyramids (37) ----
struct SkyStar {
    double x, y;
    bool big;
};
// The order matters. The three big stars must come first, because the joining line and the rings
// take entries 0 to 2, and the pairs in starSky() name the others by index. The sum 3 · 10 + 7 · 1
// = 37 is written out as text, so another number of stars needs a new text too.
const SkyStar kStars[] = {{120, 70, true},   {240, 48, true},   {360, 80, true},  {60, 140, false},
                          {180, 120, false}, {300, 130, false}, {420, 40, false}, {80, 40, false},
                          {330, 30, false},  {420, 150, false}};

// Both versions share scene, seeds and star positions, so the answer can replace the riddle
// without anything jumping. `reveal` adds the joining lines, rings and sum; without it the key
// with the two values stands in the same strip at the bottom.
QImage starSky(bool reveal) {
    const QSize size(480, 300);
    QImage img = canvas(size);
    // A clear night without other stars, so every star there is counts.
    sky(img, QRect(0, 0, 480, 300), QColor(8, 10, 40), QColor(58, 44, 90), 0, 609);
    dunes(img, 230, 6091, 0.45f);
    pyramid(img, QPointF(160, 180), 60, 250, 6092, true, 0.5f);
    pyramid(img, QPointF(270, 170), 70, 252, 6093, true, 0.5f);
    pyramid(img, QPointF(370, 200), 40, 254, 6094, false, 0.5f);
    if (reveal) {
        // All lines go into one mask that is filled once at 0.7, so places where lines meet do not
        // become stronger. This happens before the stars are drawn, and they cover the line ends.
        const Field lines = renderMask(size, [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1.6));
            for (int i = 0; i + 1 < 3; ++i)
                p.drawLine(QPointF(kStars[i].x, kStars[i].y),
                           QPointF(kStars[i + 1].x, kStars[i + 1].y));
            // Ties every small star, 3 to 9, to the chain of big ones, some through another small
            // star: 3 to 4 to 0. With the two lines above that makes nine lines for ten stars, one
            // connected figure without a closed loop.
            for (const auto& [a, b] :
                 {std::pair{3, 4}, {4, 0}, {0, 7}, {1, 8}, {8, 6}, {2, 5}, {2, 9}})
                p.drawLine(QPointF(kStars[a].x, kStars[a].y), QPointF(kStars[b].x, kStars[b].y));
        });
        fillMask(img, lines, QColor(233, 165, 22), 0.7f);
    }
    for (const SkyStar& s : kStars)
        goldStar(img, QPointF(s.x, s.y), s.big ? 17 : 7, 5, s.big ? 0.6f : 0.35f);
    if (reveal) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath ring;
            // Radius 25 clears the big stars, which are drawn with size 17.
            ring.addEllipse(QPointF(kStars[i].x, kStars[i].y), 25, 25);
            goldLine(img, ring, 1.6, 6095);
        }
        goldText(img, QStringLiteral("3 · 10 + 7 · 1 = 37"), QRectF(0, 250, 480, 46),
                 pictureFont(Face::Figure, 34));
    } else {
        // The key: what a big and a small star are worth.
        darkPlate(img, QRectF(12, 252, 200, 42), 6096);
        goldStar(img, QPointF(36, 273), 13, 5, 0.2f);
        goldText(img, QStringLiteral("= 10"), QRectF(52, 252, 60, 42),
                 pictureFont(Face::Figure, 22));
        goldStar(img, QPointF(132, 273), 7, 5, 0.2f);
        goldText(img, QStringLiteral("= 1"), QRectF(144, 252, 56, 42),
                 pictureFont(Face::Figure, 22));
    }
    pictureFrame(img, 0.15f);
    return img;
}

// ---- 610: the sphinx and its riddle ----
QImage sphinx() {
    const QSize size(480, 300);
    QImage img = duskScene(size, 150, 610, 6);
    // The sphinx lying, facing left: a lion's body with its paws stretched out, a pharaoh's
    // head in a striped headcloth.
    {
        // The outline begins at the paws on the left, goes along the back to the haunch and closes
        // along the ground. The headcloth is a separate slab painted over it, and both paths share
        // the point (176, 236), so no gap opens at the chest.
        QPainterPath body;
        body.moveTo(92, 256);
        body.cubicTo(QPointF(84, 256), QPointF(84, 238), QPointF(96, 238)); // the paws' tips
        body.lineTo(176, 236);
        body.cubicTo(QPointF(186, 222), QPointF(196, 200), QPointF(236, 196)); // chest
        body.cubicTo(QPointF(300, 190), QPointF(380, 196), QPointF(412, 206)); // back
        body.cubicTo(QPointF(440, 214), QPointF(446, 244), QPointF(436, 258)); // haunch
        body.closeSubpath();
        QPainterPath cloth;
        cloth.moveTo(176, 236);
        cloth.lineTo(166, 168);
        cloth.cubicTo(QPointF(168, 120), QPointF(232, 112), QPointF(246, 150));
        cloth.lineTo(262, 222);
        cloth.cubicTo(QPointF(240, 232), QPointF(200, 236), QPointF(176, 236));
        cloth.closeSubpath();
        StoneTone t = sandstone();
        t.scale = 40;
        stoneSlab(img, body, t, 6101, 4.0f, 0.7f);
        stoneSlab(img, cloth, t, 6102, 4.0f, 0.5f);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Stripes of the headcloth, in faded lapis.
        p.setClipPath(cloth);
        // Fourteen stripes, 4 high and 8 apart, from y 128 to 236. They are plain rectangles wider
        // than the head; the clip gives them the cloth's shape, and their partial opacity lets the
        // stone show through.
        for (int i = 0; i < 14; ++i)
            p.fillRect(QRectF(150, 128 + i * 8, 130, 4), QColor(28, 58, 138, 150));
        // Has to be lifted before the face is painted: the nose reaches x 158, left of the cloth's
        // edge at 166, and would be cut off.
        p.setClipping(false);
        // The face in profile, looking left.
        QPainterPath face;
        face.moveTo(184, 140);
        face.cubicTo(QPointF(172, 142), QPointF(166, 152), QPointF(164, 160)); // brow
        face.lineTo(158, 172);                                                 // nose
        face.lineTo(164, 175);
        face.lineTo(162, 184); // lips
        face.lineTo(166, 188);
        face.cubicTo(QPointF(166, 196), QPointF(174, 204), QPointF(188, 204)); // chin
        face.lineTo(202, 150);
        face.closeSubpath();
        p.fillPath(face, QColor(222, 178, 114));
        p.setPen(QPen(QColor(60, 36, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(170, 158), QPointF(178, 157)); // the eye
        p.drawLine(QPointF(174, 160), QPointF(182, 163));
        // The beard and the lines of the paws and the haunch.
        QPainterPath beard;
        // Begins at y 204, where the chin of the profile ends. If the face moves, the beard has to
        // follow.
        beard.addRoundedRect(QRectF(180, 204, 9, 22), 3, 3);
        p.fillPath(beard, QColor(150, 104, 60));
        p.setPen(QPen(QColor(120, 80, 44), 1.6));
        p.drawLine(QPointF(100, 247), QPointF(170, 246));
        p.drawArc(QRectF(330, 206, 90, 70), 20 * 16, 120 * 16);
        // The tail curls on the sand.
        p.setPen(QPen(QColor(176, 126, 70), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath tail;
        tail.moveTo(436, 252);
        // Starts beside the rear end of the body outline at (436, 258), so the tail seems to grow
        // out of the haunch.
        tail.cubicTo(QPointF(460, 256), QPointF(462, 236), QPointF(450, 232));
        p.drawPath(tail);
    }
    // The relief of the riddle: morning, noon, evening.
    const QRectF band(250, 20, 218, 118);
    tablet(img, band, 6103);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor paint(150, 52, 28);
        // A margin of 8 on both sides leaves three panels of about 67.3, starting at x 258, 325.3
        // and 392.7. The divider is skipped for the first panel, so lines stand only between
        // panels.
        const double w = (band.width() - 16) / 3;
        for (int i = 0; i < 3; ++i) {
            const double x = band.left() + 8 + i * w;
            if (i > 0) {
                p.setPen(QPen(QColor(150, 110, 70), 1.5));
                p.drawLine(QPointF(x, band.top() + 12), QPointF(x, band.bottom() - 12));
            }
            // The sun: rising, high, setting.
            const double sy = i == 1 ? band.top() + 22 : band.top() + 42;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(233, 165, 22));
            // The sun's place tells the time of day: 14 from the left edge, in the middle, 14 from
            // the right edge, that is about x 272, 359 and 446. At noon it is 20 higher than in
            // the other two.
            p.drawEllipse(QPointF(x + (i == 0 ? 14 : i == 1 ? w / 2 : w - 14), sy), 7, 7);
            const QPointF ground(x + w / 2, band.bottom() - 14);
            p.setPen(QPen(QColor(150, 110, 70), 1.2));
            p.drawLine(QPointF(x + 6, ground.y()), QPointF(x + w - 6, ground.y()));
            // The figures follow the suns: the crawling child on four legs, the adult on two, the
            // old one with a stick on three. The small x offsets shift child and old person within
            // their panels without moving the ground line.
            if (i == 0)
                crawlingBaby(p, ground + QPointF(4, 0), 34, paint);
            else if (i == 1)
                walkingPerson(p, ground, 56, paint);
            else
                oldPersonWithStick(p, ground + QPointF(-8, 0), 54, paint);
        }
    }
    pictureFrame(img);
    return img;
}

// ---- 611: a harp of eight strings and a lute of three ----
QImage musicians() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    torchWall(img, {{QPointF(240, 0), 330.0f, colour::torch, 1.0f}}, 0.5f, 611);
    tablet(img, QRectF(16, 14, 448, 272), 6111);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The harp: a bow-shaped frame and eight strings.
    QPainterPath frame;
    frame.moveTo(70, 260);
    frame.cubicTo(QPointF(40, 180), QPointF(80, 60), QPointF(150, 36));
    p.setPen(QPen(QColor(120, 70, 30), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(frame);
    p.setPen(QPen(QColor(120, 70, 30), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 260), QPointF(230, 250));
    p.setPen(QPen(QColor(233, 165, 22), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(150, 36));
    p.setPen(QPen(QColor(30, 24, 16), 2));
    // The number of strings is what the riddle asks about, so it must stay eight. `t` runs from
    // 1/9 to 8/9, which keeps the strings off both ends. The tops lie between a third and eleven
    // twelfths of the way along the bow; the lower ends rise from about 255 to 247, much as the
    // bottom bar climbs from 260 to 250.
    for (int i = 0; i < 8; ++i) {
        const double t = (i + 1) / 9.0;
        const QPointF top = frame.pointAtPercent(0.25 + 0.75 * t);
        p.drawLine(top, QPointF(top.x() + 6 + 100 * t * 0.4, 256 - 10 * t));
    }
    // The lute: a round body, a long neck and three strings.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 92, 40));
    p.drawEllipse(QPointF(340, 200), 62, 52);
    p.setBrush(QColor(60, 36, 20));
    p.drawEllipse(QPointF(332, 196), 14, 12);
    p.setPen(QPen(QColor(120, 70, 30), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(380, 166), QPointF(440, 44));
    p.setPen(QPen(QColor(30, 24, 16), 2));
    // Three strings for i = -1, 0 and 1. They start 9 apart in height over the body and draw
    // together to 3 at the head, which gives the fan. The golden pegs below repeat the end point's
    // formula and have to change with it.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(300 + i * 2, 232 + i * 9), QPointF(438 + i * 5, 48 + i * 3));
    p.setPen(QPen(QColor(233, 165, 22), 3));
    for (int i = -1; i <= 1; ++i)
        p.drawPoint(QPointF(438 + i * 5, 48 + i * 3));
    // Ended by hand, because one painter served both instruments and the signs below need the
    // image without an active painter.
    p.end();
    goldenSign(img, QStringLiteral("bird"), QRectF(200, 40, 50, 50), false, 6112);
    goldenSign(img, QStringLiteral("lotus"), QRectF(252, 40, 50, 50), false, 6113);
    pictureFrame(img);
    return img;
}

// ---- 612: the obelisk, three statues tall ----
QImage obelisk() {
    const QSize size(480, 300);
    QImage img = duskScene(size, 200, 612, 10);
    // The picture's heights hang on these two values. Three statues of 72 above the ground at 276
    // put the obelisk's point at y 60, so the ratio of three holds even if the statue's height is
    // changed. With 7 m for the statue, the obelisk is 3 · 7 = 21 m.
    const double ground = 276;
    const double statueH = 72;
    // The obelisk.
    QPainterPath ob;
    // Narrows from 44 at the foot to 32 just below the tip, then closes to a point over the last
    // 16.
    ob.moveTo(200, ground);
    ob.lineTo(206, ground - 3 * statueH + 16);
    ob.lineTo(222, ground - 3 * statueH);
    ob.lineTo(238, ground - 3 * statueH + 16);
    ob.lineTo(244, ground);
    ob.closeSubpath();
    stoneSlab(img, ob, sandstone(), 6121, 3.0f, 0.6f);
    QPainterPath tip;
    // Repeats the outline's three top points as a path of its own, because the mask for the gold
    // has to cover the tip alone.
    tip.moveTo(206, ground - 3 * statueH + 16);
    tip.lineTo(222, ground - 3 * statueH);
    tip.lineTo(238, ground - 3 * statueH + 16);
    tip.closeSubpath();
    gild(img, pathMask(size, tip), tip.boundingRect(), 1.0f);
    // One sign near the middle of each statue height, from the bottom up: ankh, eye, djed, with
    // their tops at y 230, 158 and 86.
    for (int i = 0; i < 3; ++i)
        goldenSign(img,
                   i == 0   ? QStringLiteral("ankh")
                   : i == 1 ? QStringLiteral("eye")
                            : QStringLiteral("djed"),
                   QRectF(210, ground - statueH * (i + 0.5) - 10, 24, 24), false, 6122 + i);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Three statue heights marked beside the obelisk.
        p.setPen(QPen(QColor(255, 240, 210), 2, Qt::DashLine));
        // Four marks bound three heights, at y 276, 204, 132 and 60. The upright line at x 183
        // runs through their middle.
        for (int i = 0; i <= 3; ++i)
            p.drawLine(QPointF(170, ground - i * statueH), QPointF(196, ground - i * statueH));
        p.setPen(QPen(QColor(255, 240, 210), 2));
        p.drawLine(QPointF(183, ground), QPointF(183, ground - 3 * statueH));
        // The statue: a standing pharaoh, as tall as one mark.
        walkingPerson(p, QPointF(320, ground), statueH, QColor(176, 126, 70));
        p.setPen(QPen(QColor(255, 240, 210), 2));
        // The statue's own measure uses the same unit as the marks, so its top at y 204 is level
        // with the second mark and the eye can carry the height across to the obelisk.
        p.drawLine(QPointF(350, ground), QPointF(350, ground - statueH));
        p.drawLine(QPointF(344, ground - statueH), QPointF(356, ground - statueH));
    }
    goldenSign(img, QStringLiteral("cobra"), QRectF(308, ground - statueH - 18, 22, 22), false,
               6126);
    darkPlate(img, QRectF(362, ground - statueH + 10, 76, 40), 6127);
    goldText(img, QStringLiteral("7 m"), QRectF(362, ground - statueH + 10, 76, 40),
             pictureFont(Face::Figure, 24));
    // Stands left of the marks beside the obelisk's upper end: the height that is asked for,
    // against the given 7 m at the statue.
    darkPlate(img, QRectF(100, 50, 60, 50), 6128);
    goldText(img, QStringLiteral("?"), QRectF(100, 50, 60, 50), pictureFont(Face::Figure, 34));
    pictureFrame(img);
    return img;
}

// ---- 613: chests A (standing, left), B (lying, middle), C (standing, right) ----
// Click areas in the picture: A 15..100 x 20..270, B 125..325 x 80..180, C 365..435 x 20..270.
void standingCase(QImage& img, QRectF r, const QString& letter, uint32_t seed) {
    // The outline is symmetrical about the middle: a domed top, the widest part at the shoulders,
    // then straight sides narrowing to 8 inside the box at the foot. It uses `seed` and the two
    // numbers after it, so callers must leave room: A takes 6131 to 6133, C takes 6135 to 6137,
    // and the golden chest goes on from 6138.
    QPainterPath c;
    c.moveTo(r.center().x(), r.top());
    c.cubicTo(QPointF(r.right() + 4, r.top()), QPointF(r.right(), r.top() + r.height() * 0.3),
              QPointF(r.right() - 4, r.top() + r.height() * 0.45));
    c.lineTo(r.right() - 8, r.bottom());
    c.lineTo(r.left() + 8, r.bottom());
    c.lineTo(r.left() + 4, r.top() + r.height() * 0.45);
    c.cubicTo(QPointF(r.left(), r.top() + r.height() * 0.3), QPointF(r.left() - 4, r.top()),
              QPointF(r.center().x(), r.top()));
    StoneTone wood{QColor(94, 56, 26), QColor(130, 80, 38), QColor(164, 108, 54), 30, 0.5f, 6};
    stoneSlab(img, c, wood, seed, 3.5f, 0.8f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(c);
    // These offsets are fixed and do not scale with the box. The last band ends 233 below the top,
    // so a case much lower than the 246 passed here would lose bands at the clip.
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(r.left(), r.top() + 96 + i * 22, r.width(), 5), QColor(28, 58, 138, 190));
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 180, 110));
    // The face, 38 below the top, with the two closed eyes drawn 4 higher. The plate with the
    // letter follows at 70 and ends at 114, over the first band.
    p.drawEllipse(QPointF(r.center().x(), r.top() + 38), r.width() * 0.26, r.width() * 0.3);
    p.setPen(QPen(QColor(40, 24, 12), 2));
    p.drawLine(QPointF(r.center().x() - 9, r.top() + 34),
               QPointF(r.center().x() - 3, r.top() + 34));
    p.drawLine(QPointF(r.center().x() + 3, r.top() + 34),
               QPointF(r.center().x() + 9, r.top() + 34));
    p.end();
    goldLine(img, c, 2.4, seed + 1);
    darkPlate(img, QRectF(r.center().x() - 24, r.top() + 70, 48, 44), seed + 2);
    goldText(img, letter, QRectF(r.center().x() - 24, r.top() + 70, 48, 44),
             pictureFont(Face::Figure, 32));
}

QImage chests() {
    const QSize size(480, 300);
    QImage img = canvas(size);
    torchWall(img, {{QPointF(240, 10), 300.0f, colour::torch, 1.1f}}, 0.4f, 613, 36);
    {
        QPainter p(&img);
        QLinearGradient g(0, 250, 0, 300);
        g.setColorAt(0, QColor(96, 64, 38));
        g.setColorAt(1, QColor(40, 26, 16));
        p.fillRect(QRect(0, 262, 480, 38), g);
    }
    // The boxes stay a few pixels inside the click areas given above: A covers 20 to 96 of 15 to
    // 100, C covers 368 to 432 of 365 to 435. When a case is moved or widened, the click area has
    // to be kept in step.
    standingCase(img, QRectF(20, 22, 76, 246), QStringLiteral("A"), 6131);
    standingCase(img, QRectF(368, 22, 64, 246), QStringLiteral("C"), 6135);
    // B: a golden chest on a stand.
    const QRectF chest(130, 96, 190, 80);
    {
        QPainter p(&img);
        // The legs run from the chest's bottom at y 176 down to the floor's upper edge at 262.
        p.fillRect(QRectF(150, 176, 12, 86), QColor(70, 44, 22));
        p.fillRect(QRectF(288, 176, 12, 86), QColor(70, 44, 22));
    }
    StoneTone wood{QColor(94, 56, 26), QColor(130, 80, 38), QColor(164, 108, 54), 30, 0.5f, 6};
    stoneSlab(img, roundRect(chest, 6), wood, 6138, 3.0f, 0.8f);
    QPainterPath lid;
    lid.moveTo(chest.left(), chest.top() + 18);
    // A curve with its control points 34 above the ends rises three quarters of that, about 25.5,
    // so the lid swells over the chest's upper edge without touching the control points' height.
    lid.cubicTo(QPointF(chest.left(), chest.top() - 16), QPointF(chest.right(), chest.top() - 16),
                QPointF(chest.right(), chest.top() + 18));
    lid.closeSubpath();
    gild(img, pathMask(size, lid), lid.boundingRect(), 2.0f, 6139);
    goldLine(img, roundRect(chest.adjusted(3, 3, -3, -3), 5), 2.4, 6140);
    darkPlate(img, QRectF(201, 122, 48, 44), 6141);
    goldText(img, QStringLiteral("B"), QRectF(201, 122, 48, 44), pictureFont(Face::Figure, 32));
    goldenSign(img, QStringLiteral("scarab"), QRectF(140, 128, 34, 34), false, 6142);
    goldenSign(img, QStringLiteral("scarab"), QRectF(276, 128, 34, 34), true, 6143);
    addGlow(img, QPointF(240, 30), 80, colour::torch, 0.15f);
    pictureFrame(img, 0.25f);
    return img;
}

// ---- The dart board: rings of 16, 32, 51, 68, 85 and 102 pixels around 310,230 ----
QImage dartBoard() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    torchWall(img,
              {{QPointF(60, 60), 260.0f, colour::torch, 1.0f},
               {QPointF(580, 60), 260.0f, colour::torch, 1.0f}},
              0.28f, 614, 44);
    darkenBottom(img, 380, 0.7f);
    {
        // Darkens the top 50 rows towards the edge: the factor is 0.35 at the very top, 0.675 at
        // row 25 and nearly 1 at row 50, so the shade ends without a visible step. The loop counts
        // device pixels, and logicalAt() turns them back into picture coordinates.
        for (int y = 0; y < devicePixels(50); ++y)
            for (int x = 0; x < devicePixels(640); ++x) {
                Rgb c = pixel(img, x, y);
                const float k = 0.35f + 0.65f * logicalAt(y) / 50.0f;
                setPixel(img, x, y, {c.r * k, c.g * k, c.b * k});
            }
    }
    const QPointF c(310, 230);
    // The backing disc of dark wood, out to where a throw still hits the wall.
    QPainterPath back;
    // Wider than the outermost ring by 14, so a rim of wood stays visible all round.
    back.addEllipse(c, 116, 116);
    StoneTone wood{QColor(60, 36, 18), QColor(86, 54, 28), QColor(110, 72, 38), 40, 0.6f, 6};
    stoneSlab(img, back, wood, 6140, 4.0f, 0.9f);
    goldLine(img, back, 3.0, 6141);
    // From the largest to the smallest, because every ring is painted as a full disc and the next
    // one covers its middle; in the opposite order the largest would hide them all. Colours and
    // points go by the same index, so the tables must be changed together.
    const double radii[] = {102, 85, 68, 51, 32, 16};
    const QColor colours[] = {QColor(236, 222, 190), QColor(38, 160, 156),  QColor(186, 52, 28),
                              QColor(28, 58, 138),   QColor(236, 222, 190), QColor(233, 165, 22)};
    for (int i = 0; i < 6; ++i) {
        QPainterPath ring;
        ring.addEllipse(c, radii[i], radii[i]);
        const Field m = pathMask(size, ring);
        if (i == 5)
            gild(img, m, ring.boundingRect(), 1.5f);
        else
            inlay(img, m, colours[i], 1.5f);
    }
    for (const double r : radii) {
        QPainterPath ring;
        ring.addEllipse(c, r, r);
        goldLine(img, ring, 1.4, static_cast<uint32_t>(r));
    }
    // The points of each ring, written in it on both sides of the centre.
    const int points[] = {1, 3, 7, 11, 13};
    const QColor ink[] = {QColor(20, 14, 8), QColor(255, 255, 255), QColor(255, 255, 255),
                          QColor(255, 255, 255), QColor(20, 14, 8)};
    for (int i = 0; i < 5; ++i) {
        // The middle of the ring's width: 93.5 for the outermost, 24 for the innermost. Five rings
        // use six radii, so i + 1 stays within the table.
        const double mid = (radii[i] + radii[i + 1]) / 2;
        // Each turn writes one number beside the centre and one above or below it, so a ring
        // carries its value four times. For 1 the boxes are centred on x 216.5 and 403.5, and on y
        // 136.5 and 323.5.
        for (const double dir : {-1.0, 1.0}) {
            const QRectF box(c.x() + dir * mid - 13, c.y() - 11, 26, 22);
            inkText(img, QString::number(points[i]), box,
                    pictureFont(Face::Figure, i < 2 ? 14 : 16), ink[i]);
            const QRectF vbox(c.x() - 13, c.y() + dir * mid - 11, 26, 22);
            inkText(img, QString::number(points[i]), vbox,
                    pictureFont(Face::Figure, i < 2 ? 14 : 16), ink[i]);
        }
    }
    inkText(img, QStringLiteral("17"), QRectF(c.x() - 14, c.y() - 11, 28, 22),
            pictureFont(Face::Figure, 15), QColor(60, 30, 10));
    // The same x values as the wall's two lights at the top of the function.
    for (const double x : {60.0, 580.0}) {
        addGlow(img, QPointF(x, 52), 44, colour::torch, 0.3f);
        drawTorch(img, QPointF(x, 62), 1.3f, static_cast<uint32_t>(x));
    }
    goldenSign(img, QStringLiteral("eye"), QRectF(470, 200, 60, 60), true, 6145);
    goldenSign(img, QStringLiteral("eye"), QRectF(90, 200, 60, 60), false, 6146);
    // Returned without pictureFrame(), unlike the other scenes.
    return img;
}

QImage black(QSize size) {
    return canvas(size, Qt::black);
}

} // namespace

void addCorridorPictures(std::vector<PictureSpec>& out) {
    // The braces fill PictureSpec in the order of its members; the fixed 1 and 0 stand for a
    // single frame and true colour. The painter is stored and not run, so registering costs no
    // drawing. The size repeats the one inside the painter, as 337 by 300 for the storeroom, and
    // nothing here compares the two.
    const auto add = [&](const char* name, const char* format, QSize size, const char* shows,
                         std::function<QImage()> paint) {
        out.push_back({QString::fromLatin1(name), QString::fromLatin1(format), size, 1, 0,
                       QString::fromLatin1(shows), std::move(paint)});
    };
    add("zor601", "jpg", {480, 300},
        "corridor RTland: the Nile through the desert to the sea, pyramids, palms", land);
    add("zor602", "jpg", {480, 300},
        "corridor RTmum: a mummy asleep in its painted coffin, torches", mummy);
    add("zor603", "jpg", {400, 300},
        "corridor RTpyrams: pyramids A 65 m, B 146 m, C 144 m on a hill", threePyramids);
    add("zor604", "jpg", {480, 300}, "corridor RTyear: number signs 1, 10, 100 and the years 234",
        years);
    add("zor605", "jpg", {480, 300}, "corridor RTstone: a small pyramid of 5+4+3+2+1 blocks",
        stones);
    add("zor606", "jpg", {480, 300}, "corridor RTriver: the Nile with sailing boats and palms",
        riverPicture);
    add("zor607", "jpg", {480, 300}, "corridor RTsquare: magic square 2 ? 6 / 9 5 1 / 4 3 8",
        magicSquare);
    add("zor608", "jpg", {480, 300},
        "corridor RTcp: the pyramid from above, a square of side 230 m", aroundPyramid);
    // starSky() takes an argument and `paint` takes none, so a lambda fixes it. The two entries
    // differ in nothing but that flag.
    add("zor609", "jpg", {480, 300}, "corridor RTstars: 3 big and 7 small stars, the key 10 and 1",
        [] { return starSky(false); });
    add("zor609a", "jpg", {480, 300},
        "corridor RTstars answered: the stars joined, 3 x 10 + 7 x 1 = 37",
        [] { return starSky(true); });
    add("zor610", "jpg", {480, 300},
        "corridor RTstatue: the sphinx and a relief of four, two, three legs", sphinx);
    add("zor611", "jpg", {480, 300}, "corridor RTelise: a harp of 8 strings and a lute of 3",
        musicians);
    add("zor612", "jpg", {480, 300},
        "corridor RTtower: an obelisk three statues tall, the statue 7 m", obelisk);
    add("zor613", "jpg", {480, 300}, "corridor RTchest: standing cases A and C, golden chest B",
        chests);
    add("zor614", "jpg", {640, 480},
        "corridor RTpil45: the dart board, rings 17 13 11 7 3 1 round 310,230", dartBoard);
    add("zor615", "jpg", {337, 300}, "corridor RTrom: a storeroom of numbered jars, 56 at 245,185",
        storeroom);
    // This name and the next differ only in the case of their first letter. findPicture() compares
    // QString values, which heeds case, so they are two separate entries even though both give the
    // same black image.
    add("BBlack", "jpg", {640, 480}, "black: the slide show starts", [] {
        return black({640, 480});
    });
    add("bBlack", "jpg", {640, 480}, "black: before the stars are joined", [] {
        return black({640, 480});
    });
}

} // namespace tool::pictures
