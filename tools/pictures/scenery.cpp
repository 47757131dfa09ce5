/*
 * Paints the landscapes, stone and gold surfaces, lettering, small figures and answer marks that
 * pictures are composed of, straight into a QImage. Textured shapes follow one path: copy the
 * image, paint stone or sand on the copy, then blend it back through a Field mask of the shape;
 * gold is gilded through a mask instead. Shapes are given in logical units, while the per-pixel
 * loops run over device pixels. Variation comes from the seed, so changing the order of Dice draws
 * changes the picture. Functions that mix QPainter with pixel work end the painter first. The
 * people and the camel draw with the caller's painter and leave its pen and brush changed.
 */
#include "scenery.h"

#include "glyphs.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <map>

namespace tool::pictures {

namespace {

float fl(double v) {
    return static_cast<float>(v);
}

// Registers a font file with Qt once per process and remembers the family name under its path. A
// failure is remembered too, so the warning appears once per file and later calls return the first
// call's fallback.
QString loadedFamily(const QString& file, const QString& fallback) {
    static std::map<QString, QString> families;
    const auto found = families.find(file);
    if (found != families.end())
        return found->second;
    QString family = fallback;
    const int id = QFontDatabase::addApplicationFont(file);
    // Both checks are needed: a negative id means the file did not load, and an empty family list
    // would make first() invalid.
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        family = QFontDatabase::applicationFontFamilies(id).first();
    else
        QTextStream(stderr) << "zorvath-pictures: cannot load " << file << ", using " << fallback
                            << " (install the Debian font package)\n";
    families[file] = family;
    return family;
}

// Copies `src` into `img` where the mask covers.
void blendIn(QImage& img, const QImage& src, const Field& m) {
    // The check covers the mask but not src, which is read at the same coordinates and so must be
    // as large as img. The callers here meet this by passing altered copies of img.
    requireSameSize(img, m, "blendIn");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The mask value is the blend weight, so soft mask edges mix both images and pixels at
            // zero keep what img already had.
            const float a = m.at(x, y);
            if (a > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(src, x, y), a));
        }
}

} // namespace

QFont pictureFont(Face face, double pixelSize) {
    const QString family =
        face == Face::Title
            ? loadedFamily(
                  QStringLiteral("/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf"),
                  QStringLiteral("DejaVu Serif"))
            : loadedFamily(QStringLiteral("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"),
                           QStringLiteral("DejaVu Sans"));
    QFont f(family);
    // Qt takes whole pixels here, so 17.5 becomes 18. A size below 0.5 would round to 0, which Qt
    // refuses with a warning.
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(true);
    return f;
}

QPainterPath roundRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Fills the area with a vertical gradient, then scatters glowing stars over it. Zero or fewer
// stars leaves the plain gradient.
void sky(QImage& img, const QRect& area, const QColor& top, const QColor& horizon, int stars,
         uint32_t seed) {
    {
        // The inner scope ends this painter before addGlow changes the same image.
        QPainter p(&img);
        QLinearGradient g(area.topLeft(), area.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(0.65, mixColour(top, horizon, 0.55f));
        g.setColorAt(1, horizon);
        p.fillRect(area, g);
    }
    Dice d(seed);
    for (int i = 0; i < stars; ++i) {
        // Stars keep to the upper 70% of the area: with top 0 and height 200, y stays between 0
        // and 140, clear of the bright band above the horizon.
        const QPointF at(d.uniform(fl(area.left()), fl(area.right())),
                         d.uniform(fl(area.top()), fl(area.top() + area.height() * 0.7)));
        // Drawn before the radius in the next statement; swapping the two would change the stars
        // for a given seed.
        const float b = d.uniform(0.25f, 0.9f);
        addGlow(img, at, d.uniform(1.5f, 3.2f), QColor(255, 244, 214), b);
    }
}

// Paints four ridges from back to front, each covering the lower part of the ones before it. Every
// ridge is a closed shape reaching the bottom edge, used as the mask for a freshly coloured sheet
// of sand.
void dunes(QImage& img, int horizon, uint32_t seed, float light) {
    const int w = logicalSize(img).width();
    const int h = logicalSize(img).height();
    Dice d(seed);
    const int layers = 4;
    for (int layer = 0; layer < layers; ++layer) {
        // Runs 0, 1/3, 2/3, 1 from the farthest ridge to the nearest. The division needs at least
        // two layers.
        const double t = double(layer) / (layers - 1);
        // The squared term widens the spacing towards the viewer. With horizon 100 and h 200 the
        // base lines fall at about 105, 112, 126 and 147.
        const double baseY = horizon + (h - horizon) * (0.05 + 0.32 * t * t + 0.1 * t);
        const double amp = 6 + 16 * t;
        const double phase = d.uniform(0, 6.28f);
        // Gives between 1.4 and 2.6 full waves across the width, whatever the width is.
        const double freq = d.uniform(1.4f, 2.6f) / static_cast<float>(w) * 6.28;
        QPainterPath ridge;
        ridge.moveTo(0, h);
        // Samples the crest every 4 units. The second, faster sine has its own phase so the ridge
        // does not look like a regular wave; together they lift it at most 1.4 times amp above
        // baseY.
        for (int x = 0; x <= w; x += 4)
            ridge.lineTo(x, baseY - amp * std::sin(x * freq + phase) -
                                amp * 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
        ridge.lineTo(w, h);
        ridge.closeSubpath();
        const QColor far = mixColour(QColor(196, 140, 96), QColor(150, 100, 80), 0.2f);
        const QColor near = QColor(224, 170, 98);
        QColor c = mixColour(far, near, fl(t));
        c = scaled(c, light);
        // The copy supplies an image of matching size; its contents are painted over completely,
        // and the ridge mask decides what reaches img.
        QImage sand = img.copy();
        {
            QPainter p(&sand);
            // Starts one amp above the base line. Crests higher than that keep the first, lightest
            // colour, because a Qt gradient pads beyond its ends by default.
            QLinearGradient g(0, baseY - amp, 0, h);
            g.setColorAt(0, scaled(c, 1.12f));
            g.setColorAt(0.35, c);
            g.setColorAt(1, scaled(c, 0.72f));
            p.fillRect(logicalRect(sand), g);
        }
        // Fine grain.
        for (int y = 0; y < sand.height(); ++y)
            for (int x = 0; x < sand.width(); ++x) {
                // The noise comes from the pixel position and layer, not from the Dice, so it
                // leaves the ridge shapes untouched. Red and green shift equally and blue a little
                // less, which keeps the grain sandy.
                const float n = (hash01(x, y, seed + 17 + layer) - 0.5f) * 10.0f;
                Rgb px = pixel(sand, x, y);
                setPixel(sand, x, y, {px.r + n, px.g + n, px.b + n * 0.7f});
            }
        const Field m = pathMask(logicalSize(img), ridge);
        blendIn(img, sand, m);
    }
}

void pyramid(QImage& img, QPointF apex, double halfBase, double baseY, uint32_t seed, bool goldCap,
             float light) {
    // Must be positive, so the apex has to lie above baseY; the cap width below divides by it.
    const double height = baseY - apex.y();
    // The visible foot of the two faces: the edge between them runs a little right of centre.
    const QPointF left(apex.x() - halfBase, baseY);
    const QPointF right(apex.x() + halfBase, baseY);
    // With halfBase 100 the lit face is 128 wide at the foot and the shaded one 72. The foot sits
    // 2 lower than the corners, which makes the near edge come forward.
    const QPointF ridgeFoot(apex.x() + halfBase * 0.28, baseY + 2);
    QPainterPath lit, shade;
    lit.moveTo(apex);
    lit.lineTo(left);
    lit.lineTo(ridgeFoot);
    lit.closeSubpath();
    shade.moveTo(apex);
    shade.lineTo(ridgeFoot);
    shade.lineTo(right);
    shade.closeSubpath();
    QImage stone = img.copy();
    StoneTone tone = sandstone();
    tone.scale = fl(std::max(20.0, height / 3));
    // The extra 3 units of height cover the ridge foot, which reaches 2 below baseY.
    paintStone(stone, QRectF(left.x(), apex.y(), 2 * halfBase, height + 3).toAlignedRect(), tone,
               seed);
    // Courses of blocks: darker lines across both faces.
    {
        // About one course per 7 units: height 140 gives 20 courses and so 19 lines. Heights under
        // 35 stay at 4 courses, and from 280 up the count stays at 40.
        const int courses = std::clamp(static_cast<int>(height / 7), 4, 40);
        QPainter p(&stone);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(110, 72, 40, 120), std::max(0.8, height / 260)));
        for (int i = 1; i < courses; ++i) {
            // The lines run the full width of the base even near the top; the face masks cut them
            // to the triangle later.
            const double y = apex.y() + height * i / courses;
            p.drawLine(QPointF(left.x(), y), QPointF(right.x(), y));
        }
    }
    Field mLit = pathMask(logicalSize(img), lit);
    Field mShade = pathMask(logicalSize(img), shade);
    QImage litStone = stone.copy();
    // One field serves both faces, refilled with a single factor each time. Both start from the
    // same stone, so texture and courses run on across the edge and just the brightness differs.
    Field f(logicalSize(img), 1.0f);
    for (float& v : f.v)
        v = 1.08f * light;
    multiplyBy(litStone, f);
    QImage shadeStone = stone.copy();
    for (float& v : f.v)
        v = 0.6f * light;
    multiplyBy(shadeStone, f);
    blendIn(img, litStone, mLit);
    blendIn(img, shadeStone, mShade);
    if (goldCap) {
        // Twelve percent of the height, but at least 6 so that a small pyramid still shows its
        // cap.
        const double capH = std::max(6.0, height * 0.12);
        // Similar triangles keep the cap's sides on the pyramid's slopes: halfBase 100, height 200
        // and capH 24 give a half width of 12.
        const double capW = halfBase * capH / height;
        QPainterPath cap;
        cap.moveTo(apex);
        cap.lineTo(apex.x() - capW, apex.y() + capH);
        cap.lineTo(apex.x() + capW, apex.y() + capH);
        cap.closeSubpath();
        gild(img, pathMask(logicalSize(img), cap),
             QRectF(apex.x() - capW, apex.y(), 2 * capW, capH), 1.2f, seed + 3);
    }
}

void palm(QImage& img, QPointF foot, double height, uint32_t seed, float light) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice d(seed);
    // The crown shifts sideways by up to 18% of the height, in either direction.
    const double lean = d.uniform(-0.18f, 0.18f) * height;
    const QPointF top(foot.x() + lean, foot.y() - height);
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-height * 0.05, 0));
    // The trunk narrows from a tenth of the height at the foot to 3 units at the top, both edges
    // bending through a control point halfway up.
    trunk.quadTo(QPointF(foot.x() + lean * 0.2, foot.y() - height * 0.5), top + QPointF(-1.5, 0));
    trunk.lineTo(top + QPointF(1.5, 0));
    trunk.quadTo(QPointF(foot.x() + lean * 0.2 + height * 0.04, foot.y() - height * 0.5),
                 foot + QPointF(height * 0.05, 0));
    trunk.closeSubpath();
    p.fillPath(trunk, scaled(QColor(112, 74, 42), light));
    p.setPen(QPen(scaled(QColor(80, 50, 28), light), 1));
    // Ten bark rings, from 0.1 to 0.91 of the height. Their centres move sideways with t squared,
    // which roughly follows the curved trunk.
    for (double t = 0.1; t < 0.95; t += 0.09) {
        const QPointF c(foot.x() + lean * t * t, foot.y() - height * t);
        p.drawLine(c + QPointF(-height * 0.04, 0), c + QPointF(height * 0.04, -2));
    }
    const int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
        // Fans the leaves from right to left. Angles are negative because y grows downwards:
        // before the jitter, i = 0 gives -9 degrees, i = 3 points straight up and i = 6 gives
        // -171.
        const double a = -3.14159 * (0.05 + 0.9 * i / (leaves - 1)) + d.uniform(-0.1f, 0.1f);
        const double len = height * d.uniform(0.38f, 0.5f);
        // The added 0.35 makes the leaves droop. The middle one ends about 0.2 len above the
        // crown, while the outermost end about 0.26 len below it.
        const QPointF end(top.x() + std::cos(a) * len,
                          top.y() + std::sin(a) * len * 0.55 + len * 0.35);
        const QPointF mid(top.x() + std::cos(a) * len * 0.5,
                          top.y() + std::sin(a) * len * 0.5 - len * 0.05);
        QPainterPath leaf;
        leaf.moveTo(top);
        // Out along an upper curve and back along a lower one, so the leaf is a thin blade pointed
        // at both ends.
        leaf.quadTo(mid + QPointF(0, -len * 0.1), end);
        leaf.quadTo(mid + QPointF(0, len * 0.08), top);
        const QColor green =
            scaled(mixColour(QColor(46, 104, 46), QColor(92, 140, 60), d.uniform()), light);
        p.fillPath(leaf, green);
    }
}

// Strokes the same path four times, each stroke narrower than the last, so the wider ones remain
// visible as banks. For width 20 the strokes are 34, 26, 20 and 7 wide.
void river(QImage& img, const QPainterPath& path, double width, float light) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(QColor(72, 112, 46), light), width * 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(scaled(QColor(112, 150, 62), light), width * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(scaled(QColor(34, 86, 140), light), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(scaled(QColor(90, 150, 200), light), width * 0.35, Qt::DashLine, Qt::RoundCap));
    p.drawPath(path);
}

void torchWall(QImage& img, const std::vector<Light>& lights, float ambient, uint32_t seed,
               int rowHeight) {
    const QRect area = logicalRect(img);
    paintStone(img, area, sandstone(), seed);
    Field blockTone;
    // Also fills blockTone, which the next step needs to give the blocks their differing
    // brightness.
    const Field blocks = blockMask(logicalSize(img), area, rowHeight, rowHeight * 2, rowHeight * 4,
                                   2.5f, seed + 1, &blockTone);
    multiplyBy(img, blockTone);
    // The inverted block mask is the joints, which are darkened before the relief is shaded.
    fillMask(img, invert(blocks), scaled(sandstone().dark, 0.45f), 0.75f);
    shadeRelief(img, blurred(blocks, 1.3f), 3.0f);
    // Lighting comes last so that it acts on the finished wall, joints and relief included.
    applyLights(img, lights, ambient);
}

void stoneSlab(QImage& img, const QPainterPath& shape, const StoneTone& tone, uint32_t seed,
               float bevel, float shadowOpacity) {
    const Field m = pathMask(logicalSize(img), shape);
    // Goes on img before the surface is blended in, so the slab covers the shadow inside its own
    // outline.
    dropShadow(img, m, QPointF(2, 3), 3.0f, shadowOpacity);
    QImage surface = img.copy();
    // One unit larger than the shape on every side, so partly covered edge pixels find stone to
    // blend with.
    paintStone(surface, shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1), tone, seed);
    // Blurring the mask turns its hard edge into a slope, which the relief shading reads as a
    // bevel; a larger bevel value widens it.
    shadeRelief(surface, blurred(m, bevel), 3.5f, &m);
    blendIn(img, surface, m);
}

void goldLine(QImage& img, const QPainterPath& shape, double width, uint32_t seed) {
    // The stroke is centred on the path, so half of the width falls outside the shape.
    const Field rim = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setPen(QPen(Qt::black, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
    dropShadow(img, rim, QPointF(1, 1), 1.0f, 0.5f);
    gild(img, rim, shape.boundingRect(), fl(width) * 0.45f, seed);
}

void tablet(QImage& img, const QRectF& r, uint32_t seed) {
    StoneTone t = limestoneTone();
    t.scale = 120.0f;
    stoneSlab(img, roundRect(r, 6), t, seed);
    // The line is inset by 5 on each side, so r must be more than 10 wide and high.
    goldLine(img, roundRect(r.adjusted(5, 5, -5, -5), 4), 2.0, seed + 1);
}

void darkPlate(QImage& img, const QRectF& r, uint32_t seed) {
    StoneTone t = shadowStone();
    stoneSlab(img, roundRect(r, 6), t, seed);
    goldLine(img, roundRect(r.adjusted(4, 4, -4, -4), 4), 2.0, seed + 1);
}

// Builds two masks, the letters and a thicker version of them, then layers shadow, brown outline
// and gold. The outline must be filled before the gilding or it would cover the letters.
void goldText(QImage& img, const QString& text, const QRectF& box, const QFont& font, int flags,
              uint32_t seed) {
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box, flags, text);
    });
    const Field outline = renderMask(logicalSize(img), [&](QPainter& p) {
        QPainterPath path;
        const QFontMetricsF fm(font);
        // Outline drawn from a text path, aligned as drawText aligns a single line.
        const QRectF tight = fm.boundingRect(box, flags, text);
        // addText lays the string out in one line without wrapping, so the text has to fit the box
        // as a single line for outline and letters to match.
        path.addText(QPointF(tight.left(), tight.top() + fm.ascent()), font, text);
        p.setRenderHint(QPainter::Antialiasing);
        // Half the pen falls outside the letter: a 44 pixel font gets a pen of 4 and so a rim of
        // 2. Fonts of 22 pixels or less use the minimum of 2.
        p.setPen(QPen(Qt::black, std::max(2.0, font.pixelSize() / 11.0), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(path);
    });
    dropShadow(img, outline, QPointF(1.5, 2), 2.0f, 0.6f);
    fillMask(img, outline, QColor(60, 30, 10), 1.0f);
    gild(img, m, box, 1.0f, seed);
}

void inkText(QImage& img, const QString& text, const QRectF& box, const QFont& font,
             const QColor& colour, int flags) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

void goldStar(QImage& img, QPointF centre, double radius, int points, float glow) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners. Five points give ten corners
        // 36 degrees apart; with radius 20 the inner ones lie at 9.
        const double a = -3.14159265 / 2 + i * 3.14159265 / points;
        const double r = (i % 2 == 0) ? radius : radius * (points == 5 ? 0.45 : 0.42);
        const QPointF q(centre.x() + std::cos(a) * r, centre.y() + std::sin(a) * r);
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    if (glow > 0)
        addGlow(img, centre, fl(radius * 2.2), QColor(255, 210, 120), glow);
    const Field m = pathMask(logicalSize(img), star);
    // The blurred mask spreads past the star and leaves a soft dark edge around the gold that
    // follows.
    fillMask(img, blurred(m, 1.2f), QColor(60, 30, 10), 0.8f);
    gild(img, m, star.boundingRect(), fl(std::max(0.6, radius / 8)), 11);
}

void pictureFrame(QImage& img, float vignetteStrength) {
    // Done before the frame is drawn, so the border keeps its full brightness.
    if (vignetteStrength > 0)
        vignette(img, vignetteStrength);
    const QSize size = logicalSize(img);
    const QRectF r(1.5, 1.5, size.width() - 3, size.height() - 3);
    const Field dark = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 5));
        p.setBrush(Qt::NoBrush);
        // The pen of 5 is centred 1 unit in and so covers the outer 3.5 units. The gold line,
        // centred 3 units in and 2.4 wide, then hides the part from 1.8 inwards.
        p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    });
    fillMask(img, dark, QColor(60, 30, 10), 1.0f);
    QPainterPath rim;
    rim.addRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    goldLine(img, rim, 2.4, 91);
}

void darkenBottom(QImage& img, int from, float strength) {
    for (int y = devicePixels(from); y < img.height(); ++y) {
        // The darkening grows over 40 logical units and then holds. With from 200 and strength
        // 0.5, a row at 220 keeps 75% of its brightness and rows from 240 down keep 50%. from must
        // not be negative, since it sets the first row.
        const float t = clamp01((logicalAt(y) - fl(from)) / 40.0f) * strength;
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t)});
        }
    }
}

namespace {
// Leaves its thick pen set on the painter, which is why the figures switch to NoPen before filling
// a head. The round cap reaches half of w beyond each end.
void limb(QPainter& p, QPointF a, QPointF b, double w, const QColor& c) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}
} // namespace

// The foot point is the ground midway between the two feet, and h is nearly the full height: for h
// 100 the head ends 99.5 above the ground.
void walkingPerson(QPainter& p, QPointF foot, double h, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = h * 0.09;
    const QPointF hip(foot.x(), foot.y() - h * 0.48);
    const QPointF neck(foot.x() + h * 0.02, foot.y() - h * 0.82);
    limb(p, hip, QPointF(foot.x() - h * 0.16, foot.y()), w, c);
    limb(p, hip, QPointF(foot.x() + h * 0.16, foot.y()), w, c);
    limb(p, hip, neck, w * 1.6, c);
    limb(p, neck + QPointF(0, h * 0.05), QPointF(foot.x() - h * 0.16, foot.y() - h * 0.5), w * 0.8,
         c);
    limb(p, neck + QPointF(0, h * 0.05), QPointF(foot.x() + h * 0.18, foot.y() - h * 0.52), w * 0.8,
         c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(neck.x() + h * 0.02, neck.y() - h * 0.09), h * 0.075, h * 0.085);
    // A short kilt.
    QPainterPath kilt;
    // Filled after the legs so that it covers their tops.
    kilt.moveTo(hip + QPointF(-h * 0.08, -h * 0.04));
    kilt.lineTo(hip + QPointF(h * 0.08, -h * 0.04));
    kilt.lineTo(hip + QPointF(h * 0.13, h * 0.12));
    kilt.lineTo(hip + QPointF(-h * 0.12, h * 0.12));
    kilt.closeSubpath();
    p.fillPath(kilt, QColor(240, 232, 210));
}

// The point g lies on the ground beneath the body. Both knees and both hands end at its y, and the
// limbs are thicker for their size than those of the adults.
void crawlingBaby(QPainter& p, QPointF g, double h, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = h * 0.16;
    const QPointF hip(g.x() - h * 0.45, g.y() - h * 0.55);
    const QPointF shoulder(g.x() + h * 0.35, g.y() - h * 0.6);
    limb(p, hip, shoulder, w * 1.8, c);
    limb(p, hip, QPointF(hip.x() - h * 0.15, g.y()), w, c);           // knee on the ground
    limb(p, hip, QPointF(hip.x() + h * 0.12, g.y()), w, c);           // other knee
    limb(p, shoulder, QPointF(shoulder.x() - h * 0.08, g.y()), w, c); // hand
    limb(p, shoulder, QPointF(shoulder.x() + h * 0.14, g.y()), w, c); // other hand
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(shoulder.x() + h * 0.22, shoulder.y() - h * 0.22), h * 0.2, h * 0.2);
}

void oldPersonWithStick(QPainter& p, QPointF foot, double h, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = h * 0.09;
    const QPointF hip(foot.x(), foot.y() - h * 0.45);
    // The neck is lower and further forward than in walkingPerson, giving the stoop. For the same
    // h this figure stands about a tenth shorter.
    const QPointF neck(foot.x() + h * 0.14, foot.y() - h * 0.74);
    limb(p, hip, QPointF(foot.x() - h * 0.1, foot.y()), w, c);
    limb(p, hip, QPointF(foot.x() + h * 0.1, foot.y()), w, c);
    limb(p, hip, neck, w * 1.6, c);
    const QPointF hand(foot.x() + h * 0.3, foot.y() - h * 0.45);
    limb(p, neck + QPointF(0, h * 0.05), hand, w * 0.8, c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(neck.x() + h * 0.07, neck.y() - h * 0.07), h * 0.075, h * 0.085);
    // The stick: the third leg of the evening.
    limb(p, hand + QPointF(0, -h * 0.05), QPointF(hand.x() + h * 0.04, foot.y()), w * 0.6,
         QColor(110, 70, 30));
}

// Scaled so that the head's top lies exactly h above the foot point, with a body 0.75 h long and
// the head to the right.
void camel(QPainter& p, QPointF foot, double h, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = h * 0.07;
    const double bodyY = foot.y() - h * 0.62;
    QPainterPath body;
    body.moveTo(foot.x() - h * 0.45, bodyY + h * 0.08);
    // Both control points lie well above the back, which raises a single hump.
    body.cubicTo(QPointF(foot.x() - h * 0.4, bodyY - h * 0.3),
                 QPointF(foot.x() + h * 0.1, bodyY - h * 0.32), QPointF(foot.x() + h * 0.3, bodyY));
    body.lineTo(foot.x() + h * 0.3, bodyY + h * 0.15);
    body.lineTo(foot.x() - h * 0.45, bodyY + h * 0.15);
    body.closeSubpath();
    p.fillPath(body, c);
    limb(p, QPointF(foot.x() + h * 0.26, bodyY + h * 0.04),
         QPointF(foot.x() + h * 0.45, bodyY - h * 0.3), w * 1.6, c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(foot.x() + h * 0.5, bodyY - h * 0.32), h * 0.09, h * 0.06);
    // Legs begin at 0.1 h below bodyY, inside the body that ends at 0.15 h, so no gap shows at the
    // joint.
    for (const double x : {-0.38, -0.28, 0.14, 0.24})
        limb(p, QPointF(foot.x() + h * x, bodyY + h * 0.1), QPointF(foot.x() + h * x, foot.y()), w,
             c);
}

// Measures everything from the given point in fractions of len: for len 200 the mast is 170 tall.
// The sail is drawn over the mast and swells to the right.
void boat(QImage& img, QPointF wl, double len, uint32_t seed) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hull;
        hull.moveTo(wl.x() - len / 2, wl.y() - len * 0.12);
        hull.quadTo(QPointF(wl.x(), wl.y() + len * 0.1),
                    QPointF(wl.x() + len / 2, wl.y() - len * 0.14));
        hull.lineTo(wl.x() + len * 0.4, wl.y() - len * 0.04);
        hull.lineTo(wl.x() - len * 0.4, wl.y() - len * 0.03);
        hull.closeSubpath();
        p.fillPath(hull, QColor(96, 58, 30));
        p.setPen(QPen(QColor(70, 40, 20), std::max(1.0, len / 60)));
        const QPointF mastFoot(wl.x() - len * 0.02, wl.y() - len * 0.05);
        const QPointF mastTop(wl.x() - len * 0.02, wl.y() - len * 0.9);
        p.drawLine(mastFoot, mastTop);
        QPainterPath sail;
        sail.moveTo(mastTop + QPointF(0, len * 0.04));
        sail.quadTo(QPointF(wl.x() + len * 0.42, wl.y() - len * 0.45),
                    QPointF(wl.x() + len * 0.34, wl.y() - len * 0.12));
        sail.lineTo(mastFoot + QPointF(len * 0.02, -len * 0.08));
        sail.closeSubpath();
        p.fillPath(sail, QColor(242, 232, 208));
    }
    Q_UNUSED(seed);
}

// Builds a fresh image in layers: stone, the caller's sign, a gold rim, then a green tick or a
// carnelian cross. The sign callback must be set, because calling an empty std::function throws.
QImage resultMark(QSize size, bool right, const std::function<void(QImage&, const QRectF&)>& sign,
                  uint32_t seed) {
    QImage img = canvas(size);
    const QRect all = logicalRect(img);
    paintStone(img, all, shadowStone(), seed);
    // The rim takes the outer 3 units, so an inset of 7 leaves 4 units of stone around the sign.
    // Both sides of size must exceed 14.
    const QRectF box(7, 7, size.width() - 14.0, size.height() - 14.0);
    sign(img, box);
    if (!right) {
        // The sign dimmed, so the cross is what the eye meets.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Rgb c = pixel(img, x, y);
                setPixel(img, x, y, {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f});
            }
    }
    const Field rim = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(QRectF(1.5, 1.5, size.width() - 3.0, size.height() - 3.0));
    });
    gild(img, rim, QRectF(all), 1.0f, seed + 1);
    const Field stroke = renderMask(size, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, right ? 6.5 : 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double w = size.width();
        const double h = size.height();
        if (right) {
            p.drawPolyline(QPolygonF{QPointF(w * 0.24, h * 0.54), QPointF(w * 0.43, h * 0.74),
                                     QPointF(w * 0.78, h * 0.28)});
        } else {
            p.drawLine(QPointF(w * 0.27, h * 0.27), QPointF(w * 0.73, h * 0.73));
            p.drawLine(QPointF(w * 0.73, h * 0.27), QPointF(w * 0.27, h * 0.73));
        }
    });
    dropShadow(img, stroke, QPointF(1.5, 1.5), 1.5f, 0.9f);
    inlay(img, stroke, right ? QColor(52, 176, 72) : colour::carnelian, 1.5f);
    return img;
}

// Paints sky, sun glow and dunes in that order, so the ridges hide the lower part of the glow.
QImage duskDunes(QSize size, int horizon, uint32_t seed, int stars, bool sunGlow) {
    QImage img = canvas(size);
    sky(img, QRect(0, 0, size.width(), horizon + 2), QColor(30, 34, 86), QColor(236, 150, 78),
        stars, seed);
    {
        // Below the horizon the sky's last colour goes on, so no dune ridge shows a gap.
        QPainter p(&img);
        // The rectangle runs past the bottom edge, where the painter clips it.
        p.fillRect(QRect(0, horizon + 2, size.width(), size.height()), QColor(236, 150, 78));
    }
    if (sunGlow) {
        addGlow(img, QPointF(size.width() * 0.18, horizon - 6), 70, QColor(255, 170, 80), 0.45f);
    }
    dunes(img, horizon, seed + 1);
    return img;
}

} // namespace tool::pictures
