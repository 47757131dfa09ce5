// The pictures that tell: the slide show of the pyramid builders' numbers (after the corridor
// around the pyramid), the intro story's scenes and its two instruction pages per language.
#include "catalogue.h"
#include "common/language_codes.h"
#include "glyphs.h"
#include "scenery.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>

namespace tool::pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The static inside the function is built on the first call, and the returned reference lets
// setPictureTextFolder write to it while pictureTextLines reads it. It stays an empty string until
// it is set, and pictureTextLines treats that as an error.
QString& textFolder() {
    static QString folder;
    return folder;
}

// Dark brown for painted words: the figures under the scribes' signs, the sums and number stones,
// and the lines of the instruction pages.
const QColor kInk(20, 14, 8);

// Starts a night scene: a sky without stars over the whole canvas, then a starry one down to just
// below the horizon, then the dunes. Callers add pyramids and figures on top. The dunes take seed
// + 1, so a change of seed alters sky and sand together.
QImage nightDesert(QSize size, int horizon, uint32_t seed, int stars,
                   const QColor& glowAt = QColor(236, 150, 78)) {
    QImage img = canvas(size);
    sky(img, QRect(0, 0, size.width(), size.height()), QColor(12, 14, 52), glowAt, 0, seed);
    // The stars are asked for in this second pass, whose rectangle ends 4 units below the horizon.
    // None are scattered over the lower part, and the small overlap leaves no gap where the dunes
    // begin.
    sky(img, QRect(0, 0, size.width(), horizon + 4), QColor(12, 14, 52), glowAt, stars, seed);
    dunes(img, horizon, seed + 1, 0.75f);
    return img;
}

// ---- Slides of the pyramid builders, 640 x 460 ----

QImage slideSigns() {
    // Coordinates here are logical units on a 640 x 460 picture. The pixel buffer can be finer,
    // which is why masks are made from logicalSize(img) and not from the image's own width and
    // height.
    QImage img = canvas({640, 460});
    paintStone(img, logicalRect(img), shadowStone(), 2101);
    const QRectF sheet(50, 40, 540, 380);
    stoneSlab(img, roundRect(sheet, 10), papyrus(), 2102, 3.0f, 0.9f);
    frieze(img, QRect(60, 50, 520, 34), FriezeStyle::Painted, 2103);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(30, 40, 90);
    const QFont f = pictureFont(Face::Figure, 40);
    // 1, 10, 100 and 1000 in the scribes' signs.
    const double y = 190;
    p.setPen(QPen(blue, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, y - 40), QPointF(120, y + 40));
    QPainterPath arch;
    arch.moveTo(220, y + 40);
    arch.lineTo(220, y - 5);
    // The box is 56 wide and 70 high, so its left middle lies at y - 40 + 35 = y - 5, exactly
    // where the left leg ended. Sweeping -180 degrees from there runs clockwise over the top to
    // the right leg at x = 276, with no joining line.
    arch.arcTo(QRectF(220, y - 40, 56, 70), 180, -180);
    arch.lineTo(276, y + 40);
    p.drawPath(arch);
    QPainterPath coil;
    // The spiral is 121 points joined by short lines. The angle grows to 2.6 turns while the
    // radius grows from 4 to 34, so the coil opens outwards evenly around (385, y).
    for (int i = 0; i <= 120; ++i) {
        const double t = i / 120.0 * 2.6 * 2 * kPi;
        const double r = 4 + 30.0 * i / 120.0;
        const QPointF q(385 + r * std::cos(t), y + r * std::sin(t));
        i == 0 ? coil.moveTo(q) : coil.lineTo(q);
    }
    p.setPen(QPen(blue, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(coil);
    // The painter is closed before the mask helpers work on the image itself, and opened again
    // afterwards for the figures.
    p.end();
    const Field lotus =
        Glyphs::get().mask(QStringLiteral("lotus"), logicalSize(img), QRectF(460, y - 50, 90, 100));
    fillMask(img, lotus, blue);
    // begin() puts the painter back to its defaults, so the font and pen have to be set after it;
    // the earlier blue pen is gone.
    p.begin(&img);
    p.setFont(f);
    p.setPen(kInk);
    int i = 0;
    // The boxes are 110 wide at a step of 130, so their centres fall at x = 125, 255, 385 and 515,
    // close under the four signs. i++ stands once in the call, so the column moves on by one per
    // figure.
    for (const char* v : {"1", "10", "100", "1000"})
        p.drawText(QRectF(70 + 130 * i++, 260, 110, 60), Qt::AlignCenter, QString::fromLatin1(v));
    p.end();
    goldenSign(img, QStringLiteral("hand"), QRectF(90, 340, 60, 60), false, 2104);
    goldenSign(img, QStringLiteral("reed"), QRectF(290, 340, 60, 60), false, 2105);
    goldenSign(img, QStringLiteral("basket"), QRectF(490, 340, 60, 60), false, 2106);
    return img;
}

// Painted from back to front: sky, sun glow, dunes, the large pyramid, the small one, then palms
// and camel. Each call covers what was there before, so the order decides what stands in front.
QImage slidePyramid() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(30, 34, 86), QColor(240, 150, 70), 20, 2111);
    addGlow(img, QPointF(120, 300), 120, QColor(255, 170, 80), 0.5f);
    dunes(img, 320, 2112);
    pyramid(img, QPointF(360, 90), 230, 360, 2113);
    pyramid(img, QPointF(120, 250), 80, 340, 2114, false, 0.9f);
    palm(img, QPointF(560, 420), 120, 3);
    palm(img, QPointF(600, 430), 90, 4);
    QPainter p(&img);
    camel(p, QPointF(120, 430), 70, QColor(80, 50, 28));
    p.end();
    pictureFrame(img, 0.3f);
    return img;
}

// The unfinished pyramid is made by painting a whole one and then putting sky back over its top,
// which leaves a flat edge at y = 200. The ramp, block and workers come after that, because sky
// laid later would wipe out whatever reaches above that edge.
QImage slideRamp() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(80, 130, 200), QColor(250, 214, 160), 0, 2121);
    dunes(img, 330, 2122);
    // A pyramid half built, a ramp of mud brick up to its top course.
    pyramid(img, QPointF(420, 120), 220, 380, 2123, false);
    {
        QPainter p(&img);
        p.fillRect(QRect(200, 100, 440, 100), QColor(0, 0, 0, 0));
    }
    // The sky is repainted on a copy, so that the rows below 200 in the real picture keep their
    // pyramid and dunes. The copy's sky is 220 high, a little more than the 200 rows taken from
    // it, so no taken row lies at its lower edge.
    QImage cut = img.copy();
    sky(cut, QRect(0, 0, 640, 220), QColor(80, 130, 200), QColor(250, 214, 160), 0, 2121);
    // pixel and setPixel count in device pixels, so the logical 200 x 640 is converted first. With
    // plain logical numbers a finer canvas would have only part of its top replaced.
    for (int y = 0; y < devicePixels(200); ++y)
        for (int x = 0; x < devicePixels(640); ++x)
            setPixel(img, x, y, pixel(cut, x, y));
    QPainterPath ramp;
    // The ramp's upper edge, from x = 330 to 360, lies at y = 200, the height where the pyramid
    // was cut. Move one and the other must follow, or the ramp ends in the air or inside the
    // stone.
    ramp.moveTo(20, 400);
    ramp.lineTo(330, 200);
    ramp.lineTo(360, 200);
    ramp.lineTo(160, 400);
    ramp.closeSubpath();
    StoneTone mud{QColor(120, 84, 52), QColor(150, 110, 70), QColor(178, 136, 92), 30, 0.4f, 8};
    stoneSlab(img, ramp, mud, 2124, 2.0f, 0.6f);
    // A block on a sledge, pulled up by four workers.
    const QPointF block(220, 300);
    stoneSlab(img, roundRect(QRectF(block.x() - 30, block.y() - 40, 60, 36), 3), sandstone(), 2125);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 60), 2));
    // The rope runs from (245, 280) on the block to (320, 220), past the workers placed below.
    p.drawLine(block + QPointF(25, -20), QPointF(320, 220));
    // Each worker stands 22 to the right of and 15 above the one before, from (248, 280) to (314,
    // 235). That is close to the slope of the ramp's left edge, which climbs 200 over 310.
    for (int i = 0; i < 4; ++i)
        walkingPerson(p, QPointF(248 + i * 22, 280 - i * 15), 42, QColor(70, 44, 26));
    p.end();
    pictureFrame(img, 0.25f);
    return img;
}

// The triangle is built from one unit u, the length between two knots, so the sides, pegs and
// labels keep their proportions when u changes. The sum in the corner has a fixed place.
QImage slideRope() {
    QImage img = canvas({640, 460});
    paintStone(img, logicalRect(img), papyrus(), 2131);
    dunes(img, 60, 2132, 1.05f);
    // A rope of twelve equal parts pegged out as a triangle of 3, 4 and 5: a square corner.
    const double u = 70;
    // With u = 70 the corners are a (170, 380), b (450, 380) and c (170, 170); y grows downwards,
    // so c is above a. The sides are 280, 210 and 350 long, that is 4, 3 and 5 units.
    const QPointF a(170, 380), b(a.x() + 4 * u, a.y()), c(a.x(), a.y() - 3 * u);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, a);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 24));
    // The three loops draw 5 + 4 + 6 = 15 pegs, but each corner is drawn twice, which leaves the
    // twelve knots of the closed rope.
    for (int i = 0; i <= 4; ++i)
        p.drawEllipse(a + QPointF(i * u, 0), 7, 7);
    for (int i = 0; i <= 3; ++i)
        p.drawEllipse(a + QPointF(0, -i * u), 7, 7);
    // A fifth of the way from b to c is (-56, -42), which is 70 long, so the knots on the slanted
    // side stand as far apart as those on the straight ones.
    for (int i = 0; i <= 5; ++i)
        p.drawEllipse(b + (c - b) * (i / 5.0), 7, 7);
    p.setPen(QPen(QColor(186, 52, 28), 3));
    p.setBrush(Qt::NoBrush);
    // The small red square sits in the corner at a, the usual mark for a right angle. Its height
    // is taken off y because the triangle lies above a.
    p.drawRect(QRectF(a.x(), a.y() - 26, 26, 26));
    p.end();
    const QFont f = pictureFont(Face::Figure, 44);
    // The 4 and the 3 are centred on the middles of their sides, at x = 310 and y = 275. The 5 is
    // moved right and up from the slanted side's middle, so it stands outside the triangle.
    goldText(img, QStringLiteral("4"), QRectF(a.x() + 2 * u - 30, a.y() + 8, 60, 52), f);
    goldText(img, QStringLiteral("3"), QRectF(a.x() - 70, a.y() - 1.5 * u - 26, 52, 52), f);
    goldText(img, QStringLiteral("5"), QRectF(a.x() + 2 * u + 14, a.y() - 1.5 * u - 60, 52, 52), f);
    goldText(img, QStringLiteral("3 + 4 + 5 = 12"), QRectF(330, 60, 290, 60),
             pictureFont(Face::Figure, 36));
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideFields() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(80, 130, 200), QColor(250, 214, 160), 0, 2141);
    dunes(img, 120, 2142);
    QPainterPath nile;
    nile.moveTo(330, 110);
    // The river starts above the dune line at 120 and runs to y = 470, 10 units below the picture,
    // so its lower end does not show.
    nile.cubicTo(QPointF(280, 220), QPointF(380, 300), QPointF(320, 470));
    // Square fields on both banks, measured again after every flood.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Five rows of three fields on either bank. Each row down is 6 wider and starts 6 further from
    // the river, which gives depth: the field next to the left bank spans x = 208 to 272 in the
    // top row and 160 to 248 in the bottom row. Fields that run past the picture's edge are simply
    // cut off.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            const double y = 150 + r * 62;
            const double w = 64 + r * 6;
            const QColor g = (r + c) % 2 ? QColor(92, 140, 60) : QColor(140, 170, 70);
            p.fillRect(QRectF(300 - 20 - (c + 1) * (w + 8) - r * 6, y, w, 52), g);
            p.fillRect(QRectF(360 + 20 + c * (w + 8) + r * 6, y, w, 52), g);
        }
    p.end();
    // The river is laid after the fields and the boat after the river, so water lies over the land
    // and the boat over the water.
    river(img, nile, 40);
    boat(img, QPointF(330, 300), 60, 1);
    p.begin(&img);
    walkingPerson(p, QPointF(120, 440), 60, QColor(70, 44, 26));
    p.setPen(QPen(QColor(150, 110, 60), 2));
    // The measuring rope between the two walkers, drawn after the first and before the second,
    // whose figure therefore lies over the rope's end.
    p.drawLine(QPointF(130, 410), QPointF(230, 440));
    walkingPerson(p, QPointF(240, 446), 60, QColor(84, 52, 30));
    p.end();
    pictureFrame(img, 0.25f);
    return img;
}

// Star, dashed line and pyramid share x = 320. The line starts below the star at y = 74 and stops
// at 160, 10 units above the point given to the pyramid, so it points at the tip without touching
// it.
QImage slideNorthStar() {
    QImage img = nightDesert({640, 460}, 330, 2151, 60, QColor(60, 50, 110));
    pyramid(img, QPointF(320, 170), 180, 400, 2152, true, 0.55f);
    goldStar(img, QPointF(320, 50), 18, 8, 0.8f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(233, 165, 22, 160), 2, Qt::DashLine));
    p.drawLine(QPointF(320, 74), QPointF(320, 160));
    p.end();
    pictureFrame(img, 0.2f);
    return img;
}

QImage slideTriangle() {
    QImage img = canvas({640, 460});
    paintStone(img, logicalRect(img), shadowStone(), 2161);
    // The apex stands above the middle of the base, (90 + 550) / 2 = 320, so the dashed height
    // line splits the face into two equal right triangles.
    const QPointF apex(320, 70), l(90, 380), r(550, 380);
    QPainterPath face;
    face.moveTo(apex);
    face.lineTo(l);
    face.lineTo(r);
    face.closeSubpath();
    stoneSlab(img, face, sandstone(), 2162, 3.0f, 0.9f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 30, 10), 3, Qt::DashLine));
    p.drawLine(apex, QPointF(320, 380));
    // A solid pen replaces the dashed one, so the square marking the right angle at the foot of
    // the height has unbroken sides.
    p.setPen(QPen(QColor(60, 30, 10), 3));
    p.drawRect(QRectF(320, 356, 24, 24));
    p.end();
    goldText(img, QStringLiteral("230 m"), QRectF(220, 388, 200, 56),
             pictureFont(Face::Figure, 40));
    goldText(img, QStringLiteral("146 m"), QRectF(334, 190, 170, 56),
             pictureFont(Face::Figure, 40));
    pictureFrame(img, 0.2f);
    return img;
}

QImage slideShadow() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(80, 130, 200), QColor(250, 214, 160), 0, 2171);
    addGlow(img, QPointF(60, 50), 50, QColor(255, 240, 190), 0.9f);
    dunes(img, 360, 2172);
    pyramid(img, QPointF(260, 160), 140, 380, 2173);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadows fall away from the sun: the stick's is as long as the stick when the pyramid's
    // is as long as the pyramid is high.
    QPainterPath shade;
    // The shadow starts on the pyramid's base line at y = 380 and its tip lies at (540, 420), to
    // the right and down, away from the sun at the top left. The fill is half transparent, so the
    // sand shows through.
    shade.moveTo(300, 380);
    shade.lineTo(540, 420);
    shade.lineTo(400, 380);
    shade.closeSubpath();
    p.fillPath(shade, QColor(60, 36, 20, 110));
    p.setPen(QPen(QColor(90, 56, 28), 6, Qt::SolidLine, Qt::RoundCap));
    // The stick is 70 high. Its shadow below goes 65 across and 30 down, about 71.6 long, so it
    // matches the stick as the comment above asks. Changing one length means changing the other.
    p.drawLine(QPointF(560, 410), QPointF(560, 340));
    p.setPen(QPen(QColor(60, 36, 20, 140), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(560, 410), QPointF(625, 440));
    p.setPen(QPen(QColor(255, 240, 200, 160), 2, Qt::DashLine));
    // The sun ray goes from the middle of the glow to the top of the stick. At x = 260 it has come
    // down to y = 166, so it also passes close to the pyramid's tip at 160.
    p.drawLine(QPointF(60, 50), QPointF(560, 340));
    p.end();
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideScribe() {
    QImage img = canvas({640, 460});
    // The light on the wall and the torch painted near the end are placed separately, at (80, 80)
    // and (80, 90). If the torch is moved, the light and the glow have to move with it.
    torchWall(img, {{QPointF(80.0, 80.0), 300.0f, colour::torch, 1.1f}}, 0.45f, 2181);
    tablet(img, QRectF(300, 60, 300, 300), 2182);
    const QFont f = pictureFont(Face::Figure, 38);
    int i = 0;
    // fromUtf8 is needed for the raised dot, which takes two bytes in UTF-8 and would come out as
    // two characters through fromLatin1. The rows start at y = 80, 146, 212 and 278, and the last
    // ends at 338, inside the tablet that reaches 360.
    for (const char* line : {"12 + 30 = 42", "7 · 8 = 56", "100 - 46 = 54", "48 / 6 = 8"})
        inkText(img, QString::fromUtf8(line), QRectF(310, 80 + 66 * i++, 280, 60), f, kInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The scribe sits cross-legged, facing his tablet, a papyrus on his knees and a reed pen in
    // his hand.
    const QColor skin(150, 90, 48);
    const QColor linen(244, 236, 214);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(170, 404), 110, 14);
    // The figure is built from back to front: kilt, torso, head, wig, eye, arm, papyrus, pen. With
    // no pen set, the brush alone fills these shapes, without outlines.
    QPainterPath legs; // crossed legs under a white kilt
    legs.moveTo(70, 398);
    legs.cubicTo(QPointF(70, 350), QPointF(260, 340), QPointF(270, 396));
    legs.closeSubpath();
    p.fillPath(legs, linen);
    p.setPen(QPen(QColor(200, 186, 150), 2));
    p.drawLine(QPointF(100, 380), QPointF(240, 376));
    p.setPen(Qt::NoPen);
    QPainterPath torso;
    torso.moveTo(130, 360);
    torso.cubicTo(QPointF(120, 300), QPointF(130, 262), QPointF(160, 252));
    torso.cubicTo(QPointF(190, 256), QPointF(200, 300), QPointF(196, 360));
    torso.closeSubpath();
    p.fillPath(torso, skin);
    p.setBrush(skin);
    p.drawEllipse(QPointF(172, 226), 24, 27); // head
    p.setBrush(QColor(24, 20, 18));           // black wig
    QPainterPath wig;
    wig.moveTo(150, 244);
    wig.cubicTo(QPointF(140, 196), QPointF(196, 186), QPointF(198, 214));
    wig.lineTo(186, 216);
    wig.lineTo(176, 250);
    wig.closeSubpath();
    p.drawPath(wig);
    p.setBrush(QColor(40, 24, 14));
    p.drawEllipse(QPointF(188, 224), 2.5, 2.5); // eye
    // The arm, the papyrus on the knees, the reed pen.
    p.setPen(QPen(skin, 13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(176, 282), QPointF(214, 322));
    p.drawLine(QPointF(214, 322), QPointF(240, 318));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 214, 160));
    // Painted after the arm, so the sheet covers the lower edge of the forearm where they overlap.
    p.drawRoundedRect(QRectF(196, 322, 86, 26), 6, 6);
    p.setPen(QPen(QColor(80, 50, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(240, 318), QPointF(256, 300));
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(206, 330 + k * 6), QPointF(270, 330 + k * 6));
    p.end();
    addGlow(img, QPointF(80, 80), 50, colour::torch, 0.3f);
    drawTorch(img, QPointF(80, 90), 1.4f, 4);
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideJars() {
    QImage img = canvas({640, 460});
    torchWall(img, {{QPointF(320.0, 0.0), 420.0f, colour::torch, 1.0f}}, 0.45f, 2191, 36);
    const StoneTone clay{
        QColor(140, 62, 30), QColor(176, 86, 44), QColor(208, 120, 66), 30, 0.2f, 6};
    // ++seed runs before each jar, so the twelve jars use 2193 to 2204 and each gets its own
    // grain.
    uint32_t seed = 2192;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const QPointF j(140 + c * 90, 110 + r * 100);
            QPainterPath body;
            body.addEllipse(j, 34, 40);
            body.addRect(QRectF(j.x() - 12, j.y() - 50, 24, 16));
            // The neck dips 6 units into the body, from 40 to 34 above the centre. simplified()
            // merges the two shapes into a path whose edges no longer cross there.
            stoneSlab(img, body.simplified(), clay, ++seed, 4.0f, 0.8f);
        }
    goldText(img, QStringLiteral("3 · 4 = 12"), QRectF(460, 180, 170, 80),
             pictureFont(Face::Figure, 38));
    pictureFrame(img, 0.25f);
    return img;
}

// The sun is a full disc down to y = 300, and the water painted from y = 280 hides its lowest 20
// units, so it seems to be setting. The block ends the painter before the boat and palms are added
// to the image.
QImage slideSunBoat() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(40, 30, 90), QColor(250, 150, 60), 8, 2201);
    addGlow(img, QPointF(320, 250), 120, QColor(255, 180, 70), 0.7f);
    {
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 90));
        p.drawEllipse(QPointF(320, 250), 50, 50);
        // The gradient is given in picture coordinates, so its ends have to match the top and
        // bottom of the water rectangle, 280 and 460.
        QLinearGradient g(0, 280, 0, 460);
        g.setColorAt(0, QColor(60, 90, 150));
        g.setColorAt(1, QColor(20, 40, 80));
        p.fillRect(QRect(0, 280, 640, 180), g);
        p.setPen(QPen(QColor(255, 200, 120, 140), 3));
        // Ten strokes for the sun's reflection, 14 apart. The first is 60 long and each next one 6
        // longer, so the light spreads towards the viewer.
        for (int i = 0; i < 10; ++i)
            p.drawLine(QPointF(290 - i * 3, 292 + i * 14), QPointF(350 + i * 3, 292 + i * 14));
    }
    boat(img, QPointF(320, 330), 200, 5);
    palm(img, QPointF(60, 290), 110, 6, 0.6f);
    palm(img, QPointF(590, 290), 100, 7, 0.6f);
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideTemple() {
    QImage img = canvas({640, 460});
    sky(img, logicalRect(img), QColor(80, 130, 200), QColor(250, 214, 160), 0, 2211);
    dunes(img, 380, 2212);
    stoneSlab(img, roundRect(QRectF(60, 80, 520, 50), 4), sandstone(), 2213);
    frieze(img, QRect(70, 86, 500, 38), FriezeStyle::Painted, 2214);
    // The columns start at x = 90 and stand 88 apart, so the last ends at 580, flush with the beam
    // above. Their seeds are 2215 to 2220 and the floor slab takes 2221; a seventh column would
    // share its seed.
    for (int i = 0; i < 6; ++i) {
        const double x = 90 + i * 88;
        stoneSlab(img, roundRect(QRectF(x, 130, 50, 250), 6), sandstone(),
                  2215 + static_cast<uint32_t>(i));
        // The gilded cap is 70 wide at the top and 46 at the bottom, around a column 50 wide. It
        // comes after its column, so it covers the stone's upper end.
        QPainterPath cap;
        cap.moveTo(x - 10, 130);
        cap.lineTo(x + 60, 130);
        cap.lineTo(x + 48, 150);
        cap.lineTo(x + 2, 150);
        cap.closeSubpath();
        gild(img, pathMask(logicalSize(img), cap), cap.boundingRect(), 1.5f);
    }
    stoneSlab(img, roundRect(QRectF(40, 380, 560, 30), 3), sandstone(), 2221);
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideFromAbove() {
    QImage img = canvas({640, 460});
    paintStone(img, logicalRect(img), papyrus(), 2231);
    dunes(img, 0, 2232);
    // Paints one pyramid from above: c is its centre, s half its side. The four faces are
    // triangles meeting at c, each with its own light. They use seed to seed + 3, which is why the
    // calls below are 4 apart.
    auto square = [&](QPointF c, double s, uint32_t seed) {
        const QPointF corners[4] = {{c.x() - s, c.y() - s},
                                    {c.x() + s, c.y() - s},
                                    {c.x() + s, c.y() + s},
                                    {c.x() - s, c.y() + s}};
        // In the order of the corners, starting at the top left, these are the top, right, bottom
        // and left faces. The bright top and left and the dark bottom and right agree with the
        // shadow, which falls to the lower right.
        const float light[4] = {1.1f, 0.75f, 0.55f, 0.95f};
        QPainterPath shadow;
        shadow.addRect(QRectF(corners[0], corners[2]));
        dropShadow(img, pathMask(logicalSize(img), shadow), QPointF(s * 0.2, s * 0.2), 6, 0.5f);
        for (int i = 0; i < 4; ++i) {
            QPainterPath f;
            f.moveTo(c);
            f.lineTo(corners[i]);
            // The modulo closes the ring: the last face runs from corner 3 back to corner 0.
            f.lineTo(corners[(i + 1) % 4]);
            f.closeSubpath();
            // A face's stone is painted over a full copy of the picture, dimmed as a whole, and
            // then taken over where the mask lies. The copy has the same pixel size as img, so
            // both can be read at the same x and y.
            QImage st = img.copy();
            paintStone(st, logicalRect(img), sandstone(), seed + static_cast<uint32_t>(i));
            Field k(logicalSize(img), light[i]);
            multiplyBy(st, k);
            const Field m = pathMask(logicalSize(img), f);
            // This loop counts the image's own pixels, not logical units. The mask value serves as
            // the blend weight, so partly covered pixels along an edge mix with what is already
            // there and the edge stays smooth.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (m.at(x, y) > 0)
                        setPixel(img, x, y, lerp(pixel(img, x, y), pixel(st, x, y), m.at(x, y)));
        }
    };
    square(QPointF(460, 130), 95, 2233);
    square(QPointF(300, 260), 88, 2237);
    square(QPointF(170, 370), 44, 2241);
    // The shadow of a falcon gliding over them.
    const Field bird =
        Glyphs::get().mask(QStringLiteral("bird"), logicalSize(img), QRectF(70, 60, 100, 100));
    fillMask(img, blurred(bird, 2.0f), QColor(40, 24, 12), 0.45f);
    pictureFrame(img, 0.25f);
    return img;
}

QImage slideCapstone() {
    QImage img = canvas({640, 460});
    paintStone(img, logicalRect(img), shadowStone(), 2251);
    addGlow(img, QPointF(320, 220), 260, QColor(255, 190, 90), 0.5f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Sixteen rays with fifteen gaps of 12 degrees, from -180 to 0 degrees, both ends included.
    // The sine is negative in between, and since y grows downwards the rays point up. The capstone
    // is painted later and covers the point where they start.
    for (int i = 0; i < 16; ++i) {
        const double a = -kPi + i * kPi / 15;
        p.setPen(QPen(QColor(255, 220, 140, 90), 6));
        p.drawLine(QPointF(320, 200), QPointF(320 + 400 * std::cos(a), 200 + 400 * std::sin(a)));
    }
    p.end();
    QPainterPath cap;
    cap.moveTo(320, 90);
    cap.lineTo(170, 330);
    cap.lineTo(470, 330);
    cap.closeSubpath();
    dropShadow(img, pathMask(logicalSize(img), cap), QPointF(4, 6), 6, 0.7f);
    gild(img, pathMask(logicalSize(img), cap), cap.boundingRect(), 3.0f, 2252);
    goldenSign(img, QStringLiteral("eye"), QRectF(280, 220, 80, 70), false, 2253);
    pictureFrame(img, 0.2f);
    return img;
}

// ---- The intro story, 640 x 480; the words are written over the dark bottom ----

QImage introFar() {
    // Like the other intro scenes, this one darkens the bottom after the scenery and sets the
    // frame last. Camel and walker are thus dimmed along with the sand, while the frame keeps its
    // full brightness.
    QImage img = nightDesert({640, 480}, 300, 1121, 70);
    addGlow(img, QPointF(430, 300), 120, QColor(255, 160, 80), 0.45f);
    pyramid(img, QPointF(430, 250), 60, 305, 1122, true, 0.7f);
    QPainter p(&img);
    camel(p, QPointF(140, 400), 60, QColor(40, 26, 16));
    walkingPerson(p, QPointF(100, 402), 50, QColor(40, 26, 16));
    p.end();
    darkenBottom(img, 350, 0.7f);
    pictureFrame(img, 0.3f);
    return img;
}

QImage introNear() {
    QImage img = nightDesert({640, 480}, 330, 1151, 60, QColor(80, 60, 120));
    {
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 210));
        // The moon's disc and the glow added after the block share the centre (110, 90); the glow
        // goes on last so that it spreads over disc and sky alike.
        p.drawEllipse(QPointF(110, 90), 34, 34);
    }
    addGlow(img, QPointF(110, 90), 90, QColor(220, 220, 255), 0.35f);
    pyramid(img, QPointF(380, 70), 250, 360, 1152, true, 0.62f);
    darkenBottom(img, 350, 0.7f);
    pictureFrame(img, 0.3f);
    return img;
}

QImage introEntrance() {
    QImage img = canvas({640, 480});
    // The lights that brighten the wall. The torches themselves are drawn in the loop further down
    // at the same x values, 200 and 440, so a change here needs one there.
    const std::vector<Light> torches = {{QPointF(200, 170), 240, colour::torch, 1.2f},
                                        {QPointF(440, 170), 240, colour::torch, 1.2f}};
    torchWall(img, torches, 0.3f, 1111, 44);
    QPainterPath door;
    door.moveTo(250, 400);
    door.lineTo(250, 180);
    door.lineTo(320, 120);
    door.lineTo(390, 180);
    door.lineTo(390, 400);
    door.closeSubpath();
    // The opening is filled first and its gold edge drawn after, so the dark fill cannot cover the
    // inner half of the line.
    fillMask(img, pathMask(logicalSize(img), door), QColor(14, 8, 4));
    goldLine(img, door, 4.0, 1112);
    frieze(img, QRect(0, 0, 640, 40), FriezeStyle::Painted, 1113);
    for (const double x : {200.0, 440.0}) {
        addGlow(img, QPointF(x, 160), 60, colour::torch, 0.35f);
        // The torch's x doubles as the last argument, which gives the two torches different
        // numbers without a separate counter.
        drawTorch(img, QPointF(x, 172), 1.6f, static_cast<uint32_t>(x));
    }
    darkenBottom(img, 350, 0.75f);
    pictureFrame(img, 0.35f);
    return img;
}

QImage introTreasure() {
    QImage img = nightDesert({640, 480}, 320, 1171, 80);
    pyramid(img, QPointF(320, 80), 230, 340, 1172, true, 0.6f);
    // Glow and star sit at the pyramid's top, at 84 and 50 around the point y = 80, and are
    // painted after the pyramid so that they lie over it.
    addGlow(img, QPointF(320, 84), 70, QColor(255, 200, 90), 0.9f);
    goldStar(img, QPointF(320, 50), 14, 8, 0.6f);
    darkenBottom(img, 350, 0.75f);
    pictureFrame(img, 0.3f);
    return img;
}

QImage introDoor() {
    QImage img = canvas({640, 480});
    torchWall(img, {{QPointF(320.0, 40.0), 360.0f, colour::torch, 1.2f}}, 0.35f, 1131);
    const QRectF gate(150, 40, 340, 320);
    darkPlate(img, gate, 1132);
    // Number stones set into the gate: a riddle in every one.
    const QFont f = pictureFont(Face::Figure, 30);
    const char* numbers[] = {"7", "+", "5", "12", "?", "x", "3", "9", "72"};
    // i % 3 is the column and i / 3 the row. The stones cover x = 178 to 460 and y = 64 to 336,
    // inside the gate. The 9 has to match the length of the list above.
    for (int i = 0; i < 9; ++i) {
        const QRectF s(178 + (i % 3) * 98, 64 + (i / 3) * 96, 86, 80);
        tablet(img, s, 1133 + static_cast<uint32_t>(i));
        // The question mark stands out from the other signs: gold instead of ink, and a larger
        // font.
        if (QString::fromLatin1(numbers[i]) == QLatin1String("?"))
            goldText(img, QStringLiteral("?"), s, pictureFont(Face::Figure, 44));
        else
            inkText(img, QString::fromLatin1(numbers[i]), s, f, kInk);
    }
    darkenBottom(img, 350, 0.75f);
    pictureFrame(img, 0.35f);
    return img;
}

QImage introCorridor() {
    QImage img = canvas({640, 480});
    // Stone goes over the whole canvas first. The walls are blended in with soft edges, so at
    // their seams this stone shows through and not an empty canvas.
    paintStone(img, logicalRect(img), sandstone(), 1141);
    // A passage running into the depth: floor, ceiling and walls meet at the far doorway.
    const QPointF far1(270, 150), far2(370, 250);
    // Paints one side of the passage: stone over a copy of the picture, dimmed by light, then
    // blended into img through the mask of the polygon. Neighbouring sides share their corner
    // points, so the four leave no gaps around the doorway.
    auto wall = [&](QPolygonF poly, float light, uint32_t seed) {
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        QImage st = img.copy();
        StoneTone t = sandstone();
        paintStone(st, logicalRect(img), t, seed);
        Field k(logicalSize(img), light);
        multiplyBy(st, k);
        const Field m = pathMask(logicalSize(img), path);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (m.at(x, y) > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(st, x, y), m.at(x, y)));
    };
    wall(QPolygonF({QPointF(0, 0), far1, QPointF(far1.x(), far2.y()), QPointF(0, 480)}), 0.9f,
         1142);
    wall(QPolygonF({QPointF(640, 0), QPointF(far2.x(), far1.y()), far2, QPointF(640, 480)}), 0.75f,
         1143);
    wall(QPolygonF({QPointF(0, 0), QPointF(640, 0), QPointF(far2.x(), far1.y()), far1}), 0.45f,
         1144);
    wall(QPolygonF({QPointF(0, 480), QPointF(640, 480), far2, QPointF(far1.x(), far2.y())}), 0.6f,
         1145);
    // The doorway is filled after the walls, so their soft edges cannot spill into it. The lambda
    // is called on the spot and just builds the rectangle's path.
    fillMask(img,
             pathMask(logicalSize(img),
                      [&] {
                          QPainterPath p;
                          p.addRect(QRectF(far1, far2));
                          return p;
                      }()),
             QColor(10, 6, 4));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 80, 44, 140), 1.5));
        // The joints of the floor. Both ends slide along the floor's slanted edges: at i = 3, t is
        // 0.5 and the line runs from (135, 365) to (505, 365). 0 and 6 are left out, as they would
        // fall on the picture's edge and the doorway's sill.
        for (int i = 1; i < 6; ++i) {
            const double t = i / 6.0;
            p.drawLine(QPointF(far1.x() * t, 480 - (480 - far2.y()) * t),
                       QPointF(640 - (640 - far2.x()) * t, 480 - (480 - far2.y()) * t));
        }
    }
    // The lighting comes after stone, doorway and floor lines so that it falls on them together,
    // and before the torches so that the flames are not dimmed by it.
    applyLights(img,
                {{QPointF(120, 180), 200, colour::torch, 1.2f},
                 {QPointF(520, 180), 200, colour::torch, 1.2f},
                 {QPointF(300, 200), 90, colour::torch, 0.6f}},
                0.35f);
    // The first entry names std::tuple and so fixes the types for the others. The last number is
    // the scale: the glow's radius is 50 times that, 80 for the near torches and 30 for the far
    // ones. The far pair shares a single light in the list above.
    for (const auto& [x, y, s] : {std::tuple{120.0, 170.0, 1.6f},
                                  {520.0, 170.0, 1.6f},
                                  {296.0, 190.0, 0.6f},
                                  {344.0, 190.0, 0.6f}}) {
        addGlow(img, QPointF(x, y - 10), 50 * s, colour::torch, 0.3f);
        drawTorch(img, QPointF(x, y), s, static_cast<uint32_t>(x));
    }
    darkenBottom(img, 350, 0.7f);
    pictureFrame(img, 0.35f);
    return img;
}

QImage introTime() {
    QImage img = canvas({640, 480});
    torchWall(img, {{QPointF(320.0, 60.0), 330.0f, colour::torch, 1.1f}}, 0.3f, 3051);
    // A standing mummy case asleep on the left, a great hourglass on the right.
    QPainterPath caseShape;
    caseShape.addRoundedRect(QRectF(90, 60, 120, 290), 56, 56);
    StoneTone wood{QColor(94, 56, 26), QColor(130, 80, 38), QColor(164, 108, 54), 30, 0.5f, 6};
    stoneSlab(img, caseShape, wood, 3052, 3.5f, 0.8f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Clipping to the case stops the blue bands at its outline. It is switched off again
        // before the face is painted.
        p.setClipPath(caseShape);
        for (int i = 0; i < 8; ++i)
            p.fillRect(QRectF(90, 170 + i * 22, 120, 6), QColor(28, 58, 138, 190));
        p.setClipping(false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(222, 180, 110));
        p.drawEllipse(QPointF(150, 112), 32, 38);
        p.setPen(QPen(QColor(40, 24, 12), 3, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise. From 200 degrees over 140
        // more the arc passes 270, the lowest point, so the eye is a downward curve: closed in
        // sleep.
        p.drawArc(QRectF(128, 100, 16, 10), 200 * 16, 140 * 16);
        p.drawArc(QRectF(156, 100, 16, 10), 200 * 16, 140 * 16);
    }
    goldLine(img, caseShape, 2.6, 3053);
    // The hourglass.
    QPainterPath glass;
    // The outline goes down the right side and back up the left, mirrored around x = 460. At y =
    // 215 the sides stand at 466 and 454, which leaves a neck 12 wide.
    glass.moveTo(380, 80);
    glass.lineTo(540, 80);
    glass.cubicTo(QPointF(540, 170), QPointF(470, 190), QPointF(466, 215));
    glass.cubicTo(QPointF(470, 240), QPointF(540, 260), QPointF(540, 340));
    glass.lineTo(380, 340);
    glass.cubicTo(QPointF(380, 260), QPointF(450, 240), QPointF(454, 215));
    glass.cubicTo(QPointF(450, 190), QPointF(380, 170), QPointF(380, 80));
    fillMask(img, pathMask(logicalSize(img), glass), QColor(190, 210, 230), 0.25f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The sand is painted as simple shapes; the clip gives the upper block the curve of the
        // bulb and keeps the sand inside the glass.
        p.setClipPath(glass);
        p.fillRect(QRectF(380, 150, 160, 70), QColor(226, 180, 100));
        QPainterPath heap;
        heap.moveTo(390, 340);
        // The control point is at y = 270, but the curve rises only halfway to it: the heap's top
        // is at 305. The falling sand ends at 300, just above it.
        heap.quadTo(QPointF(460, 270), QPointF(530, 340));
        p.fillPath(heap, QColor(226, 180, 100));
        p.setPen(QPen(QColor(226, 180, 100), 3));
        p.drawLine(QPointF(460, 215), QPointF(460, 300));
    }
    goldLine(img, glass, 2.0, 3054);
    // The wooden plates come after the glass and overlap it by 2 units at both ends, so they hide
    // its straight upper and lower edges.
    stoneSlab(img, roundRect(QRectF(360, 62, 200, 20), 4), wood, 3055);
    stoneSlab(img, roundRect(QRectF(360, 338, 200, 20), 4), wood, 3056);
    darkenBottom(img, 340, 0.8f);
    pictureFrame(img, 0.35f);
    return img;
}

QImage introPanel() {
    QImage img = canvas({640, 480});
    torchWall(img, {{QPointF(320.0, 100.0), 380.0f, colour::torch, 1.0f}}, 0.4f, 4001);
    // The game's screen in small: the clock plate top left, the panel button bottom right,
    // and the panel it opens with its ten buttons.
    darkPlate(img, QRectF(20, 16, 96, 34), 4002);
    goldText(img, QStringLiteral("0.12.30"), QRectF(20, 16, 96, 34), pictureFont(Face::Figure, 18));
    const QRectF panel(400, 60, 150, 300);
    darkPlate(img, panel, 4003);
    // Eight plates, 24 high at a step of 34, fill the panel from y = 80 to 342; the panel ends at
    // 360. Their stone seeds run from 4004 to 4011, while the gold edges share 4020.
    for (int i = 0; i < 8; ++i) {
        QPainterPath b;
        b.addRoundedRect(QRectF(418, 80 + i * 34, 114, 24), 6, 6);
        stoneSlab(img, b, shadowStone(), 4004 + static_cast<uint32_t>(i), 1.5f, 0.5f);
        goldLine(img, b, 1.2, 4020);
    }
    const QRectF button(560, 380, 56, 70);
    addGlow(img, button.center(), 60, QColor(255, 200, 90), 0.6f);
    QPainterPath plaqueShape;
    plaqueShape.addRoundedRect(button, 8, 8);
    // Inlay and gold edge use the same path, so the edge follows the plaque. The sign comes last
    // and lies on top.
    inlay(img, pathMask(logicalSize(img), plaqueShape), colour::carnelian, 2.0f);
    goldLine(img, plaqueShape, 2.4, 4021);
    goldenSign(img, QStringLiteral("eye"), button.adjusted(8, 14, -8, -14), false, 4022);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(233, 165, 22), 5, Qt::SolidLine, Qt::RoundCap));
        // An arrow from the button up to the panel it opens: the shaft ends at (540, 320), inside
        // the panel's right edge, and two short strokes from that point make the head.
        p.drawLine(QPointF(588, 372), QPointF(540, 320));
        p.drawLine(QPointF(540, 320), QPointF(540, 338));
        p.drawLine(QPointF(540, 320), QPointF(558, 322));
    }
    darkenBottom(img, 380, 0.5f);
    pictureFrame(img, 0.3f);
    return img;
}

// The font made smaller until `text` fits into `width` on one line.
QFont fitted(QFont font, const QString& text, double width) {
    while (font.pixelSize() > 10 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// An instruction page in the language: gold heading, words on a limestone tablet.
QImage instructionPage(const QString& language, const QString& key, bool journey) {
    QImage img = journey ? nightDesert({640, 480}, 300, 1191, 60) : canvas({640, 480});
    if (journey) {
        pyramid(img, QPointF(320, 120), 200, 330, 1192, true, 0.6f);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(233, 165, 22, 200), 4, Qt::DotLine, Qt::RoundCap));
        // The dotted way climbs from the left to (320, 126), just under the pyramid's tip at y =
        // 120.
        p.drawLine(QPointF(180, 320), QPointF(320, 126));
    } else {
        torchWall(img, {{QPointF(320.0, 40.0), 400.0f, colour::torch, 1.0f}}, 0.4f, 1181);
        frieze(img, QRect(0, 0, 640, 40), FriezeStyle::Painted, 1182);
    }
    const QStringList lines = pictureTextLines(language, QStringLiteral("files.txt"), key);
    const QRectF board = journey ? QRectF(40, 320, 560, 140) : QRectF(40, 120, 560, 300);
    const QRectF headBox = journey ? QRectF(20, 20, 600, 70) : QRectF(20, 48, 600, 64);
    // value(0) gives an empty string when the list is empty, where operator[] would be out of
    // range.
    goldText(img, lines.value(0), headBox,
             fitted(pictureFont(Face::Title, 44), lines.value(0), headBox.width() - 20));
    tablet(img, board, 1183);
    QFont f = pictureFont(Face::Figure, journey ? 24 : 26);
    // The font is carried from line to line and can only shrink, so the longest line decides and
    // the whole text has one size. It is fitted to 10 units less than the boxes below, to leave
    // some room.
    for (int i = 1; i < lines.size(); ++i)
        f = fitted(f, lines.value(i), board.width() - 50);
    // An empty list makes this -1. The loop then does not run, and std::max keeps the division
    // from a zero or negative count. On the tall tablet six lines would get (300 - 30) / 6 = 45
    // units each.
    const int count = static_cast<int>(lines.size()) - 1;
    const double step = (board.height() - 30) / std::max(1, count);
    for (int i = 1; i <= count; ++i)
        inkText(
            img, lines.value(i),
            QRectF(board.left() + 20, board.top() + 15 + (i - 1) * step, board.width() - 40, step),
            f, kInk);
    pictureFrame(img, 0.3f);
    return img;
}

} // namespace

// The folder is read when an instruction page is painted, not when it is listed, so it has to be
// set before the first such page is painted.
void setPictureTextFolder(const QString& folder) {
    textFolder() = folder;
}

// Returns the lines of one entry of language/file in the text folder, or the whole file when key
// is empty. If the file or the key is not found it writes a message to stderr and returns an empty
// list, so callers have to cope with having no words.
QStringList pictureTextLines(const QString& language, const QString& file, const QString& key) {
    QFile f(textFolder() + QLatin1Char('/') + language + QLatin1Char('/') + file);
    // An empty folder is tested before opening, since the path would otherwise start at the root
    // of the file system.
    if (textFolder().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "zorvath-pictures: the words of " << language << '/' << file
                            << " come from " << f.fileName() << ": give --texts DATA_TEXT_FOLDER\n";
        return {};
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Without a key, blank lines are kept, so line numbers still match the file. A file that ends
    // in a line break gives one empty string at the end.
    if (key.isEmpty()) {
        QStringList out;
        for (const QString& line : lines)
            out << line.trimmed();
        return out;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The key must fill its line, apart from spaces around it; trimming also removes the
        // carriage return of Windows line ends. The first match counts and later ones are not
        // looked at.
        if (lines[i].trimmed() != key)
            continue;
        QStringList out;
        for (qsizetype j = i + 1; j < lines.size() && j <= i + 40; ++j) {
            const QString line = lines[j].trimmed();
            if (line == QLatin1String("*"))
                break;
            out << line;
        }
        return out;
    }
    QTextStream(stderr) << "zorvath-pictures: no entry " << key << " in " << f.fileName() << '\n';
    return {};
}

// Appends the catalogue entries for the slides, the intro scenes and two pages per language.
// Nothing is painted here: each entry holds a function that paints its picture when it is called.
void addStoryPictures(std::vector<PictureSpec>& out) {
    // The size goes into the entry but is not handed to the paint function, which makes its canvas
    // with numbers of its own. To resize a picture, change both.
    const auto add = [&](const char* name, QSize size, const char* shows,
                         std::function<QImage()> paint) {
        out.push_back({QString::fromLatin1(name), QStringLiteral("jpg"), size, 1, 0,
                       QString::fromLatin1(shows), std::move(paint)});
    };
    // Has to match the canvas the slide functions make, 640 x 460; the intro scenes and pages use
    // 640 x 480.
    const QSize slide(640, 460);
    add("bokperm1", slide, "slide 1: the scribes' signs for 1, 10, 100 and 1000", slideSigns);
    add("pyramid2", slide, "slide 2: the great pyramid at dusk", slidePyramid);
    add("lege2", slide, "slide 3: workers haul a block up the ramp", slideRamp);
    add("sal2150", slide, "slide 4: a rope of twelve knots makes a 3-4-5 square corner", slideRope);
    add("sal2160", slide, "slide 5: square fields measured along the Nile", slideFields);
    add("sal2170", slide, "slide 6: the pyramid pointing at the north star", slideNorthStar);
    add("KTtrian2", slide, "slide 7: a face of the pyramid: base 230 m, height 146 m",
        slideTriangle);
    add("eratos1", slide, "slide 8: measuring by shadows", slideShadow);
    add("sal3010", slide, "slide 9: a scribe and his sums", slideScribe);
    add("sal3080", slide, "slide 10: jars in rows, 3 x 4 = 12", slideJars);
    add("sal4010", slide, "slide 11: the sun boat on the river", slideSunBoat);
    add("slotbak1", slide, "slide 12: a temple of columns", slideTemple);
    add("helikop", slide, "slide 13: the pyramids seen from above, a falcon's shadow",
        slideFromAbove);
    add("KTlast", slide, "slide 14: the golden capstone shines", slideCapstone);
    const QSize page(640, 480);
    add("zor112", page, "intro: the far pyramid in the desert night", introFar);
    add("zor115", page, "intro: the pyramid close under the moon", introNear);
    add("zor111", page, "intro: the torch-lit entrance", introEntrance);
    add("zor117", page, "intro page 1: gold waits at the top", introTreasure);
    add("zor113", page, "intro page 2: the gate of number stones", introDoor);
    add("zor113a", page, "intro page 3: the passage into the pyramid", introCorridor);
    add("zor305", page, "intro page 4: the sleeping mummy and the hourglass", introTime);
    add("zor400", page, "intro page 7: the clock and the panel button", introPanel);
    // A new language code gets its two pages from this loop, provided its folder has a files.txt
    // with the entries RTper1 and RTper2.
    for (const QString& code : common::languageCodes()) {
        // The lambda captures code as a copy. It is called after this function has returned, when
        // a reference to the loop variable could no longer be relied on.
        out.push_back({QStringLiteral("per1_") + code, QStringLiteral("jpg"), page, 1, 0,
                       QStringLiteral("intro page 8 (") + code +
                           QStringLiteral("): finding the way, words of RTper1"),
                       [code] { return instructionPage(code, QStringLiteral("RTper1"), false); }});
        out.push_back({QStringLiteral("per2_") + code, QStringLiteral("jpg"), page, 1, 0,
                       QStringLiteral("intro page 9 (") + code +
                           QStringLiteral("): the journey begins, words of RTper2"),
                       [code] { return instructionPage(code, QStringLiteral("RTper2"), true); }});
    }
}

} // namespace tool::pictures
