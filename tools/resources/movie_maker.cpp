// zorvath-moviemaker: draws the frames of the game's short movies with QPainter.
//
//   zorvath-moviemaker SCENE WIDTH HEIGHT FRAMES FOLDER [TITLE-FONT]
//
// writes FOLDER/frame0000.png ... (given a file STILL.jpg in place of FOLDER, the first frame
// alone as that picture). One scene per movie; every frame is a pure function of its
// number, so a rebuild gives the same movie. The scenes share the game's look: warm sandstone,
// the gold 233,165,22, torchlight and hieroglyph bands.

#include "movie_scene.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tool::movies {

// Flickering torch flame with its warm glow, at (x, y) = the top of the torch stick.
void drawTorch(Scene& s, double x, double y, double scale) {
    // The helpers draw straight on the shared painter, and apart from drawGoldTitle they leave
    // their last pen and brush set. Code that draws after one of them has to choose its own pen
    // and brush first.
    QPainter& p = s.p;
    // The sine alone moves the flicker between 0.70 and 1.00, and the hashed term adds a small
    // jitter that changes from frame to frame. Because x enters both terms, two torches at
    // different places do not flicker in step.
    const double flicker =
        0.85 + 0.15 * std::sin(s.frame * 1.7 + x) + 0.08 * (hash01(s.frame * 31 + int(x)) - 0.5);
    QRadialGradient glow(QPointF(x, y - 8 * scale), 70 * scale * flicker);
    glow.setColorAt(0, QColor(255, 200, 100, 190));
    glow.setColorAt(0.4, QColor(240, 150, 50, 90));
    glow.setColorAt(1, QColor(240, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The ellipse has the same radius as the gradient, whose last stop has alpha 0, so the glow
    // fades out without a visible rim.
    p.drawEllipse(QPointF(x, y - 8 * scale), 70 * scale * flicker, 70 * scale * flicker);
    // Stick and bowl.
    p.setBrush(QColor(90, 56, 30));
    p.drawRect(QRectF(x - 2.5 * scale, y, 5 * scale, 34 * scale));
    p.setBrush(kGold.darker(130));
    p.drawRoundedRect(QRectF(x - 7 * scale, y - 2 * scale, 14 * scale, 6 * scale), 2 * scale,
                      2 * scale);
    // The flame: two teardrops, outer orange, inner yellow, swaying.
    const double sway = 2.5 * scale * std::sin(s.frame * 0.9 + x * 0.1);
    // The outer flame goes first, as the smaller inner one is painted over it.
    for (int layer = 0; layer < 2; ++layer) {
        // Flicker stretches the height but not the width, so the flame leaps while its foot keeps
        // filling the bowl.
        const double hgt = (layer == 0 ? 22 : 13) * scale * flicker;
        const double wid = (layer == 0 ? 8 : 4.5) * scale;
        QPainterPath flame;
        // Both foot corners lie on the top edge of the bowl and stay put; sway moves the tip fully
        // and the upper control points by half, which bends the flame instead of sliding it.
        flame.moveTo(x - wid, y - 2 * scale);
        flame.cubicTo(x - wid * 1.2, y - hgt * 0.5, x + sway * 0.5, y - hgt * 0.7, x + sway,
                      y - hgt);
        flame.cubicTo(x + sway * 0.5 + wid * 0.3, y - hgt * 0.6, x + wid * 1.2, y - hgt * 0.4,
                      x + wid, y - 2 * scale);
        flame.closeSubpath();
        p.setBrush(layer == 0 ? QColor(245, 130, 30) : QColor(255, 224, 120));
        p.drawPath(flame);
    }
}

// One small hieroglyph in a cell of size `c` at (x, y); `kind` picks the sign.
void drawGlyph(QPainter& p, int kind, double x, double y, double c, const QColor& ink) {
    QPen pen(ink, std::max(1.0, c * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // The eye sets an ink brush for its pupil and leaves it set, so the brush is cleared here or
    // the next sign would come out filled.
    p.setBrush(Qt::NoBrush);
    const double m = c * 0.5;
    // Remainder 5 takes the default branch, and so would the negative remainder of a negative
    // kind.
    switch (kind % 6) {
    case 0: { // eye
        QPainterPath eye;
        eye.moveTo(x + c * 0.1, y + m);
        eye.quadTo(x + m, y + c * 0.15, x + c * 0.9, y + m);
        eye.quadTo(x + m, y + c * 0.8, x + c * 0.1, y + m);
        p.drawPath(eye);
        // The outline above was stroked with no brush; the ink brush is switched on at this point
        // for the solid pupil.
        p.setBrush(ink);
        p.drawEllipse(QPointF(x + m, y + m), c * 0.1, c * 0.1);
        p.drawLine(QPointF(x + m * 0.9, y + c * 0.68), QPointF(x + m * 0.8, y + c * 0.92));
        break;
    }
    case 1: // ankh
        p.drawEllipse(QRectF(x + c * 0.35, y + c * 0.08, c * 0.3, c * 0.3));
        p.drawLine(QPointF(x + m, y + c * 0.38), QPointF(x + m, y + c * 0.92));
        p.drawLine(QPointF(x + c * 0.22, y + c * 0.48), QPointF(x + c * 0.78, y + c * 0.48));
        break;
    case 2: // water
        for (int row = 0; row < 2; ++row) {
            QPainterPath wave;
            const double yy = y + c * (0.38 + 0.25 * row);
            wave.moveTo(x + c * 0.08, yy);
            // Four peaks, each 0.21 of the cell wide, run from 0.08 to 0.08 + 4 * 0.21 = 0.92,
            // which leaves equal margins left and right.
            for (int k = 0; k < 4; ++k) {
                wave.lineTo(x + c * (0.08 + 0.21 * k + 0.105), yy - c * 0.1);
                wave.lineTo(x + c * (0.08 + 0.21 * (k + 1)), yy);
            }
            p.drawPath(wave);
        }
        break;
    case 3: // bird
    {
        QPainterPath bird;
        // The path starts with a loose stroke to (0.35, 0.6) and later comes back to that point,
        // so the body closes while the first stroke stays open.
        bird.moveTo(x + c * 0.2, y + c * 0.9);
        bird.lineTo(x + c * 0.35, y + c * 0.6);
        bird.quadTo(x + c * 0.3, y + c * 0.3, x + c * 0.55, y + c * 0.22);
        bird.lineTo(x + c * 0.75, y + c * 0.3);
        bird.lineTo(x + c * 0.6, y + c * 0.38);
        bird.quadTo(x + c * 0.85, y + c * 0.65, x + c * 0.55, y + c * 0.72);
        bird.lineTo(x + c * 0.35, y + c * 0.6);
        p.drawPath(bird);
        break;
    }
    case 4: // sun disc with rays
        p.drawEllipse(QPointF(x + m, y + m), c * 0.2, c * 0.2);
        // Eight rays 45 degrees apart start at 0.3 of the cell, outside the disc's radius of 0.2,
        // so a gap stays between disc and rays.
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            p.drawLine(QPointF(x + m + std::cos(a) * c * 0.3, y + m + std::sin(a) * c * 0.3),
                       QPointF(x + m + std::cos(a) * c * 0.42, y + m + std::sin(a) * c * 0.42));
        }
        break;
    default: // scarab
        p.drawEllipse(QRectF(x + c * 0.3, y + c * 0.3, c * 0.4, c * 0.5));
        p.drawEllipse(QRectF(x + c * 0.38, y + c * 0.14, c * 0.24, c * 0.18));
        p.drawLine(QPointF(x + m, y + c * 0.32), QPointF(x + m, y + c * 0.8));
        // The factor -1 or 1 mirrors the legs about the middle line of the cell.
        for (int side : {-1, 1}) {
            p.drawLine(QPointF(x + m + side * c * 0.2, y + c * 0.45),
                       QPointF(x + m + side * c * 0.4, y + c * 0.35));
            p.drawLine(QPointF(x + m + side * c * 0.2, y + c * 0.65),
                       QPointF(x + m + side * c * 0.4, y + c * 0.78));
        }
        break;
    }
}

// A band of hieroglyphs between two gold rules, scrolled by `offset` pixels.
void drawGlyphBand(Scene& s, double top, double height, double offset, const QColor& ground) {
    QPainter& p = s.p;
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRect(QRectF(0, top, s.w, height));
    p.setBrush(kGold);
    const double rule = std::max(1.5, height * 0.08);
    p.drawRect(QRectF(0, top, s.w, rule));
    p.drawRect(QRectF(0, top + height - rule, s.w, rule));
    // The cell is what remains between the rules, less one pixel of air above and below. A band 50
    // high has rules of 4 and cells of 50 - 8 - 2 = 40.
    const double cell = height - 2 * rule - 2;
    // Start with the cell that the left edge cuts through. With cells of 40 and an offset of 100,
    // floor(2.5) = 2, and cell 2 is drawn at 80 - 100 = -20, half out of view.
    const int first = int(std::floor(offset / cell));
    for (int i = first; i * cell - offset < s.w; ++i) {
        // The sign depends on the cell's index and not on its place on screen, so a sign keeps its
        // shape while it scrolls. As 7 leaves 1 when divided by 6, the signs simply follow one
        // another: cells 0, 1, 2, 3 give kinds 3, 4, 5, 0.
        drawGlyph(p, (i * 7 + 3) % 6, i * cell - offset, top + rule + 1, cell, QColor(70, 40, 20));
    }
}

// Bold title font sized in pixels, so lettering scales with the picture and not with the screen's
// resolution. Without a title font on the command line the family is empty and the generic serif
// is used.
QFont titleFont(const Scene& s, double pixelSize) {
    QFont font(s.titleFamily.isEmpty() ? QStringLiteral("serif") : s.titleFamily);
    // Qt accepts only pixel sizes above 0, so a size that rounds to 0 is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(true);
    return font;
}

// Gold lettering with a dark outline and a soft shine running over it.
void drawGoldTitle(Scene& s, const QString& text, const QRectF& box, double pixelSize,
                   double opacity, double shine) {
    QPainter& p = s.p;
    // Opacity would otherwise stay on the painter and dim whatever the scene draws next; save and
    // restore also bring back the caller's pen and brush.
    p.save();
    p.setOpacity(opacity);
    QPainterPath path;
    const QFont font = titleFont(s, pixelSize);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // addText takes the left end of the baseline. Half the text's width is taken off the box
    // centre, so a 60 wide text in a box centred at 100 starts at 70; the baseline lies 0.38 of
    // the ascent below the centre to make the capitals look centred in height. A path is used so
    // that the text can have both a gradient fill and an outline.
    path.addText(box.center().x() - width / 2, box.center().y() + metrics.ascent() * 0.38, font,
                 text);
    // The gradient spans the box and not the letters, so `shine` is a position along the box's
    // diagonal.
    QLinearGradient gold(box.topLeft(), box.bottomRight());
    gold.setColorAt(0, kGold.darker(115));
    // QGradient takes stops from 0 to 1, hence the clamping, and a later stop at the same position
    // replaces the earlier one. With shine at -0.2 the three middle stops all land on 0 and plain
    // gold is set last, so the highlight is gone; at 1.2 they land on 1, where the dark end colour
    // wins. Keep the order of these calls.
    gold.setColorAt(clamp01(shine - 0.08), kGold);
    gold.setColorAt(clamp01(shine), QColor(255, 240, 180));
    gold.setColorAt(clamp01(shine + 0.08), kGold);
    gold.setColorAt(1, kGold.darker(120));
    p.setPen(QPen(QColor(60, 30, 10), std::max(1.0, pixelSize / 18), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

// Scatters 40 stars over the upper 90 percent of the sky. Places and sizes come from hashes of the
// star's index, so they hold still from frame to frame; the frame number enters the twinkle alone.
void drawStars(Scene& s, double horizon, double visibility) {
    QPainter& p = s.p;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // The seeds 3i + 1, 3i + 2 and 3i + 3 differ for every star and use, so a star's place and
        // size are not tied together.
        const double x = hash01(i * 3 + 1) * s.w;
        const double y = hash01(i * 3 + 2) * horizon * 0.9;
        // Twinkle runs from 0.2 to 1.0, so a star dims but does not go out, and its phase differs
        // from star to star.
        const double twinkle = 0.6 + 0.4 * std::sin(s.frame * 0.5 + i);
        p.setBrush(QColor(255, 240, 210, int(200 * visibility * twinkle)));
        const double r = 0.5 + hash01(i * 3 + 3) * s.w / 260;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// A sandstone pyramid with courses of blocks, lit from the left, apex at (cx, apexY).
void drawPyramid(Scene& s, double cx, double apexY, double baseY, double halfBase, double capGlow) {
    QPainter& p = s.p;
    const QPointF apex(cx, apexY);
    const QPointF left(cx - halfBase, baseY);
    const QPointF right(cx + halfBase, baseY);
    // The edge between the sunlit and the shaded face meets the base a quarter of halfBase right
    // of the centre, which makes the lit face the wider one.
    const QPointF middle(cx + halfBase * 0.25, baseY);
    QLinearGradient lit(left, apex);
    lit.setColorAt(0, kSandMid);
    lit.setColorAt(1, kSandLight);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF({apex, left, middle}));
    QLinearGradient shade(middle, apex);
    shade.setColorAt(0, kSandShade.darker(120));
    shade.setColorAt(1, kSandShade);
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({apex, middle, right}));
    // Courses of stone.
    const double height = baseY - apexY;
    const int courses = 9;
    // Only the lines between courses are drawn, so c runs from 1 to 8; the apex and the base need
    // none.
    for (int c = 1; c < courses; ++c) {
        const double f = double(c) / courses;
        const double y = apexY + height * f;
        // The same fraction f along the three edges gives three points at height y, as the edges
        // share the apex and end on one base line. For c = 3 they lie a third of the way down.
        const QPointF l = apex + (left - apex) * f;
        const QPointF m = apex + (middle - apex) * f;
        const QPointF r = apex + (right - apex) * f;
        p.setPen(QPen(QColor(120, 80, 45, 150), std::max(0.8, s.w / 320)));
        p.drawLine(l, m);
        p.setPen(QPen(QColor(70, 40, 25, 150), std::max(0.8, s.w / 320)));
        p.drawLine(m, r);
        // Vertical joints, staggered per course.
        const int joints = 2 + c;
        for (int j = 1; j < joints; ++j) {
            // Odd courses shift their joints by half a block. Course 1 has joints at 1.5/3 and
            // 2.5/3 of the width, course 2 at 1/4, 2/4 and 3/4.
            const double u = (j + (c % 2) * 0.5) / joints;
            if (u >= 1.0) {
                continue;
            }
            const QPointF top = l + (r - l) * u;
            const double step = height / courses;
            p.setPen(QPen(QColor(100, 66, 38, 110), std::max(0.6, s.w / 400)));
            // A joint rises from line c to the line above it. The first course reaches up to the
            // apex, and max keeps rounding from pushing it higher.
            p.drawLine(top, QPointF(top.x(), std::max(apexY, y - step)));
        }
    }
    // The gold capstone.
    const double capF = 0.14;
    // The capstone takes the top 14 percent and is painted after the courses, so it hides the
    // first course line at 1/9, about 11 percent.
    const QPointF capL = apex + (left - apex) * capF;
    const QPointF capR = apex + (right - apex) * capF;
    p.setPen(Qt::NoPen);
    p.setBrush(mix(kGold.darker(140), QColor(255, 230, 150), capGlow));
    p.drawPolygon(QPolygonF({apex, capL, capR}));
    // With no glow the flare would have radius 0, so it is left out altogether.
    if (capGlow > 0) {
        // Glow sets both the size and the alpha of the flare. At capGlow 0.5 in a picture 400 wide
        // the radius is 56 and the centre has alpha 110. Values are meant to lie between 0 and 1.
        const double radius = s.w * 0.28 * capGlow;
        QRadialGradient flare(apex, radius);
        flare.setColorAt(0, QColor(255, 235, 170, int(220 * capGlow)));
        flare.setColorAt(0.3, QColor(233, 165, 22, int(110 * capGlow)));
        flare.setColorAt(1, QColor(233, 165, 22, 0));
        p.setBrush(flare);
        p.drawEllipse(apex, radius, radius);
        p.setPen(QPen(QColor(255, 220, 140, int(160 * capGlow)), std::max(1.0, s.w / 200)));
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6 + s.t * 0.8;
            const double r1 = radius * 0.25;
            // Outer ends vary between 0.35 and 0.85 of the radius, so a ray is always longer than
            // its inner gap of 0.25 and stays inside the flare.
            const double r2 = radius * (0.6 + 0.25 * std::sin(k * 2.3 + s.frame * 0.3));
            p.drawLine(apex + QPointF(std::cos(a) * r1, std::sin(a) * r1),
                       apex + QPointF(std::cos(a) * r2, std::sin(a) * r2));
        }
    }
}

// vlogo: dusk over the desert, the pyramid rises, its gold capstone flares, the name appears.
void drawLogo(Scene& s) {
    QPainter& p = s.p;
    const double horizon = s.h * 0.72;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, kNight);
    sky.setColorAt(0.65, mix(QColor(60, 30, 60), kDusk, 0.4));
    sky.setColorAt(1, QColor(214, 120, 52));
    // The extra pixel lets the sky reach under the ground, so a fractional horizon shows no seam.
    p.fillRect(QRectF(0, 0, s.w, horizon + 1), sky);
    drawStars(s, horizon, 1.0 - 0.5 * ease(s.t, 0.3, 0.7));
    // The rising pyramid (behind the dunes).
    const double rise = ease(s.t, 0.0, 0.35);
    // The apex climbs from horizon + 4 to 0.12 of the height + 4 while the base stays fixed, so
    // the pyramid grows instead of sliding up. At height 200 the apex goes from 148 to 28. The
    // base lies below the crest of the dunes, which are painted later and hide it.
    const double apexY = horizon + 4 - (horizon - s.h * 0.12) * rise;
    // The capstone flares to full strength by t = 0.45 and settles at half strength between 0.55
    // and 0.8.
    drawPyramid(s, s.w * 0.5, apexY, horizon + s.h * 0.06, s.w * 0.36,
                ease(s.t, 0.33, 0.45) * (1.0 - 0.5 * ease(s.t, 0.55, 0.8)));
    // Dunes in front.
    QPainterPath dunes;
    dunes.moveTo(0, horizon);
    dunes.cubicTo(s.w * 0.25, horizon - s.h * 0.05, s.w * 0.4, horizon + s.h * 0.04, s.w * 0.6,
                  horizon + s.h * 0.02);
    dunes.cubicTo(s.w * 0.8, horizon, s.w * 0.9, horizon - s.h * 0.04, s.w, horizon - s.h * 0.01);
    // Running round the bottom corners turns the ridge line into a filled foreground.
    dunes.lineTo(s.w, s.h);
    dunes.lineTo(0, s.h);
    dunes.closeSubpath();
    QLinearGradient sand(0, horizon - s.h * 0.05, 0, s.h);
    sand.setColorAt(0, QColor(210, 150, 80));
    sand.setColorAt(1, QColor(120, 70, 36));
    // The pyramid's flare leaves a pen set for its rays, which would outline the dunes.
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawPath(dunes);
    // Hieroglyph band along the bottom, slowly drifting.
    drawGlyphBand(s, s.h * 0.86, s.h * 0.14, s.t * s.w * 0.15, QColor(190, 140, 80));
    // The name.
    const double appear = ease(s.t, 0.42, 0.62);
    // The highlight travels from -0.2 to 1.2, beginning and ending outside the letters, and sets
    // off as the name reaches full opacity.
    drawGoldTitle(s, QStringLiteral("ZORVATH"), QRectF(0, s.h * 0.62, s.w, s.h * 0.2), s.h * 0.17,
                  appear, -0.2 + 1.4 * ease(s.t, 0.6, 0.95));
    // Out to black at the very end. It starts lit, as its still (the first frame) stands on the
    // logo screen before it plays.
    const double black = ease(s.t, 0.94, 1.0);
    if (black > 0) {
        p.fillRect(QRectF(0, 0, s.w, s.h), QColor(0, 0, 0, int(255 * black)));
    }
}

// vabout: a torchlit passage inside the pyramid; the name glows in a cartouche while dust drifts.
void drawAbout(Scene& s) {
    QPainter& p = s.p;
    // The sandstone wall, with blocks, drifting slowly to the left.
    QLinearGradient wall(0, 0, 0, s.h);
    wall.setColorAt(0, QColor(120, 80, 46));
    wall.setColorAt(0.5, QColor(176, 126, 74));
    wall.setColorAt(1, QColor(96, 62, 36));
    p.fillRect(QRectF(0, 0, s.w, s.h), wall);
    const double pan = s.t * s.w * 0.25;
    const double blockH = s.h / 8;
    const double blockW = s.w / 5;
    p.setPen(QPen(QColor(80, 50, 28, 140), std::max(1.0, s.w / 300)));
    for (int row = 0; row < 8; ++row) {
        const double y = row * blockH;
        p.drawLine(QPointF(0, y), QPointF(s.w, y));
        // Joints repeat every blockW, so only the remainder of the pan matters. With blocks of 80
        // and a pan of 100, even rows start at -20 and odd rows, half a block further, at 20. The
        // start is at most half a block inside the picture, so no joint is missed at the left.
        const double shift = (row % 2) * blockW / 2 - std::fmod(pan, blockW);
        for (double x = shift; x < s.w; x += blockW) {
            p.drawLine(QPointF(x, y), QPointF(x, y + blockH));
        }
    }
    // Two friezes of hieroglyphs.
    drawGlyphBand(s, s.h * 0.06, s.h * 0.12, pan * 1.2, QColor(200, 152, 92));
    // The extra 0.37 of the width keeps the lower frieze from showing the same signs right below
    // the upper one. Both run 1.2 times as fast as the wall.
    drawGlyphBand(s, s.h * 0.82, s.h * 0.12, pan * 1.2 + s.w * 0.37, QColor(200, 152, 92));
    // The torches, at the edges.
    drawTorch(s, s.w * 0.1, s.h * 0.44, s.h / 170);
    drawTorch(s, s.w * 0.9, s.h * 0.44, s.h / 170);
    // The cartouche with the name.
    const QRectF cart(s.w * 0.24, s.h * 0.33, s.w * 0.52, s.h * 0.34);
    // One and a half swings over the movie, between 0 and 1, which moves the halo's centre alpha
    // between 70 and 120.
    const double pulse = 0.5 + 0.5 * std::sin(s.t * 2 * kPi * 1.5);
    QRadialGradient halo(cart.center(), cart.width() * 0.75);
    halo.setColorAt(0, QColor(255, 210, 120, int(70 + 50 * pulse)));
    halo.setColorAt(1, QColor(255, 200, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(cart.center(), cart.width() * 0.75, cart.height() * 1.2);
    p.setBrush(QColor(236, 200, 140));
    p.setPen(QPen(kGold, std::max(2.0, s.h / 60)));
    p.drawRoundedRect(cart, cart.height() / 2, cart.height() / 2);
    p.setPen(QPen(kGold.darker(130), std::max(1.0, s.h / 120)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cart.adjusted(s.h / 40, s.h / 40, -s.h / 40, -s.h / 40), cart.height() / 2.4,
                      cart.height() / 2.4);
    const double appear = ease(s.t, 0.05, 0.3);
    // The shine sweeps 1.6 times: it starts over at t = 0.625. The jump back from 1.2 to -0.2 is
    // not seen, as the highlight is outside the cartouche at both values.
    drawGoldTitle(s, QStringLiteral("ZORVATH"), cart, cart.height() * 0.42, appear,
                  -0.2 + 1.4 * std::fmod(s.t * 1.6, 1.0));
    // Dust motes in the torchlight.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        const double x =
            std::fmod(hash01(i) * s.w + s.t * s.w * (0.05 + 0.1 * hash01(i + 100)), s.w);
        // Motes rise and come in again at the bottom. fmod keeps the sign of its first argument,
        // so s.h is added: the rise takes off at most 0.2 of the height, and the sum stays
        // positive.
        const double y = std::fmod(hash01(i + 50) * s.h - s.t * s.h * 0.2 + s.h, s.h);
        // The integer division holds a mote's brightness for four frames; after that mote i takes
        // the value mote i + 1 had.
        p.setBrush(QColor(255, 230, 170, int(60 + 80 * hash01(i + s.frame / 4))));
        p.drawEllipse(QPointF(x, y), s.w / 320.0 + 0.3, s.w / 320.0 + 0.3);
    }
    const double black = std::max(1.0 - ease(s.t, 0.0, 0.08), ease(s.t, 0.93, 1.0));
    if (black > 0) {
        p.fillRect(QRectF(0, 0, s.w, s.h), QColor(0, 0, 0, int(255 * black)));
    }
}

// Fade from and to black at the ends of a movie.
void fadeEnds(Scene& s) {
    // The larger of the two fades wins, so one rectangle serves both ends. It covers what is
    // already painted, so a scene calls this last; frame 0 comes out black.
    const double black = std::max(1.0 - ease(s.t, 0.0, 0.08), ease(s.t, 0.92, 1.0));
    if (black > 0) {
        s.p.fillRect(QRectF(0, 0, s.w, s.h), QColor(0, 0, 0, int(255 * black)));
    }
}

// Fills the sky from the top down to the horizon with a two-colour gradient. It paints over that
// whole area, so stars and sun must come after it.
void drawDuskSky(Scene& s, double horizon, const QColor& top, const QColor& low) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, top);
    sky.setColorAt(1, low);
    s.p.fillRect(QRectF(0, 0, s.w, horizon + 1), sky);
}

// Dunes as layered ridges, shifted by `pan` (parallax: nearer layers move more).
void drawDunes(Scene& s, double horizon, double pan) {
    QPainter& p = s.p;
    // Flat ground goes down first, as the first ridge lies below the horizon and the strip between
    // would otherwise show whatever was there before.
    p.fillRect(QRectF(0, horizon, s.w, s.h - horizon), mix(kSandShade, kSandLight, 0.15));
    // Layers go from far to near, so nearer ridges cover farther ones. With the horizon at 100 and
    // a height of 200 they lie around 115, 145 and 175, with wave heights and pan growing by
    // layer.
    for (int layer = 0; layer < 3; ++layer) {
        const double depth = 1.0 + layer;
        const double base = horizon + (s.h - horizon) * (0.15 + 0.3 * layer);
        QPainterPath ridge;
        ridge.moveTo(0, s.h);
        // The ridge is sampled every 4 pixels, and the loop runs past s.w so that the last sample
        // reaches the right edge at widths that are not a multiple of 4.
        for (double x = 0; x <= s.w + 4; x += 4) {
            const double u = (x + pan * depth) / s.w;
            ridge.lineTo(x, base - s.h * 0.03 * (1 + layer) * std::sin(u * 5.1 + layer * 1.7));
        }
        ridge.lineTo(s.w, s.h);
        ridge.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(mix(kSandShade, kSandLight, 0.25 + 0.3 * layer));
        p.drawPath(ridge);
    }
}

// Draws a palm of height h standing on (x, baseY); the trunk leans right by 0.08 of h and the
// leaves start from its tip.
void drawPalm(Scene& s, double x, double baseY, double h) {
    QPainter& p = s.p;
    p.setPen(QPen(QColor(80, 50, 26), std::max(1.5, h * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, baseY), QPointF(x + h * 0.08, baseY - h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 96, 44));
    for (int k = 0; k < 6; ++k) {
        // y grows downwards, so negative angles point up. The six leaves fan out from -0.08 pi on
        // the right to -0.92 pi on the left, and the sine adds a sway of up to 0.1 radians.
        const double a = -kPi * (0.08 + 0.84 * k / 5.0) + 0.1 * std::sin(s.frame * 0.2 + k);
        QPainterPath leaf;
        const QPointF top(x + h * 0.08, baseY - h);
        leaf.moveTo(top);
        // The 0.15 * h added to the leaf's end makes the outer leaves hang below the trunk's tip
        // while the middle ones stay above it. The second curve returns by a different control
        // point, which gives the leaf its width.
        leaf.quadTo(top + QPointF(std::cos(a) * h * 0.3, std::sin(a) * h * 0.3 - h * 0.05),
                    top + QPointF(std::cos(a) * h * 0.45, std::sin(a) * h * 0.2 + h * 0.15));
        leaf.quadTo(top + QPointF(std::cos(a) * h * 0.25, std::sin(a) * h * 0.2), top);
        p.drawPath(leaf);
    }
}

// Draws a boat of length len centred on x, with hull, mast and sail measured from the water line.
// The same bob is added to every height, so the parts rise and sink as one.
void drawSailBoat(Scene& s, double x, double waterY, double len) {
    QPainter& p = s.p;
    const double bob = std::sin(s.frame * 0.35) * len * 0.02;
    QPainterPath hull;
    hull.moveTo(x - len / 2, waterY - len * 0.12 + bob);
    hull.quadTo(x, waterY + len * 0.1 + bob, x + len / 2, waterY - len * 0.14 + bob);
    hull.lineTo(x + len * 0.4, waterY - len * 0.04 + bob);
    hull.lineTo(x - len * 0.4, waterY - len * 0.03 + bob);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 58, 30));
    p.drawPath(hull);
    p.setPen(QPen(QColor(70, 40, 20), std::max(1.0, len / 50)));
    p.drawLine(QPointF(x, waterY - len * 0.05 + bob), QPointF(x, waterY - len * 0.9 + bob));
    QPainterPath sail;
    sail.moveTo(x, waterY - len * 0.86 + bob);
    sail.quadTo(x + len * 0.45, waterY - len * 0.45 + bob, x + len * 0.36,
                waterY - len * 0.12 + bob);
    sail.lineTo(x + len * 0.02, waterY - len * 0.14 + bob);
    sail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 232, 208));
    p.drawPath(sail);
}

// "The Telescope": the round view of a telescope turning over the night sky above the pyramid;
// the stars wheel slowly round the pole star, a golden planet drifts through.
void drawObserva(Scene& s) {
    QPainter& p = s.p;
    p.fillRect(QRectF(0, 0, s.w, s.h), QColor(4, 4, 14));
    const QPointF c(s.w / 2, s.h / 2);
    const double r = s.h * 0.46;
    QPainterPath lens;
    lens.addEllipse(c, r, r);
    p.save();
    // Sky, stars, planet and pyramid are cut to the round view. The clip has to be lifted by
    // restore before the rim is drawn, or the outer half of the rim's stroke would be lost.
    p.setClipPath(lens);
    QRadialGradient night(c, r);
    night.setColorAt(0, QColor(24, 26, 70));
    night.setColorAt(1, QColor(8, 8, 30));
    p.fillRect(QRectF(0, 0, s.w, s.h), night);
    const QPointF pole(c.x(), c.y() - r * 0.35);
    const double turn = s.t * 0.6;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // The pole is 0.35 r above the centre, so the farthest point of the lens is 1.35 r away.
        // Stars spread out to 1.5 r therefore keep the view filled as they turn.
        const double d = r * 1.5 * hash01(i * 5 + 1);
        // The turn is added to every star's angle alike, so the whole field wheels round the pole
        // by 0.6 radians, about 34 degrees, over the movie.
        const double a = hash01(i * 5 + 2) * 2 * kPi + turn;
        const QPointF at = pole + QPointF(std::cos(a) * d, std::sin(a) * d);
        const double tw = 0.6 + 0.4 * std::sin(s.frame * 0.4 + i);
        p.setBrush(QColor(255, 244, 214, int(230 * tw)));
        const double size = 0.6 + 1.6 * hash01(i * 5 + 3);
        p.drawEllipse(at, size, size);
    }
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(pole, 2.6, 2.6);
    // The planet crosses from 0.15 to 0.85 of the width and is highest at t = 0.5, raised by 0.3
    // r.
    const QPointF planet(s.w * (0.15 + 0.7 * s.t), c.y() + r * 0.1 - r * 0.3 * std::sin(s.t * kPi));
    QRadialGradient gp(planet, 12);
    gp.setColorAt(0, QColor(255, 230, 150));
    gp.setColorAt(0.6, kGold);
    gp.setColorAt(1, QColor(233, 165, 22, 0));
    p.setBrush(gp);
    p.drawEllipse(planet, 12, 12);
    // Painted after the stars and the planet, so they pass behind it. Its base lies at 1.05 r,
    // beyond the lens, and the clip trims it.
    drawPyramid(s, c.x(), c.y() + r * 0.45, c.y() + r * 1.05, r * 0.75,
                0.3 + 0.2 * std::sin(s.t * kPi));
    p.restore();
    // The brass rim of the telescope.
    p.setBrush(Qt::NoBrush);
    // The wide dark ring covers 0.97 r to 1.03 r; the thin bright one drawn next lies along its
    // inner edge as a gleam.
    p.setPen(QPen(kGold.darker(130), r * 0.06));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kGold, r * 0.02));
    p.drawEllipse(c, r * 0.97, r * 0.97);
    fadeEnds(s);
}

// "The Giza Pyramids": a slow pan past the three pyramids while the sun goes down behind them.
void drawPyrams(Scene& s) {
    const double horizon = s.h * 0.68;
    drawDuskSky(s, horizon, mix(QColor(60, 80, 150), QColor(24, 20, 60), s.t),
                mix(QColor(250, 190, 110), QColor(210, 90, 50), s.t));
    drawStars(s, horizon, ease(s.t, 0.5, 1.0));
    QPainter& p = s.p;
    // The sun's centre sinks from 0.55 to 1.05 of the horizon's height. The ground is painted
    // after it and hides the part that has set.
    const QPointF sun(s.w * 0.5, horizon * (0.55 + 0.5 * s.t));
    QRadialGradient g(sun, s.w * 0.12);
    g.setColorAt(0, QColor(255, 230, 160));
    g.setColorAt(0.35, QColor(255, 190, 90, 220));
    g.setColorAt(1, QColor(255, 150, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(sun, s.w * 0.12, s.w * 0.12);
    const double pan = s.t * s.w * 0.35;
    s.p.fillRect(QRectF(0, horizon, s.w, s.h - horizon), mix(kSandShade, kSandLight, 0.15));
    // The pyramids move at half the pan, the dunes at one to three times, and the palm at 1.6
    // times, which gives the depth. The feet reach a few pixels below the horizon, where drawDunes
    // paints over them.
    drawPyramid(s, s.w * 0.35 - pan * 0.5, horizon - s.h * 0.42, horizon + 4, s.w * 0.2, 0.3);
    drawPyramid(s, s.w * 0.72 - pan * 0.5, horizon - s.h * 0.38, horizon + 6, s.w * 0.18, 0.2);
    drawPyramid(s, s.w * 1.02 - pan * 0.5, horizon - s.h * 0.2, horizon + 8, s.w * 0.1, 0.0);
    drawDunes(s, horizon, pan);
    // The palm travels from 0.6 of the width to 0.04, since 1.6 * 0.35 = 0.56.
    drawPalm(s, s.w * 0.1 - pan * 1.6 + s.w * 0.5, s.h * 0.98, s.h * 0.3);
    // This band moves 1.2 pixels a frame, so unlike the pan its total way depends on the number of
    // frames.
    drawGlyphBand(s, s.h - s.h * 0.08, s.h * 0.08, s.frame * 1.2, QColor(90, 60, 34));
    fadeEnds(s);
}

// "Maren": one year of the Nile valley in six seconds: the sun crosses the sky again and again,
// the river rises over the fields and falls back, the fields turn green and then gold.
void drawMaren(Scene& s) {
    QPainter& p = s.p;
    const double horizon = s.h * 0.45;
    // Six days pass in the movie; `day` runs from 0 at sunrise to 1 at sunset and starts over.
    // sin(day * kPi) is 0 at both ends and 1 at noon, and drives both the sky colours and the
    // sun's height.
    const double day = std::fmod(s.t * 6.0, 1.0);
    drawDuskSky(s, horizon, mix(QColor(30, 40, 100), QColor(90, 140, 210), std::sin(day * kPi)),
                mix(QColor(230, 140, 80), QColor(250, 220, 170), std::sin(day * kPi)));
    const QPointF sun(s.w * (0.1 + 0.8 * day), horizon - horizon * 0.8 * std::sin(day * kPi));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(sun, s.w * 0.035, s.w * 0.035);
    // Painted after the sun, so the ground covers the lower part of its disc at sunrise and
    // sunset.
    p.fillRect(QRectF(0, horizon, s.w, s.h - horizon), kSandMid);
    // Fields on both banks: green while the water is low after the flood, gold at harvest.
    const double flood = std::max(0.0, std::sin(s.t * kPi * 2.0 - 0.3));
    const QColor field = mix(QColor(92, 150, 60), QColor(220, 180, 60), ease(s.t, 0.55, 0.8));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double y = horizon + 10 + r * (s.h - horizon) / 4.3;
            const double w = s.w * 0.1 + r * s.w * 0.01;
            p.setBrush(field.darker(100 + 8 * ((r + c) % 2)));
            // Left fields are counted outwards from 0.36 of the width and right ones from 0.64.
            // Rows are spaced by a 4.3th of the ground but only a fifth high, which leaves strips
            // between them, and nearer rows are slightly wider.
            p.drawRect(QRectF(s.w * 0.36 - (c + 1) * (w + 5), y, w, (s.h - horizon) / 5));
            p.drawRect(QRectF(s.w * 0.64 + c * (w + 5), y, w, (s.h - horizon) / 5));
        }
    }
    // In a picture 400 wide the river swells from 48 to 228 pixels. At its fullest it reaches over
    // the inner fields, so it must be painted after them.
    const double width = s.w * (0.12 + 0.45 * flood);
    QLinearGradient water(0, horizon, 0, s.h);
    water.setColorAt(0, QColor(70, 120, 170, 230));
    water.setColorAt(1, QColor(30, 70, 130, 230));
    p.setBrush(water);
    p.drawRect(QRectF(s.w / 2 - width / 2, horizon, width, s.h - horizon));
    drawPyramid(s, s.w * 0.82, horizon - s.h * 0.2, horizon, s.w * 0.1, 0.2);
    // The counter runs from 1 to 12. Using 11.99 instead of 12 keeps the last frame, t = 1, at 12
    // and not 13. The shine follows the sun, one sweep a day.
    drawGoldTitle(s, QString::number(1 + int(s.t * 11.99)),
                  QRectF(s.w * 0.02, s.h * 0.02, s.w * 0.2, s.h * 0.14), s.h * 0.1, 0.9, day);
    fadeEnds(s);
}

// "The River": a sailing boat glides down the Nile at dusk, palms passing on the far bank.
void drawNile(Scene& s) {
    QPainter& p = s.p;
    const double horizon = s.h * 0.5;
    drawDuskSky(s, horizon, QColor(40, 36, 100), QColor(240, 150, 80));
    drawStars(s, horizon, 0.4);
    QLinearGradient water(0, horizon, 0, s.h);
    water.setColorAt(0, QColor(200, 120, 80));
    water.setColorAt(0.3, QColor(60, 90, 150));
    water.setColorAt(1, QColor(20, 40, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawRect(QRectF(0, horizon, s.w, s.h - horizon));
    // Far bank with palms sliding past.
    p.setBrush(QColor(60, 80, 40));
    p.drawRect(QRectF(0, horizon - 4, s.w, 8));
    const double pan = s.t * s.w * 0.8;
    for (int i = 0; i < 10; ++i) {
        // Palms are 0.17 of the width apart and wrap round after 1.6 widths, between -0.2 and 1.4,
        // so they leave and return out of sight. The added 4 widths keep the first argument of
        // fmod positive, as the pan takes off at most 0.8.
        const double x = std::fmod(i * s.w * 0.17 - pan + s.w * 4, s.w * 1.6) - s.w * 0.2;
        drawPalm(s, x, horizon, s.h * (0.12 + 0.05 * hash01(i)));
    }
    // At 0.3 of the pan the pyramid goes from 1.1 widths, just out of view, to 0.86.
    drawPyramid(s, std::fmod(s.w * 1.1 - pan * 0.3, s.w * 1.5), horizon - s.h * 0.16, horizon - 2,
                s.w * 0.09, 0.1);
    // Ripples.
    p.setPen(QPen(QColor(255, 210, 160, 90), 1.2));
    for (int i = 0; i < 24; ++i) {
        const double y = horizon + 8 + hash01(i * 7) * (s.h - horizon - 10);
        // Lower ripples count as nearer: from the horizon to the bottom edge the speed grows from
        // about 2 to 3 pixels a frame and the length from 15 to 20.
        const double x = std::fmod(hash01(i * 7 + 1) * s.w + s.frame * (1 + y / s.h * 2), s.w);
        p.drawLine(QPointF(x, y), QPointF(x + 10 + y / s.h * 10, y));
    }
    // The boat keeps its place at the centre and merely bobs; the passing bank and ripples make it
    // seem to sail.
    drawSailBoat(s, s.w * 0.5, s.h * 0.8, s.w * 0.3);
    fadeEnds(s);
}

} // namespace tool::movies

using namespace tool::movies;

// Checks the arguments, finds the scene, loads the title font and then renders either one still or
// the numbered frames. It returns 2 for wrong arguments and 1 when a font, folder or picture
// fails.
int main(int argc, char** argv) {
    // Qt's fonts need a QGuiApplication, so it is created before the font is loaded or text is
    // drawn.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 5 || args.size() > 6) {
        err << "usage: zorvath-moviemaker SCENE WIDTH HEIGHT FRAMES FOLDER|STILL.jpg [TITLE-FONT]\n";
        return 2;
    }
    SceneTable scenes = {
        {QStringLiteral("logo"), drawLogo},       {QStringLiteral("about"), drawAbout},
        {QStringLiteral("observa"), drawObserva}, {QStringLiteral("pyrams"), drawPyrams},
        {QStringLiteral("maren"), drawMaren},     {QStringLiteral("nile"), drawNile},
    };
    // The rooms' own movies, one source a room family (tools/resources/movies/).
    addRoomScenes(scenes);
    const auto found = scenes.find(args[0]);
    // An unknown name gives an empty function, which the check below reports together with bad
    // numbers.
    const std::function<void(Scene&)> scene =
        found != scenes.end() ? found->second : std::function<void(Scene&)>();
    bool okW = false;
    bool okH = false;
    bool okF = false;
    const int width = args[1].toInt(&okW);
    const int height = args[2].toInt(&okH);
    const int frames = args[3].toInt(&okF);
    if (!scene || !okW || !okH || !okF || width < 16 || height < 16 || frames < 1) {
        err << "zorvath-moviemaker: unknown scene or bad size: " << args.join(QLatin1Char(' '))
            << "\n";
        return 2;
    }
    QString family;
    if (args.size() == 6) {
        const int id = QFontDatabase::addApplicationFont(args[5]);
        if (id < 0) {
            err << "zorvath-moviemaker: cannot load the title font " << args[5] << "\n";
            return 1;
        }
        // value(0) gives an empty string if the font names no family, and titleFont then falls
        // back to serif.
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // The ending is compared with case, so a name in .JPG is taken as a folder. FRAMES must be
    // valid for a still too, though it is not used.
    if (args[4].endsWith(QLatin1String(".jpg"))) {
        // A still: the movie's first frame as a picture, for a screen to show before it plays.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // t = 0 and frame 0 are the same values the loop below gives its first frame, so the still
        // matches the movie's start.
        Scene s{painter, double(width), double(height), 0.0, 0, family};
        scene(s);
        // The painter has to finish before the image is saved.
        painter.end();
        if (!image.save(args[4], "JPG", 92)) {
            err << "zorvath-moviemaker: cannot write " << args[4] << "\n";
            return 1;
        }
        return 0;
    }
    const QDir folder(args[4]);
    // mkpath also succeeds for a folder that exists. Nothing is cleared, so frames of an earlier,
    // longer run stay there.
    if (!QDir().mkpath(folder.path())) {
        err << "zorvath-moviemaker: cannot make " << folder.path() << "\n";
        return 1;
    }
    for (int f = 0; f < frames; ++f) {
        // A fresh image and painter for every frame keep pens, clips and opacity from carrying
        // over, so a frame depends on its own number and not on the one before.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Dividing by frames - 1 makes the last frame land on t = 1, where the fades end in black:
        // 4 frames give 0, 1/3, 2/3 and 1. A single frame gets 0, which avoids dividing by 0.
        Scene s{painter, double(width), double(height), frames > 1 ? double(f) / (frames - 1) : 0.0,
                f,       family};
        scene(s);
        painter.end();
        // Four digits are the minimum width: 7 gives frame0007.png, while 10000 gets five digits.
        const QString name =
            folder.filePath(QStringLiteral("frame%1.png").arg(f, 4, 10, QLatin1Char('0')));
        // The first failed write ends the run, and the frames written before it stay in the
        // folder.
        if (!image.save(name)) {
            err << "zorvath-moviemaker: cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
