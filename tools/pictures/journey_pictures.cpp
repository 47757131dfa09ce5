// The pictures of the journey's screens: the start buttons, the cards' chamber, the map of the
// pyramid, the passages and the fork of the results screen, the walking explorer, the treasure
// and the mummy of the finals, the scroll and title pictures, the torch, the rope ladder with
// its roof and floor, and the info button.
#include "catalogue.h"
#include "common/language_codes.h"
#include "glyphs.h"
#include "journey/map_places.h"
#include "materials.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tool::pictures {

namespace {

constexpr double kPi = 3.14159265358979;

float fl(double v) {
    return static_cast<float>(v);
}

// The display face of the titles (the font the game calls "Merlin"), from Debian's package;
// a serif face when it is not installed.
QFont titleFont(double pixels) {
    // The static makes the font file register once, at the first call, and later calls reuse the
    // family name. addApplicationFont() returns -1 when it cannot load the file, which leads to
    // the fallback. QFontDatabase needs a QGuiApplication to exist by then.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf"));
        const QStringList families =
            id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QStringLiteral("DejaVu Serif") : families.first();
    }();
    QFont f(family);
    // The fraction is cut off, so 21.9 gives a 21 pixel face. Qt takes only sizes above zero here.
    f.setPixelSize(static_cast<int>(pixels));
    return f;
}

// A handwriting-like face for the scroll (Comic Neue from Debian's package).
QFont handFont(double pixels, bool bold = false) {
    // Loaded once and kept, in the same way as in titleFont(), with a sans face as the fallback.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"));
        const QStringList families =
            id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    QFont f(family);
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

Field rectField(QSize size, const QRectF& r) {
    return renderMask(size, [&](QPainter& p) { p.fillRect(r, Qt::black); });
}

// Blends `over` into `img` where the mask covers.
void blendIn(QImage& img, const QImage& over, const Field& m) {
    // Only the mask is checked against img. The caller has to see to it that `over` has the same
    // size too; the painters below do so by making it as a copy of img.
    requireSameSize(img, m, "blendIn");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The coverage is the blend weight: 0 leaves the pixel as it is, 1 takes the pixel of
            // `over`, and the soft edge of a mask mixes the two.
            const float a = m.at(x, y);
            if (a > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(over, x, y), a));
        }
}

// A wall of stone blocks over the area, joints shaded.
void wall(QImage& img, const QRect& area, const StoneTone& tone, int rowHeight, uint32_t seed) {
    // Builds the wall in layers: plain stone, then a tone for the single blocks, then dark joints,
    // then relief. Each later step works on the pixels of the one before, so their order matters.
    // Callers that want the wall in just a part of a picture paint it on a copy and blend that in.
    paintStone(img, area, tone, seed);
    Field blockTone;
    const Field blocks = blockMask(logicalSize(img), area, rowHeight, rowHeight * 2, rowHeight * 4,
                                   2.5f, seed + 1, &blockTone);
    const Field inArea = rectField(logicalSize(img), area);
    Field toneHere(logicalSize(img), 1.0f);
    // Outside the area the factor stays 1, so multiplyBy() below leaves the rest of the picture
    // unchanged.
    for (size_t i = 0; i < toneHere.v.size(); ++i)
        toneHere.v[i] = inArea.v[i] > 0 ? blockTone.v[i] : 1.0f;
    multiplyBy(img, toneHere);
    // The inverse of the blocks is the joints, but also everything outside the area; multiplying
    // by inArea keeps the dark colour to the joints.
    fillMask(img, multiply(invert(blocks), inArea), scaled(tone.dark, 0.45f), 0.75f);
    // The blur turns the hard block edges into slopes, which gives the relief something to shade.
    // The area mask keeps the shading off the rest of the picture.
    shadeRelief(img, blurred(blocks, 1.3f), 3.0f, &inArea);
}

// Darkens a horizontal band smoothly so that text written over it reads well.
void darkenBand(QImage& img, int top, int bottom, float strength, int feather = 24) {
    // Works row by row. k is 1 inside the band, falls in a straight line to 0 over `feather` on
    // either side, and scales the strength. For a top of 40, a feather of 20 and a strength of
    // 0.55, the row at 30 has k 0.5 and keeps 0.725 of its brightness. A feather of 0 meets
    // neither ramp condition, so nothing is divided by it.
    for (int y = 0; y < img.height(); ++y) {
        // The loop counts the image's own pixel rows, while the band is given in logical units, so
        // the row is converted before it is compared.
        const float ly = logicalAt(y);
        float k = 0;
        if (ly >= fl(top) && ly <= fl(bottom))
            k = 1;
        else if (ly < fl(top) && ly > fl(top - feather))
            k = 1.0f - (fl(top) - ly) / fl(feather);
        else if (ly > fl(bottom) && ly < fl(bottom + feather))
            k = 1.0f - (ly - fl(bottom)) / fl(feather);
        if (k <= 0)
            continue;
        // The factor multiplies what is already there, so overlapping bands add up, and gold or
        // text meant to stay bright has to be painted after the band.
        const float f = 1.0f - strength * k;
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * f, c.g * f, c.b * f});
        }
    }
}

// Text cut in gold with a dark outline.
void goldText(QImage& img, const QRectF& box, const QString& text, const QFont& font, uint32_t seed,
              int flags = Qt::AlignCenter) {
    // One mask of the letters serves both the outline and the gold, so the two stay aligned
    // whatever the font and the flags are.
    const Field m = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box, flags, text);
    });
    // The blur spreads the letters past their own edges, and the remap below turns that faint
    // spill into a firm rim. The gold goes on last and covers the inner part of the rim, which
    // leaves the dark colour showing around the letters.
    const Field outline = blurred(m, 1.6f);
    Field rim = outline;
    remap(rim, 0.05f, 0.4f);
    fillMask(img, rim, QColor(60, 30, 10), 0.9f);
    gild(img, m, box, 1.0f, seed);
}

// A night sky fading to a warm horizon, with a few stars.
void duskSky(QImage& img, int horizon, uint32_t seed) {
    QPainter p(&img);
    // The gradient and the fill both end at the horizon. What lies below is left as it was, for
    // dunes() and later layers.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, horizon));
    sky.setColorAt(0, QColor(12, 16, 46));
    sky.setColorAt(0.6, QColor(58, 40, 88));
    sky.setColorAt(1, QColor(232, 128, 58));
    p.fillRect(QRect(0, 0, logicalSize(img).width(), horizon), sky);
    Dice dice(seed);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The number of stars follows the width: 640 gives 80, and the 100 wide logo gives 12.
    for (int i = 0; i < logicalSize(img).width() / 8; ++i) {
        // Stars stay in the upper 55 percent of the sky, above the bright horizon. The height is
        // drawn first, then the opacity, then the x position; changing that order or adding a draw
        // moves the stars of an existing picture although its seed is the same.
        const double y = dice.uniform(0, fl(horizon) * 0.55f);
        p.setBrush(QColor(255, 248, 220, 120 + dice.range(0, 120)));
        p.drawEllipse(QPointF(dice.uniform(0, fl(logicalSize(img).width())), y), 0.8, 0.8);
    }
}

// Dunes in sand colours from the horizon down.
void dunes(QImage& img, int horizon, uint32_t seed) {
    // The sand is painted and lit on a copy and then blended in through the outline of the dunes,
    // so the sky above the crest keeps its own colours and light.
    QImage sand = img.copy();
    StoneTone tone = sandstone();
    tone.strata = 0.05f;
    // The stone starts 20 above the horizon because the crest rises over it: the highest control
    // point below is at horizon - 14, and the curve stays within its control points. Raising the
    // crest further than 20 would show unpainted ground.
    paintStone(
        sand,
        QRect(0, horizon - 20, logicalSize(img).width(), logicalSize(img).height() - horizon + 20),
        tone, seed);
    const double w = logicalSize(img).width();
    QPainterPath d;
    d.moveTo(0, horizon + 6);
    // Two curves meeting at 60 percent of the width make the crest. The path then runs down both
    // sides and along the bottom, so all below the crest is covered.
    d.cubicTo(w * 0.2, horizon - 14, w * 0.4, horizon + 12, w * 0.6, horizon + 2);
    d.cubicTo(w * 0.8, horizon - 8, w * 0.9, horizon + 8, w, horizon);
    d.lineTo(w, logicalSize(img).height());
    d.lineTo(0, logicalSize(img).height());
    d.closeSubpath();
    applyLights(sand, {{QPointF(w * 0.5, horizon - 40), fl(w * 0.7), QColor(255, 170, 90), 0.6f}},
                0.45f);
    blendIn(img, sand, pathMask(logicalSize(img), d));
}

// A great pyramid: lit face, shaded face, courses, a golden capstone.
void pyramid(QImage& img, QPointF apex, double halfBase, double baseY, uint32_t seed) {
    // Draws one wall over the bounding box, lights it in two ways, and cuts a triangle out of each
    // version. The ridge between the faces meets the base a quarter of halfBase to the right of
    // the apex: with an apex at 99 and a halfBase of 90 the base runs from 9 to 189 and the ridge
    // ends at 121.5.
    const QSize size = logicalSize(img);
    QPainterPath left;
    left.moveTo(apex);
    left.lineTo(apex.x() - halfBase, baseY);
    left.lineTo(apex.x() + halfBase * 0.25, baseY);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(apex);
    right.lineTo(apex.x() + halfBase * 0.25, baseY);
    right.lineTo(apex.x() + halfBase, baseY);
    right.closeSubpath();
    QImage face = img.copy();
    // toAlignedRect() rounds outwards, so the wall reaches past fractional edges and the triangles
    // find stone under them everywhere.
    const QRect box =
        QRectF(apex.x() - halfBase, apex.y(), halfBase * 2, baseY - apex.y()).toAlignedRect();
    // About 22 courses, but none lower than 6, since smaller blocks would be lost in the joints. A
    // height of 250 gives courses of 11; the 52 high pyramid of the logo would get 2 and is held
    // at 6.
    wall(face, box, sandstone(), std::max(6, static_cast<int>((baseY - apex.y()) / 22)), seed);
    // Both faces start as copies of the same wall, so the courses run on across the ridge and only
    // the light changes.
    QImage lit = face.copy();
    applyLights(
        lit,
        {{QPointF(apex.x() - halfBase, baseY), fl(halfBase * 2.4), QColor(255, 180, 110), 0.7f}},
        0.75f);
    QImage shade = face.copy();
    applyLights(shade, {}, 0.45f);
    blendIn(img, lit, pathMask(size, left));
    blendIn(img, shade, pathMask(size, right));
    // Taking 12 percent of both the height and the half base gives the cap the slope of the
    // pyramid, so its sides lie on the outline. A pyramid 250 high with a halfBase of 240 gets a
    // cap 30 high and 28.8 to either side.
    const double capH = (baseY - apex.y()) * 0.12;
    const double capW = halfBase * 0.12;
    QPainterPath cap;
    cap.moveTo(apex);
    cap.lineTo(apex.x() - capW, apex.y() + capH);
    cap.lineTo(apex.x() + capW, apex.y() + capH);
    cap.closeSubpath();
    gild(img, pathMask(size, cap), cap.boundingRect(), 1.2f, seed + 5);
    addGlow(img, apex, fl(capW * 1.6), QColor(255, 220, 140), 0.5f);
}

// ---- The start screen's two buttons (71 x 105). ----

// A stone plaque with a gold rim; `content` paints onto it.
QImage startButton(bool story, bool rich) {
    // Two separate paintings share the size and the outline: the rich one returns from inside its
    // branch, and the code after it draws the flat version. `story` selects the motif in both.
    const QSize size(71, 105);
    QImage img = canvas(size);
    const QRectF body(3, 3, 65, 99);
    const QPainterPath shape = roundedRect(body, 10);
    const Field m = pathMask(size, shape);
    if (rich) {
        // The shadow goes onto the canvas before the stone is copied from it, so the soft edge of
        // the plaque blends with shadow and not with bare background.
        dropShadow(img, m, QPointF(1.5, 2), 2.0f, 0.9f);
        QImage stone = img.copy();
        StoneTone tone = story ? papyrus() : sandstone();
        tone.scale = 30.0f;
        paintStone(stone, logicalRect(img), tone, story ? 4121 : 4122);
        applyLights(stone, {{QPointF(22, 20), 90, QColor(255, 235, 200), 0.8f}}, 0.7f);
        // The blurred outline rounds the rim of the plaque, and passing m as the limit keeps the
        // shading inside the shape.
        shadeRelief(stone, blurred(m, 2.5f), 3.0f, &m);
        blendIn(img, stone, m);
        if (story) {
            // A little rolled scroll with a pyramid drawn on it.
            const Field sheet = renderMask(size, [](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawRoundedRect(QRectF(14, 26, 43, 50), 3, 3);
            });
            // The same mask casts the shadow and then cuts out the paper, so the shadow has to
            // come first or it would darken the sheet.
            dropShadow(img, sheet, QPointF(1, 1.5), 1.5f, 0.6f);
            QImage paper = img.copy();
            paintStone(paper, QRect(12, 24, 48, 56), limestoneTone(), 4123);
            blendIn(img, paper, sheet);
            // The rods lie on the top and bottom edges of the sheet (26 and 76) and hide them.
            // They reach 2 past its sides at either end, plus the round cap.
            const Field rods = renderMask(size, [](QPainter& p) {
                p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(12, 26), QPointF(59, 26));
                p.drawLine(QPointF(12, 77), QPointF(59, 77));
            });
            inlay(img, rods, QColor(120, 70, 30), 1.5f);
            const Field drawing = renderMask(size, [](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::black, 1.6));
                QPainterPath pyr;
                pyr.moveTo(35.5, 36);
                pyr.lineTo(20, 62);
                pyr.lineTo(51, 62);
                pyr.closeSubpath();
                p.drawPath(pyr);
                p.drawLine(QPointF(35.5, 36), QPointF(40, 62));
                // Three lines that stand for writing, each 6 shorter on the right than the one
                // above: they end at 52, 46 and 40.
                for (int i = 0; i < 3; ++i)
                    p.drawLine(QPointF(19, 67.5 + i * 3), QPointF(52 - i * 6, 67.5 + i * 3));
            });
            fillMask(img, drawing, QColor(110, 60, 24), 0.9f);
            goldenSign(img, QStringLiteral("sun"), QRectF(28, 6, 15, 15), false, 4124);
            goldenSign(img, QStringLiteral("feather"), QRectF(29, 82, 13, 16), false, 4125);
        } else {
            // A doorway with light inside and a golden "1" above an arrow that points up.
            const Field door = renderMask(size, [](QPainter& p) {
                QPainterPath d;
                d.moveTo(18, 96);
                d.lineTo(18, 40);
                // Qt counts angles counterclockwise from three o'clock, so starting at 180 and
                // sweeping by -180 goes from the left jamb over the top to the right one. The
                // arc's box is 32 high and starts at 24, which puts its ends at 40, where the left
                // jamb stops.
                d.arcTo(QRectF(18, 24, 35, 32), 180, -180);
                d.lineTo(53, 96);
                d.closeSubpath();
                p.fillPath(d, Qt::black);
            });
            fillMask(img, door, QColor(30, 16, 8), 1.0f);
            // The glow comes after the dark doorway and before the arrow and the numeral, so it
            // lights the opening without washing out the gold.
            addGlow(img, QPointF(35.5, 70), 24, colour::torch, 0.8f);
            const Field arrow = renderMask(size, [](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                QPainterPath a;
                a.moveTo(35.5, 56);
                a.lineTo(47, 70);
                a.lineTo(40, 70);
                a.lineTo(40, 88);
                a.lineTo(31, 88);
                a.lineTo(31, 70);
                a.lineTo(24, 70);
                a.closeSubpath();
                p.fillPath(a, Qt::black);
            });
            dropShadow(img, arrow, QPointF(1, 1), 1.0f, 0.7f);
            gild(img, arrow, QRectF(20, 54, 30, 36), 1.0f, 4126);
            goldText(img, QRectF(18, 27, 35, 30), QStringLiteral("1"), titleFont(26), 4127);
        }
        // The pen is 3 wide and centred on the path, so moving the path in by 1.5 puts the outer
        // edge of the rim on the edge of the plaque. The radius shrinks by the same 1.5, from 10
        // to 8.5, to keep the corners parallel.
        const QPainterPath rim = roundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 8.5);
        const Field rimMask = renderMask(size, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, 3.0));
            p.drawPath(rim);
        });
        gild(img, rimMask, body, 1.3f, story ? 4128 : 4129);
        return img;
    }
    // Sixteen flat colours.
    QPainter p(&img);
    // The colours of this branch have components of 0, 85, 170 and 255 and belong to the classic
    // sixteen-colour EGA palette, which suits the 16 given for these pictures in
    // addJourneyPictures(). Shades outside it would have to be mapped to something else.
    p.setPen(QPen(QColor(255, 255, 85), 3));
    p.setBrush(story ? QColor(170, 85, 0) : QColor(0, 0, 170));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 9, 9);
    p.setPen(Qt::NoPen);
    if (story) {
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(14, 26, 43, 50));
        p.setBrush(QColor(170, 85, 0));
        QPolygonF pyr{QPointF(35.5, 34), QPointF(19, 64), QPointF(52, 64)};
        p.drawPolygon(pyr);
    } else {
        p.setBrush(Qt::black);
        p.drawRect(QRectF(18, 40, 35, 56));
        // The ellipse is centred on the top edge of the rectangle at 40, so its upper half shows
        // as the arch and its lower half disappears in the door.
        p.drawEllipse(QRectF(18, 24, 35, 32));
        p.setBrush(QColor(255, 255, 85));
        // Has the same corners as the golden arrow in the rich version, so the two versions of the
        // button keep the same layout.
        QPolygonF a{QPointF(35.5, 56), QPointF(47, 70), QPointF(40, 70), QPointF(40, 88),
                    QPointF(31, 88),   QPointF(31, 70), QPointF(24, 70)};
        p.drawPolygon(a);
        p.setFont(titleFont(24));
        p.setPen(QColor(255, 255, 85));
        p.drawText(QRectF(18, 27, 35, 30), Qt::AlignCenter, QStringLiteral("1"));
    }
    return img;
}

// The maker's name in gold (400 x 22).
QImage makerName() {
    QImage img = canvas({400, 22});
    goldText(img, QRectF(0, 0, 400, 22), QStringLiteral("Scarab Lantern Studio"), titleFont(18),
             4191);
    return img;
}

// ---- The rules and help cards: a dark chamber with a great slab for the text. ----

QImage cardChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    // The chamber is lit before the friezes, the slab and the signs go on, so their gold and paint
    // are not dimmed by the low light of the wall.
    wall(img, logicalRect(img), shadowStone(), 40, 4111);
    applyLights(
        img,
        {{QPointF(20, 40), 260, colour::torch, 0.9f}, {QPointF(620, 40), 260, colour::torch, 0.9f}},
        0.45f);
    frieze(img, QRect(0, 0, 640, 30), FriezeStyle::Painted, 4112);
    frieze(img, QRect(0, 448, 640, 32), FriezeStyle::Gilded, 4113);
    // The slab runs from 40 to 440 and so stays clear of the friezes, which end at 30 and start
    // again at 448.
    const QRectF slabBox(54, 40, 574, 400);
    const QPainterPath shape = roundedRect(slabBox, 10);
    const Field m = pathMask(size, shape);
    dropShadow(img, m, QPointF(3, 4), 5.0f, 0.9f);
    // Copied after the shadow was dropped, so the soft edge of the slab blends into shadow. The
    // tone is darker than that of the wall, as light text is to be read on it.
    QImage slab = img.copy();
    StoneTone tone = shadowStone();
    tone.dark = QColor(28, 20, 14);
    tone.mid = QColor(44, 32, 22);
    tone.light = QColor(62, 46, 32);
    tone.scale = 140;
    paintStone(slab, slabBox.toAlignedRect(), tone, 4114);
    shadeRelief(slab, blurred(m, 3.0f), 3.0f, &m);
    blendIn(img, slab, m);
    const Field rim = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 2.4));
        p.drawPath(roundedRect(slabBox.adjusted(6, 6, -6, -6), 6));
    });
    gild(img, rim, slabBox, 1.0f, 4115);
    // Paints the same three signs on the left and on the right. x > 320 is true for the right
    // column alone, so its ankh is mirrored and the pair is symmetrical; djed and lotus are drawn
    // the same way round on both sides.
    for (const double x : {26.0, 614.0}) {
        goldenSign(img, QStringLiteral("ankh"), QRectF(x - 12, 200, 24, 40), x > 320, 4116);
        goldenSign(img, QStringLiteral("djed"), QRectF(x - 11, 100, 22, 40), false, 4117);
        goldenSign(img, QStringLiteral("lotus"), QRectF(x - 11, 320, 22, 40), false, 4118);
    }
    vignette(img, 0.3f);
    return img;
}

// ---- The map of the pyramid (zor211, and zor211a for the results screen). ----

// Where the map places stand (the marker's top left), as the game places its "X".
bool mapPlace(int p, QPoint* at) {
    // Asks the game's own table, so the niches painted here stay under the marker when the places
    // move. The painters below ignore the result and count on a position for the places 1 to 65.
    return game::mapMarkerPosition(p, at);
}

QImage pyramidMap(bool results) {
    const QSize size(640, 480);
    // The layers go from back to front: sky, dunes, inner stone, passages, rooms, signs, darkened
    // bands. Rooms and passages both take their positions from mapPlace(), so they stay in step
    // with each other.
    QImage img = canvas(size);
    duskSky(img, 400, 2110);
    dunes(img, 420, 2111);
    const QPointF apex(320, 18);
    const double baseY = 470;
    const double half = 320;
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(apex.x() - half, baseY);
    body.lineTo(apex.x() + half, baseY);
    body.closeSubpath();
    const Field inside = pathMask(size, body);
    // The cut-away: the pyramid's inner stone, a little darker than its face.
    QImage stone = img.copy();
    // The wall fills the whole bounding box of the triangle, from 18 down to 470, and is cut to
    // shape by the mask when it is blended in.
    wall(stone, QRect(0, 18, 640, 452), sandstone(), 22, 2112);
    applyLights(stone, {{QPointF(320, 200), 420, QColor(255, 200, 140), 0.55f}}, 0.62f);
    blendIn(img, stone, inside);
    const Field edge = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 3.0));
        p.drawPath(body);
    });
    gild(img, edge, QRectF(0, 18, 640, 452), 1.0f, 2113);
    // The rooms: a lit niche at every place, joined along their rows by a passage.
    const Field passages = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
        QPoint prev;
        for (int place = 1; place <= 65; ++place) {
            QPoint at;
            mapPlace(place, &at);
            // The marker's top left plus (20, 28) is the middle of the niche drawn below, which
            // starts at (9, 16) and measures 22 x 24. Moving the niches means changing this offset
            // as well.
            const QPoint c = at + QPoint(20, 28);
            if (place > 1) {
                // Places on one row are joined by a straight line. When the row changes, the path
                // first goes up or down at the old x and then along the new row, so no passage
                // runs slanting through the stone.
                if (prev.y() == c.y())
                    p.drawLine(prev, c);
                else {
                    // A shaft up to the next row.
                    p.drawLine(prev, QPoint(prev.x(), c.y()));
                    p.drawLine(QPoint(prev.x(), c.y()), c);
                }
            }
            // Kept for the next round, which joins its place to this one. The first place has no
            // predecessor and draws nothing.
            prev = c;
        }
    });
    fillMask(img, passages, QColor(70, 40, 20), 0.75f);
    const Field niches = renderMask(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int place = 1; place <= 65; ++place) {
            QPoint at;
            mapPlace(place, &at);
            p.drawRoundedRect(QRectF(at.x() + 9, at.y() + 16, 22, 24), 5, 5);
        }
    });
    // Filled over the passages at full strength, which hides the line ends inside the rooms and
    // makes the passages seem to stop at their walls.
    fillMask(img, niches, QColor(36, 20, 10), 1.0f);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int place = 1; place <= 65; ++place) {
            QPoint at;
            mapPlace(place, &at);
            // The light sits 4 below the middle of the niche, like a lamp near the floor. It fades
            // to fully transparent at a radius of 11, and the rectangle painted with it is 1
            // smaller than the niche on all sides, so the dark edge remains.
            QRadialGradient warm(QPointF(at.x() + 20, at.y() + 32), 11);
            warm.setColorAt(0, QColor(255, 170, 70, 200));
            warm.setColorAt(1, QColor(255, 120, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(warm);
            p.drawRoundedRect(QRectF(at.x() + 10, at.y() + 17, 20, 22), 4, 4);
        }
    }
    // The rims use the niche rectangles again and come last, so neither the dark fill nor the lamp
    // light covers the gold.
    const Field rims = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.4));
        p.setBrush(Qt::NoBrush);
        for (int place = 1; place <= 65; ++place) {
            QPoint at;
            mapPlace(place, &at);
            p.drawRoundedRect(QRectF(at.x() + 9, at.y() + 16, 22, 24), 5, 5);
        }
    });
    gild(img, rims, QRectF(0, 40, 640, 420), 0.6f, 2114);
    // The entrance at the foot and the capstone at the top.
    goldenSign(img, QStringLiteral("ankh"), QRectF(8, 434, 20, 34), false, 2115);
    goldenSign(img, QStringLiteral("sun"), QRectF(302, 0, 36, 36), false, 2116);
    if (results) {
        // The results need room for a message and the time, so the top band is deeper here, 70
        // against 40, and has a softer edge. Both variants darken after the gold was laid, which
        // also dims the signs at the foot and the top.
        darkenBand(img, 0, 70, 0.6f, 30);
        darkenBand(img, 432, 480, 0.7f, 16);
    } else {
        darkenBand(img, 0, 40, 0.55f, 20);
        darkenBand(img, 436, 480, 0.75f, 14);
    }
    vignette(img, 0.25f);
    return img;
}

// ---- Passages of the results screen after a corridor. ----

// A passage seen along its length, stairs up at the far end into light.
QImage passage(const QColor& light, int level, uint32_t seed) {
    const QSize size(640, 480);
    QImage img = canvas(size);
    // The far opening, from (250, 120) to (390, 270). The four surfaces below meet at its corners
    // and at the corners of the canvas, so together they cover all the rest without gaps. Moving
    // the opening reshapes them, but the signs and torches have fixed places and would have to be
    // moved by hand.
    const QRectF far(250, 120, 140, 150);
    QImage stone = img.copy();
    StoneTone tone = level == 2 ? limestoneTone() : sandstone();
    wall(stone, logicalRect(img), tone, 36, seed);
    // Makes a closed polygon from its corners and returns it as a mask. The corners have to go
    // round the outline in order, or the sides would cross.
    auto poly = [&](std::initializer_list<QPointF> pts) {
        QPainterPath p;
        bool first = true;
        for (const QPointF& pt : pts) {
            if (first)
                p.moveTo(pt);
            else
                p.lineTo(pt);
            first = false;
        }
        p.closeSubpath();
        return pathMask(size, p);
    };
    const Field leftWall = poly({{0, 0}, far.topLeft(), far.bottomLeft(), {0, 480}});
    const Field rightWall = poly({{640, 0}, far.topRight(), far.bottomRight(), {640, 480}});
    const Field ceiling = poly({{0, 0}, {640, 0}, far.topRight(), far.topLeft()});
    const Field floor = poly({{0, 480}, {640, 480}, far.bottomRight(), far.bottomLeft()});
    // Lights a fresh copy of the whole wall and keeps just the part under the mask. All four
    // surfaces share the light at the far end and differ in k: the floor gets the most with 0.6
    // and the ceiling the least with 0.28, which is what makes the corners readable.
    auto shadeWith = [&](const Field& m, float k) {
        QImage s = stone.copy();
        applyLights(s, {{far.center(), 520, light, 0.9f}}, k);
        blendIn(img, s, m);
    };
    shadeWith(leftWall, 0.5f);
    shadeWith(rightWall, 0.42f);
    shadeWith(ceiling, 0.28f);
    shadeWith(floor, 0.6f);
    // The opening at the end: stairs rising into light.
    {
        // The braces around this painter end it before addGlow() works on the same image.
        QPainter p(&img);
        QLinearGradient glow(far.topLeft(), far.bottomLeft());
        glow.setColorAt(0, light.lighter(130));
        glow.setColorAt(1, light.darker(140));
        p.fillRect(far, glow);
        p.setRenderHint(QPainter::Antialiasing);
        // Eight steps, from the bottom up. Each is 15 high, 4 of dark edge and 11 of lit tread,
        // which equals the distance between steps, so no gap opens. The inset grows by 6 a step:
        // the lowest is 140 wide and the top one 56, which makes the stairs recede.
        for (int i = 0; i < 8; ++i) {
            const double y = far.bottom() - 10 - i * 15;
            const double inset = i * 6;
            p.fillRect(QRectF(far.left() + inset, y, far.width() - 2 * inset, 4),
                       QColor(90, 56, 30, 170));
            p.fillRect(QRectF(far.left() + inset, y + 4, far.width() - 2 * inset, 11),
                       QColor(220, 170, 110, 120));
        }
    }
    addGlow(img, far.center(), 110, light, 0.55f);
    const Field frame = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(far);
    });
    gild(img, frame, far.adjusted(-4, -4, 4, 4), 1.2f, seed + 3);
    // The frieze and the sign above the opening show how high in the pyramid the passage lies:
    // carved stone at level 0, painted signs at 1 and 2.
    frieze(img, QRect(0, 0, 640, 30), level == 0 ? FriezeStyle::Carved : FriezeStyle::Painted,
           seed + 4);
    drawTorch(img, QPointF(110, 150), 1.3f, seed + 5);
    drawTorch(img, QPointF(530, 150), 1.3f, seed + 6);
    if (level == 2) {
        // The boxes of the three signs differ in size but are all centred on x 320, the middle of
        // the opening, and fit between the frieze, which ends at 30, and the opening at 120.
        goldenSign(img, QStringLiteral("eye"), QRectF(284, 70, 72, 44), false, seed + 7);
    } else if (level == 1) {
        goldenSign(img, QStringLiteral("scarab"), QRectF(296, 68, 48, 48), false, seed + 7);
    } else {
        goldenSign(img, QStringLiteral("ankh"), QRectF(304, 66, 32, 50), false, seed + 7);
    }
    // Darkens the lower part late, over floor and walls alike, to give text a calm ground.
    darkenBand(img, 340, 480, 0.55f, 40);
    vignette(img, 0.4f);
    return img;
}

// The fork: two doors, the left one over x 220..310 and the right one over x 330..420.
QImage fork() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    wall(img, logicalRect(img), sandstone(), 40, 3510);
    // Two lights stand in front of the doors and two near the places where the torches are drawn
    // later. Moving a torch means moving its light here too.
    applyLights(img,
                {{QPointF(265, 150), 200, colour::torch, 0.6f},
                 {QPointF(375, 150), 200, colour::torch, 0.6f},
                 {QPointF(60, 110), 200, colour::torch, 0.9f},
                 {QPointF(580, 110), 200, colour::torch, 0.9f}},
                0.42f);
    // The floor is built on a copy with smaller blocks and its own light, and blended in from y
    // 300 down. The doors end at that same height and so stand on the floor.
    QImage floorStone = img.copy();
    wall(floorStone, QRect(0, 300, 640, 180), sandstone(), 30, 3511);
    applyLights(floorStone, {{QPointF(320, 300), 380, colour::torch, 0.7f}}, 0.35f);
    blendIn(img, floorStone, rectField(size, QRectF(0, 300, 640, 180)));
    for (const int way : {0, 1}) {
        // The doors are 4 narrower on either side than the ranges named above, which leaves room
        // for the frame: 224 - 4 is 220 and 306 + 4 is 310. These ranges matter, since the picture
        // has to agree with where the player chooses.
        const QRectF door(way == 0 ? 224 : 334, 96, 82, 204);
        QPainterPath arch;
        arch.moveTo(door.bottomLeft());
        arch.lineTo(door.left(), door.top() + 40);
        // The arc's box is 80 high, so its ends lie 40 below the top of the door, where the left
        // jamb stops.
        arch.arcTo(QRectF(door.left(), door.top(), door.width(), 80), 180, -180);
        arch.lineTo(door.bottomRight());
        arch.closeSubpath();
        const Field m = pathMask(size, arch);
        fillMask(img, m, QColor(18, 10, 6), 1.0f);
        // Cold light on the left and warm light on the right help to tell the doors apart without
        // the numbers.
        addGlow(img, QPointF(door.center().x(), door.bottom() - 40), 50,
                way == 0 ? QColor(120, 170, 255) : QColor(255, 170, 70), 0.55f);
        const Field rim = renderMask(size, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, 4));
            p.drawPath(arch);
        });
        dropShadow(img, rim, QPointF(2, 2), 2.0f, 0.7f);
        // Here and below, the seeds go up in twos so that adding `way` gives the doors separate
        // seeds for frame, number and arrow.
        gild(img, rim, door.adjusted(-4, -4, 4, 4), 1.3f, 3512 + way);
        goldText(img, QRectF(door.left(), 40, door.width(), 50),
                 way == 0 ? QStringLiteral("1") : QStringLiteral("2"), titleFont(44), 3514 + way);
        // An arrow on the floor in front of each door.
        const Field arrow = renderMask(size, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            const double cx = door.center().x();
            QPainterPath a;
            a.moveTo(cx, 312);
            a.lineTo(cx + 18, 334);
            a.lineTo(cx + 7, 334);
            a.lineTo(cx + 7, 360);
            a.lineTo(cx - 7, 360);
            a.lineTo(cx - 7, 334);
            a.lineTo(cx - 18, 334);
            a.closeSubpath();
            p.fillPath(a, Qt::black);
        });
        gild(img, arrow, QRectF(door.left(), 310, door.width(), 52), 1.0f, 3516 + way);
    }
    // A sign is fitted into the shorter side of its box, so this one gets a cell of 30, from x 305
    // to 335, which falls on the pillar between the doors.
    goldenSign(img, QStringLiteral("eye"), QRectF(296, 120, 48, 30), false, 3518);
    frieze(img, QRect(0, 0, 640, 30), FriezeStyle::Painted, 3519);
    drawTorch(img, QPointF(60, 120), 1.4f, 3520);
    drawTorch(img, QPointF(580, 120), 1.4f, 3521);
    vignette(img, 0.35f);
    return img;
}

// ---- The walking explorer (frames of 75 x 110). ----

QImage walker(int frame, int frames) {
    const QSize size(75, 110);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One full turn over the strip. The frame after the last would equal frame 0, so the walk
    // loops without a jump. With 8 frames, frame 2 has the largest swing, 0.5 radians, and frame 6
    // the opposite one.
    const double t = 2 * kPi * frame / frames;
    const double swing = std::sin(t) * 0.5;
    // The absolute value lifts the body twice in a cycle, once for each step, by up to 2. It is
    // subtracted from y because y grows downwards.
    const double bob = std::abs(std::sin(t)) * 2;
    const QPointF hip(37, 66 - bob);
    const QColor skin(214, 160, 110);
    const QColor khaki(196, 170, 110);
    const QColor boots(92, 56, 30);
    // Draws one segment and returns its far end, so that the next segment can start there. Angles
    // are measured from straight down, and positive ones point right, the way the figure walks: a
    // thigh of 19 at 0.5 radians ends 9.1 to the right and 16.7 below the hip. It leaves its pen
    // set, which is why the filled shapes switch the pen off again.
    auto limb = [&](QPointF from, double angle, double length, double width, const QColor& c) {
        const QPointF to = from + QPointF(std::sin(angle) * length, std::cos(angle) * length);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        return to;
    };
    // Far leg and arm first, darker.
    const QPointF knee2 = limb(hip, -swing, 19, 8, khaki.darker(130));
    const QPointF foot2 = limb(knee2, -swing + (swing < 0 ? 0.5 : 0.1), 18, 7, khaki.darker(130));
    // 1.45 radians is nearly horizontal, so the boot lies almost flat and points forward.
    limb(foot2, 1.45, 6, 6, boots.darker(130));
    const QPointF shoulder(37, 40 - bob);
    // The far arm takes the opposite angle to the far leg, as in a natural walk, and the near pair
    // is in turn opposed to it.
    const QPointF elbow2 = limb(shoulder, swing, 14, 6, skin.darker(130));
    limb(elbow2, swing - 0.3, 12, 5, skin.darker(130));
    // Body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 206, 160));
    // Painted between the far and the near limbs, so the body hides the joints of the first and
    // lies behind the second. The same bob as at hip and shoulder keeps it from sliding on the
    // limbs.
    p.drawRoundedRect(QRectF(28, 36 - bob, 18, 32), 6, 6);
    p.setBrush(QColor(150, 92, 40));
    p.drawRect(QRectF(28, 62 - bob, 18, 4));
    // Near leg and arm.
    const QPointF knee = limb(hip, swing, 19, 8, khaki);
    const QPointF foot = limb(knee, swing + (swing > 0 ? 0.1 : 0.5), 18, 7, khaki);
    limb(foot, 1.45, 6, 6, boots);
    const QPointF elbow = limb(shoulder, -swing, 14, 6, skin);
    const QPointF hand = limb(elbow, -swing - 0.3, 12, 5, skin);
    // Head, with a sun helmet.
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(38, 27 - bob), 8, 9);
    p.setBrush(QColor(40, 24, 12));
    p.drawEllipse(QPointF(42, 26 - bob), 1.3, 1.3);
    p.setBrush(khaki.lighter(110));
    // Qt gives these angles in sixteenths of a degree, so this is the upper half of the ellipse:
    // the dome of the helmet. The brim goes over its flat edge.
    p.drawChord(QRectF(28, 13 - bob, 21, 18), 0, 180 * 16);
    p.drawRoundedRect(QRectF(25, 20 - bob, 27, 3.5), 1.5, 1.5);
    // A small lantern in the near hand.
    p.setBrush(QColor(233, 165, 22));
    // Hangs from the end of the near arm, so the lantern swings with it from frame to frame.
    p.drawRoundedRect(QRectF(hand.x() - 3.5, hand.y(), 7, 9), 2, 2);
    // The painter has to finish before addGlow() changes the pixels of the same image and before
    // the image is returned.
    p.end();
    addGlow(img, QPointF(hand.x(), hand.y() + 5), 10, colour::torch, 0.8f);
    return img;
}

// ---- The finals. ----

// The treasure chamber: a dark vault above, gold heaps lit below. `view` 0 the opened door,
// 1 the chests and heaps, 2 the golden mask.
QImage treasure(int view) {
    const QSize size(640, 480);
    QImage img = canvas(size);
    // The view is added to the seed, so the three pictures of the chamber have different walls
    // under the same light.
    wall(img, logicalRect(img), shadowStone(), 44, 1140 + static_cast<uint32_t>(view));
    applyLights(img, {{QPointF(320, 460), 420, QColor(255, 190, 80), 1.0f}}, 0.25f);
    const Glyphs& g = Glyphs::get();
    if (view == 0) {
        const QRectF door(230, 250, 180, 230);
        QImage lightImg = img.copy();
        addGlow(lightImg, door.center(), 160, QColor(255, 220, 140), 1.0f);
        // The opening is filled with plain light first and the glow laid over it, so the light
        // spills onto the wall. The frame comes after both and stays crisp.
        fillMask(img, rectField(size, door), QColor(255, 226, 150), 1.0f);
        addGlow(img, door.center(), 200, QColor(255, 200, 110), 0.8f);
        const Field frame = renderMask(size, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, 8));
            p.drawRect(door);
        });
        gild(img, frame, door.adjusted(-8, -8, 8, 8), 2.0f, 1143);
        // Rays of light on the floor.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QLinearGradient ray(QPointF(320, 480), QPointF(320, 330));
        ray.setColorAt(0, QColor(255, 220, 140, 0));
        ray.setColorAt(1, QColor(255, 220, 140, 90));
        p.setBrush(ray);
        p.drawPolygon(
            QPolygonF{QPointF(230, 480), QPointF(410, 480), QPointF(560, 480), QPointF(80, 480)});
    } else {
        // Heaps of gold coins and two chests.
        const Field heaps = renderMask(size, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(20, 400, 260, 140));
            p.drawEllipse(QRectF(360, 410, 280, 130));
            p.drawEllipse(QRectF(200, 430, 240, 100));
        });
        gild(img, heaps, QRectF(0, 380, 640, 100), 3.0f, 1144);
        // Views 1 and 2 get different seeds, so their coins lie differently. The same dice goes on
        // to place the sparkles after the coins; a change in the number of coins therefore moves
        // the sparkles as well.
        Dice dice(1145 + static_cast<uint32_t>(view));
        const Field coins = renderMask(size, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            // Just outlines are drawn, in a darker tone, so the gold of the heap shows through as
            // the face of the coins.
            p.setPen(QPen(Qt::black, 1.2));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 90; ++i)
                p.drawEllipse(QPointF(dice.uniform(30, 610), dice.uniform(410, 478)), 5, 3);
        });
        fillMask(img, coins, QColor(150, 92, 12), 0.8f);
        for (int i = 0; i < 14; ++i)
            addGlow(img, QPointF(dice.uniform(40, 600), dice.uniform(405, 470)), 4,
                    QColor(255, 250, 220), 0.9f);
        if (view == 1) {
            // The chests come after the heaps and reach down to 410, so they stand in front of the
            // gold that starts at 400.
            for (const double x : {110.0, 430.0}) {
                const QRectF chest(x, 330, 110, 80);
                const Field box = rectField(size, chest);
                // The wood is the stone painter with a brown tone, painted and lit on a copy and
                // then cut to the chest.
                QImage wood = img.copy();
                StoneTone woodTone{
                    QColor(70, 36, 16), QColor(110, 60, 28), QColor(150, 86, 40), 20, 0.9f, 8};
                paintStone(wood, chest.toAlignedRect(), woodTone, 1146);
                applyLights(wood, {{QPointF(320, 460), 420, QColor(255, 190, 80), 1.0f}}, 0.5f);
                blendIn(img, wood, box);
                const Field bands = renderMask(size, [&](QPainter& p) {
                    p.setPen(QPen(Qt::black, 5));
                    p.drawRect(chest);
                    // The line at 355 divides the lid from the body, and the one in the middle
                    // makes the strap. Both are in one mask with the outline, so all the metal is
                    // gilded in one go.
                    p.drawLine(QPointF(x, 355), QPointF(x + 110, 355));
                    p.drawLine(QPointF(x + 55, 330), QPointF(x + 55, 410));
                });
                gild(img, bands, chest.adjusted(-3, -3, 3, 3), 1.2f, 1147);
                addGlow(img, QPointF(x + 55, 330), 40, QColor(255, 220, 120), 0.6f);
            }
            goldenSign(img, QStringLiteral("scarab"), QRectF(280, 300, 80, 80), false, 1148);
        } else {
            // The golden mask of the pyramid's builder, with lapis stripes.
            const QRectF head(240, 240, 160, 200);
            // The outline of the headcloth, symmetrical about x 320, from the crown at 244 to the
            // shoulders at 440. Shadow, gold and stripes are all cut from this path.
            QPainterPath nemes;
            nemes.moveTo(320, 244);
            nemes.cubicTo(250, 244, 236, 300, 226, 440);
            nemes.lineTo(414, 440);
            nemes.cubicTo(404, 300, 390, 244, 320, 244);
            nemes.closeSubpath();
            const Field n = pathMask(size, nemes);
            dropShadow(img, n, QPointF(4, 4), 6, 0.8f);
            gild(img, n, head, 3.0f, 1149);
            const Field stripes = renderMask(size, [&](QPainter& p) {
                // The clip lets the stripes be drawn simply from 200 to 440, wider than the cloth,
                // and still end on its edge.
                p.setClipPath(nemes);
                p.setPen(QPen(Qt::black, 6));
                for (int i = 0; i < 12; ++i)
                    p.drawLine(QPointF(200, 270 + i * 15), QPointF(440, 270 + i * 15));
            });
            // The stripes leave out the face. The rounded rectangle cut away here is the one
            // gilded as the face below, so the two have to be changed together, or stripes would
            // run over the cheeks or stop short of them.
            inlay(img,
                  multiply(stripes,
                           invert(pathMask(size, roundedRect(QRectF(270, 262, 100, 130), 40)))),
                  colour::lapis, 1.0f);
            const QPainterPath face = roundedRect(QRectF(270, 262, 100, 130), 40);
            gild(img, pathMask(size, face), QRectF(270, 262, 100, 130), 2.5f, 1150);
            const Field features = renderMask(size, [](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(286, 305), QPointF(310, 303));
                p.drawLine(QPointF(330, 303), QPointF(354, 305));
                // From 200 degrees over a span of 140, in sixteenths of a degree, is the lower
                // part of the ellipse and even on both sides of its bottom: a slight smile.
                p.drawArc(QRectF(300, 340, 40, 20), 200 * 16, 140 * 16);
                p.setBrush(Qt::black);
                p.drawEllipse(QPointF(298, 318), 5, 4);
                p.drawEllipse(QPointF(342, 318), 5, 4);
            });
            fillMask(img, features, QColor(30, 20, 60), 0.9f);
            addGlow(img, QPointF(300, 290), 30, QColor(255, 250, 220), 0.5f);
        }
    }
    Field signs(size, 0.0f);
    // Stars and ankhs take turns, 78 apart, the first star at 40 and the last ankh at 586. They
    // are joined into one mask, so the row is gilded in one step.
    for (int i = 0; i < 8; ++i)
        signs = maximum(signs, g.mask(i % 2 ? QStringLiteral("ankh") : QStringLiteral("star"), size,
                                      QRectF(40 + i * 78, 14, 22, 22)));
    gild(img, signs, QRectF(0, 10, 640, 30), 0.8f, 1151);
    // The vault above stays dim: the final's lines are written over it.
    darkenBand(img, 40, 230, 0.35f, 40);
    vignette(img, 0.45f);
    return img;
}

// The mummy: a friendly bandaged figure (207) and the pupil wrapped in a sarcophagus (208).
QImage mummy(bool wrapped) {
    const QSize size(640, 480);
    QImage img = canvas(size);
    wall(img, logicalRect(img), shadowStone(), 44, wrapped ? 2081 : 2071);
    applyLights(img,
                {{QPointF(320, 200), 300, QColor(140, 200, 120), 0.6f},
                 {QPointF(60, 80), 200, colour::torch, 0.8f}},
                0.25f);
    // The outline is chosen once and then used for the mask, the clip and the bounding box, so
    // both figures share the code that follows. The wrapped one is a single closed curve,
    // symmetrical about x 320.
    const QPainterPath body = [wrapped] {
        QPainterPath b;
        if (wrapped) {
            b.moveTo(320, 96);
            b.cubicTo(388, 96, 404, 160, 394, 230);
            b.cubicTo(384, 320, 372, 420, 320, 440);
            b.cubicTo(268, 420, 256, 320, 246, 230);
            b.cubicTo(236, 160, 252, 96, 320, 96);
        } else {
            b.addEllipse(QRectF(282, 96, 76, 84));
            b.addRoundedRect(QRectF(262, 170, 116, 200), 40, 40);
            b.addRoundedRect(QRectF(214, 180, 60, 26), 13, 13);
            b.addRoundedRect(QRectF(366, 180, 60, 26), 13, 13);
            b.addRoundedRect(QRectF(276, 350, 36, 100), 16, 16);
            b.addRoundedRect(QRectF(328, 350, 36, 100), 16, 16);
        }
        return b;
    }();
    const Field m = pathMask(size, body);
    // Dropped before either figure is filled in, so it shows beside the body and not on it.
    dropShadow(img, m, QPointF(5, 6), 6, 0.8f);
    if (wrapped) {
        // The sarcophagus lid in gold and lapis, the pupil's face peeking out.
        gild(img, m, body.boundingRect(), 3.0f, 2082);
        const Field bands = renderMask(size, [&](QPainter& p) {
            // Clipped to the lid, so the bands can be drawn straight across. They start at 200,
            // below the face, which ends at 184.
            p.setClipPath(body);
            p.setPen(QPen(Qt::black, 9));
            for (int i = 0; i < 9; ++i)
                p.drawLine(QPointF(220, 200 + i * 28), QPointF(420, 200 + i * 28));
        });
        inlay(img, bands, colour::lapis, 1.0f);
        const QPainterPath face = roundedRect(QRectF(288, 112, 64, 72), 28);
        const Field f = pathMask(size, face);
        fillMask(img, f, QColor(214, 160, 110), 1.0f);
        // Rounds the flat skin colour. The face mask limits the shading, so the gold around it
        // keeps its own relief.
        shadeRelief(img, blurred(f, 3), 2.0f, &f);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 24, 12));
        p.drawEllipse(QPointF(308, 144), 4, 5);
        p.drawEllipse(QPointF(332, 144), 4, 5);
        p.setPen(QPen(QColor(120, 50, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(312, 158, 16, 10), 200 * 16, 140 * 16);
    } else {
        // Bandage cloth made from pale stone on a copy, lit and rounded there, and then cut to the
        // figure.
        QImage cloth = img.copy();
        paintStone(cloth, body.boundingRect().toAlignedRect(), limestoneTone(), 2072);
        applyLights(cloth, {{QPointF(300, 140), 300, QColor(255, 250, 230), 0.5f}}, 0.7f);
        shadeRelief(cloth, blurred(m, 4), 3.0f, &m);
        blendIn(img, cloth, m);
        const Field wraps = renderMask(size, [&](QPainter& p) {
            p.setClipPath(body);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 2));
            Dice d(2073);
            for (int i = 0; i < 40; ++i) {
                // Forty strips, 9 apart. Both ends shift by up to 6 at random and the right one
                // lies 10 lower, so the bandages slant and do not look ruled.
                const double y = 96 + i * 9;
                p.drawLine(QPointF(200, y + d.uniform(-6, 6)),
                           QPointF(440, y + d.uniform(-6, 6) + 10));
            }
        });
        fillMask(img, wraps, QColor(150, 130, 100), 0.6f);
        // Friendly glowing eyes and a little smile.
        addGlow(img, QPointF(305, 136), 10, QColor(255, 230, 90), 1.0f);
        addGlow(img, QPointF(335, 136), 10, QColor(255, 230, 90), 1.0f);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(306, 148, 28, 14), 200 * 16, 140 * 16);
    }
    frieze(img, QRect(0, 448, 640, 32), FriezeStyle::Carved, 2074);
    drawTorch(img, QPointF(60, 90), 1.3f, wrapped ? 2083 : 2075);
    vignette(img, 0.5f);
    return img;
}

// The goodbye (198 x 300): the pyramid under the stars with a golden moon.
QImage goodbye() {
    QImage img = canvas({198, 300});
    // Sky, dunes and pyramid are painted in that order, each over the last. The base of the
    // pyramid lies at 240, a little below the horizon of the dunes at 232, so it stands in the
    // sand.
    duskSky(img, 220, 6160);
    dunes(img, 232, 6161);
    pyramid(img, QPointF(99, 110), 90, 240, 6162);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 150));
        QPainterPath moon;
        moon.addEllipse(QPointF(150, 44), 18, 18);
        QPainterPath bite;
        bite.addEllipse(QPointF(160, 38), 16, 16);
        // Taking a circle of 16, moved up and to the right, from a circle of 18 leaves a crescent
        // that opens to the upper right.
        p.drawPath(moon.subtracted(bite));
    }
    // Centred 4 to the left of and below the full circle, towards the thick side of the crescent.
    addGlow(img, QPointF(146, 48), 30, QColor(255, 220, 140), 0.3f);
    goldenSign(img, QStringLiteral("scarab"), QRectF(79, 250, 40, 40), false, 6163);
    return img;
}

// The scroll of the intro and the finals (380 x 560) with its lines in one language: line 0 the
// heading, an empty line a gap.
QImage scroll(const QStringList& lines, int seed) {
    const QSize size(380, 560);
    QImage img = canvas(size);
    const QRectF sheet(22, 30, 336, 500);
    const Field m = rectField(size, sheet);
    QImage paper = img.copy();
    paintStone(paper, sheet.toAlignedRect(), papyrus(), seed);
    applyLights(paper, {{QPointF(190, 200), 420, QColor(255, 240, 210), 0.5f}}, 0.85f);
    blendIn(img, paper, m);
    // The rods are 18 thick and centred 6 outside the ends of the sheet (30 and 530), so they
    // cover both cut edges: the upper one reaches from 15 to 33.
    for (const double y : {24.0, 536.0}) {
        const Field rod = renderMask(size, [y](QPainter& p) {
            p.setPen(QPen(Qt::black, 18, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14, y), QPointF(366, y));
        });
        inlay(img, rod, QColor(128, 74, 32), 3.0f);
        const Field knobs = renderMask(size, [y](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(8, y), 9, 9);
            p.drawEllipse(QPointF(372, y), 9, 9);
        });
        gild(img, knobs, QRectF(0, y - 10, 380, 20), 1.5f);
    }
    // The seeds of the friezes are fixed and not taken from the parameter, so the scrolls of all
    // languages carry the same signs; `seed` changes the paper alone.
    frieze(img, QRect(36, 46, 308, 30), FriezeStyle::Painted, 13);
    frieze(img, QRect(36, 484, 308, 30), FriezeStyle::Painted, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    double y = 96;
    for (int i = 0; i < lines.size(); ++i) {
        const bool heading = i == 0;
        // A line too long for the sheet is set smaller, not cut.
        double pixels = heading ? (lines[0].size() > 16 ? 25 : 30) : 21;
        // Measuring and drawing both get their font from here, so the width tested in the loop is
        // the width that is drawn.
        const auto font = [heading](double px) {
            return heading ? titleFont(px) : handFont(px, true);
        };
        // Goes down a pixel at a time until the line fits 316, slightly less than the 320 of its
        // box. It stops at 15, so a very long line can still be wider than that. Every line is
        // fitted by itself, and sizes may differ within one scroll.
        while (pixels > 15 && QFontMetricsF(font(pixels)).horizontalAdvance(lines[i]) > 316)
            pixels -= 1;
        p.setFont(font(pixels));
        p.setPen(heading ? QColor(150, 60, 20) : QColor(70, 40, 18));
        p.drawText(QRectF(30, y, 320, heading ? 40 : 30), Qt::AlignCenter, lines[i]);
        // The steps are 40 for the heading, 16 for an empty line and 30 for others, whatever size
        // the line was set in. The English scroll, with a heading, two gaps and seven lines, ends
        // at 96 + 40 + 32 + 210 = 378. The eye begins at 432, which leaves room for one more line;
        // the number of lines is not checked.
        y += heading ? 40 : (lines[i].isEmpty() ? 16 : 30);
    }
    // Ended here because goldenSign() paints on the same image next.
    p.end();
    goldenSign(img, QStringLiteral("eye"), QRectF(160, 432, 60, 40), false, 15);
    return img;
}

// The size of the title face from `size` down to `smallest` at which `text` is at most `width`
// wide: a longer text is set smaller, down to what still reads.
double fittingTitleSize(const QString& text, double size, double smallest, double width) {
    // Each round builds the font and measures again, as widths do not shrink exactly in step with
    // the size. An empty text has no width and keeps the starting size.
    while (size > smallest && QFontMetricsF(titleFont(size)).horizontalAdvance(text) > width)
        size -= 1;
    // At `smallest` the loop gives up, so the text may still be wider than `width`. A caller with
    // a hard limit has to allow for that.
    return size;
}

// The title picture of a language (640 x 480): the pyramid at dusk under the game's title.
QImage titlePicture(const QString& title, const QString& subtitle) {
    // Titles of more than 18 characters start at 46 and not at 54, and both stop at 30. The limit
    // of 600 leaves 20 free on either side of the canvas.
    const double titleSize = fittingTitleSize(title, title.size() > 18 ? 46 : 54, 30, 600);
    const double subtitleSize = fittingTitleSize(subtitle, 30, 18, 600);
    const QSize size(640, 480);
    QImage img = canvas(size);
    duskSky(img, 380, 1);
    dunes(img, 392, 2);
    pyramid(img, QPointF(320, 150), 240, 400, 3);
    // Both bands are darkened before their text is written, so they calm the sky and the sand but
    // leave the gold bright.
    darkenBand(img, 0, 120, 0.35f, 40);
    goldText(img, QRectF(0, 24, 640, 80), title, titleFont(titleSize), 4);
    darkenBand(img, 420, 480, 0.5f, 20);
    goldText(img, QRectF(0, 420, 640, 50), subtitle, titleFont(subtitleSize), 5);
    return img;
}

// A language's own logo on the start screen (100 x 110): a small pyramid at dusk in a gold rim,
// the name over it and a line under it, the words of files.txt "RTlogo".
QImage languageLogo(const QString& name, const QString& line) {
    // The text boxes below are 92 wide, so the limit is fixed here once for both lines. Changing
    // the boxes means changing this number.
    const auto fitting = [](const QString& text, double size, double smallest) {
        return fittingTitleSize(text, size, smallest, 92);
    };
    const QSize size(100, 110);
    QImage img = canvas(size);
    duskSky(img, 84, 11);
    dunes(img, 88, 12);
    // The scene of titlePicture() in small, without being a scaled copy: at this size the courses
    // of the pyramid are held at their least height.
    pyramid(img, QPointF(50, 34), 34, 86, 13);
    darkenBand(img, 0, 30, 0.45f, 10);
    darkenBand(img, 86, 110, 0.6f, 8);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(233, 165, 22), 2));
        p.setBrush(Qt::NoBrush);
        // A pen of 2 on a path 1 inside the canvas reaches exactly to the border. It is drawn
        // after the bands are darkened, so the rim has the same gold all round.
        p.drawRoundedRect(QRectF(1, 1, 98, 108), 6, 6);
    }
    goldText(img, QRectF(4, 3, 92, 26), name, titleFont(fitting(name, 22, 12)), 14);
    goldText(img, QRectF(4, 88, 92, 20), line, titleFont(fitting(line, 13, 8)), 15);
    return img;
}

// ---- The torch figure (frames of 100 x 150). ----

QImage torchFrame(int frame) {
    QImage img = canvas({100, 150});
    addGlow(img, QPointF(50, 50), 48, colour::torch, 0.55f);
    // The place and the size are fixed, so only the seed makes the frames differ: 1, 8, 15 and so
    // on up to 36 for six frames. The glow below does not change either, and the torch seems to
    // stand still while its flame moves.
    drawTorch(img, QPointF(50, 62), 2.2f, static_cast<uint32_t>(frame * 7 + 1));
    return img;
}

// ---- The rope ladder (frames of 110 x 307), its roof and its floor. ----

constexpr int kLadderFrames = 12;

QImage ladderFrame(int frame) {
    const QSize size(110, 307);
    QImage img = canvas(size);
    // The length grows evenly from 10 in frame 0 to 297 in the last: frame 5 has 10 + 287 * 5 / 11
    // = 140.5. The product is a double before the division, so no fraction is lost. kLadderFrames
    // has to be above 1.
    const double unrolled = 10 + (297.0 - 10) * frame / (kLadderFrames - 1);
    // The hook at the top.
    const Field hook = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 4), QPointF(90, 4));
    });
    gild(img, hook, QRectF(15, 0, 80, 9), 1.2f);
    const Field ropes = renderMask(size, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
        for (const double x : {28.0, 82.0}) {
            QPainterPath r;
            r.moveTo(x, 4);
            // The sway depends on the height and the rope, not on the frame, so the part already
            // unrolled stays still from frame to frame. Adding x shifts the phase, which keeps the
            // two ropes from bending alike. The steps of 6 may end a little short of the full
            // length, behind the coil.
            for (double y = 4; y <= unrolled; y += 6)
                r.lineTo(x + std::sin(y * 0.15 + x) * 0.8, y);
            p.drawPath(r);
        }
    });
    fillMask(img, ropes, QColor(196, 150, 90), 1.0f);
    const Field rungs = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        // Rungs hang 24 apart from y 20 and appear once the rope is at least 6 longer than their
        // height. Frame 0 has none, frame 5 has five (20 to 116), and the last frame has twelve,
        // the lowest at 284.
        for (double y = 20; y <= unrolled - 6; y += 24)
            p.drawLine(QPointF(28, y), QPointF(82, y));
    });
    inlay(img, rungs, QColor(150, 90, 40), 1.5f);
    // The coil still rolled up at the bottom of the unrolled part.
    if (frame < kLadderFrames - 1) {
        // The coil starts 6 above the end of the ropes and so hides where they stop. It is left
        // out of the last frame, where the ladder hangs free.
        const Field coil = renderMask(size, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(18, unrolled - 6, 74, 22), 11, 11);
        });
        inlay(img, coil, QColor(170, 120, 66), 3.0f);
        const Field turns = renderMask(size, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, 1.5));
            // Four slanting lines, each 4 further right at its lower end, suggest the turns of the
            // rolled rope.
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(28 + i * 16, unrolled - 4), QPointF(32 + i * 16, unrolled + 14));
        });
        fillMask(img, turns, QColor(110, 70, 34), 0.8f);
    }
    return img;
}

QImage ladderRoof() {
    const QSize size(640, 80);
    QImage img = canvas(size);
    // A painted ceiling, lapis with gold stars as the tombs have it, over a dark beam that
    // carries the count line.
    paintStone(img, logicalRect(img), shadowStone(), 3101);
    applyLights(img, {}, 0.55f);
    // Lapis covers the top 28 only; the rest stays dark stone, so that text on it can be read.
    fillMask(img, rectField(size, QRectF(0, 0, 640, 28)), colour::lapis, 0.9f);
    Field stars(size, 0.0f);
    const Glyphs& g = Glyphs::get();
    // Twenty stars 32 apart span the full 640. Odd ones hang 8 lower, at 12, and end at 24, so
    // both rows stay on the lapis.
    for (int i = 0; i < 20; ++i)
        stars = maximum(stars, g.mask(QStringLiteral("star"), size,
                                      QRectF(6 + i * 32, 4 + (i % 2) * 8, 12, 12)));
    gild(img, stars, QRectF(0, 0, 640, 28), 0.5f, 3102);
    goldRule(img, QRectF(0, 28, 640, 3));
    goldRule(img, QRectF(0, 76, 640, 3));
    // Both ankhs keep 16 from their end of the beam, and from 36 to 72 they fit between the rules
    // at 28 and 76.
    for (const double x : {16.0, 604.0})
        goldenSign(img, QStringLiteral("ankh"), QRectF(x, 36, 20, 36), false, 3103);
    return img;
}

QImage ladderFloor() {
    const QSize size(640, 80);
    QImage img = canvas(size);
    // Dark flagstones, lit only near the foot of the ladder, so that gold lines read over them.
    wall(img, logicalRect(img), shadowStone(), 26, 3091);
    applyLights(img, {{QPointF(320, 10), 200, colour::torch, 0.7f}}, 0.35f);
    // Fully dark down to 40 and fading out by 70. The rule at the top edge is laid afterwards and
    // keeps its shine.
    darkenBand(img, 0, 40, 0.35f, 30);
    goldRule(img, QRectF(0, 0, 640, 3));
    return img;
}

// The info screen's button (52 x 52): a golden eye on lapis.
QImage infoButton() {
    const QSize size(52, 52);
    QImage img = canvas(size);
    const QPainterPath shape = roundedRect(QRectF(3, 3, 46, 46), 10);
    const Field m = pathMask(size, shape);
    dropShadow(img, m, QPointF(1.5, 2), 2, 0.8f);
    inlay(img, m, colour::lapis, 3.0f);
    // Moved in by half its pen width, like the rim of the start buttons, so that its outer edge
    // meets the edge of the button.
    const Field rim = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 3));
        p.drawPath(roundedRect(QRectF(4.5, 4.5, 43, 43), 8.5));
    });
    gild(img, rim, QRectF(0, 0, 52, 52), 1.0f, 4101);
    goldenSign(img, QStringLiteral("eye"), QRectF(8, 10, 36, 32), false, 4102);
    return img;
}

QImage black(QSize size) {
    // Paints nothing, so the picture is whatever colour canvas() starts with; the entries below
    // rely on that being black.
    return canvas(size);
}

} // namespace

// Appends the specifications to the catalogue without painting anything. The functions stored in
// them run later, when a picture is wanted, so the sign sheet has to be loaded by then and not yet
// here. The language entries likewise read their texts at that point.
void addJourneyPictures(std::vector<PictureSpec>& out) {
    // Shortens the entries with fixed names. Names and descriptions go through QLatin1String, so
    // plain ASCII is the rule for them; entries whose name holds a language code are pushed
    // directly below.
    auto add = [&out](const char* name, const char* format, QSize frame, int frames, int colours,
                      const char* shows, std::function<QImage()> paint) {
        out.push_back({QLatin1String(name), QLatin1String(format), frame, frames, colours,
                       QLatin1String(shows), std::move(paint)});
    };
    add("mBlack", "bmp", {71, 105}, 1, 0, "black face of the start buttons before they appear", [] {
        return black({71, 105});
    });
    add("bblack", "jpg", {640, 480}, 1, 0, "black picture of the finals", [] {
        return black({640, 480});
    });
    add("zor412c", "bmp", {71, 105}, 1, 0, "start: the story button, a scroll with a pyramid",
        [] { return startButton(true, true); });
    add("zor412d", "bmp", {71, 105}, 1, 0,
        "start: straight to room 1, a lit doorway with a golden 1",
        [] { return startButton(false, true); });
    // The two entries with 16 colours use the flat branch of startButton(); the others here pass
    // 0.
    add("zor412b", "bmp", {71, 105}, 1, 16, "start: the story button, sixteen colours",
        [] { return startButton(true, false); });
    add("zor412a", "bmp", {71, 105}, 1, 16, "start: straight to room 1, sixteen colours",
        [] { return startButton(false, false); });
    add("varnum", "bmp", {400, 22}, 1, 0, "start: the maker's name in gold", makerName);
    add("zor411", "jpg", {640, 480}, 1, 0, "rules and help cards: dark slab in a torch-lit chamber",
        cardChamber);
    add("zor211", "jpg", {640, 480}, 1, 0,
        "map: the pyramid cut open, a lit niche at every room place",
        [] { return pyramidMap(false); });
    add("zor211a", "jpg", {640, 480}, 1, 0,
        "results: the map with room for the message and the time", [] { return pyramidMap(true); });
    // The three passages differ in light, level and seed. The base seeds are ten apart and
    // passage() adds at most 7 to its own for the decorations, so the three do not share one.
    add("zor352a", "jpg", {640, 480}, 1, 0,
        "results after a corridor, lower pyramid: stairs into torchlight",
        [] { return passage(QColor(255, 170, 80), 0, 3521); });
    add("zor353", "jpg", {640, 480}, 1, 0,
        "results after a corridor, middle pyramid: a scarab over the stairs",
        [] { return passage(QColor(255, 200, 120), 1, 3531); });
    add("zor354", "jpg", {640, 480}, 1, 0,
        "results after a corridor, upper pyramid: limestone and gold",
        [] { return passage(QColor(255, 228, 160), 2, 3541); });
    add("zor351", "jpg", {640, 480}, 1, 0, "the fork: door 1 on the left, door 2 on the right",
        fork);
    add("zor408H", "bmp", {75, 110}, 8, 0, "the explorer walking on, with a lantern", [] {
        // The frame size and the count of 8 appear in the entry, in strip() and in the call of
        // walker(), and have to agree: walker() divides the full turn by its count, so another
        // number would break the loop of the walk.
        return strip({75, 110}, 8, [](int f) { return walker(f, 8); });
    });
    add("zor114", "jpg", {640, 480}, 1, 0, "victory: the treasure chamber's door opens",
        [] { return treasure(0); });
    add("zor114a", "jpg", {640, 480}, 1, 0, "victory: chests and heaps of gold",
        [] { return treasure(1); });
    add("zor114b", "jpg", {640, 480}, 1, 0, "victory: the golden mask", [] { return treasure(2); });
    add("zor207", "jpg", {640, 480}, 1, 0, "mummy final: a friendly mummy with glowing eyes",
        [] { return mummy(false); });
    add("zor208", "jpg", {640, 480}, 1, 0, "mummy final: the pupil wrapped in a golden sarcophagus",
        [] { return mummy(true); });
    add("zor616", "bmp", {198, 300}, 1, 0,
        "game end: the pyramid under the stars and a golden moon", goodbye);
    add("zor001", "jpg", {380, 560}, 1, 0, "finals: the scroll, in Swedish", [] {
        return scroll({QStringLiteral("Zorvaths rulle"), QString(),
                       QStringLiteral("Den som vandrar"), QStringLiteral("genom pyramiden"),
                       QStringLiteral("räknar med huvudet"), QStringLiteral("och går med hjärtat."),
                       QString(), QStringLiteral("Sjuttio rum, sexton gångar"),
                       QStringLiteral("och tusen gåtor"), QStringLiteral("väntar på nästa forskare.")},
                      11);
    });
    add("zor001eng", "jpg", {380, 560}, 1, 0, "finals: the scroll, in English", [] {
        // The first string is the heading, and empty strings make the gaps, as scroll() expects.
        return scroll({QStringLiteral("The Scroll of Zorvath"), QString(),
                       QStringLiteral("Whoever walks"), QStringLiteral("through the pyramid"),
                       QStringLiteral("counts with the head"),
                       QStringLiteral("and goes with the heart."), QString(),
                       QStringLiteral("Seventy rooms, sixteen passages"),
                       QStringLiteral("and a thousand riddles"),
                       QStringLiteral("wait for the next explorer.")},
                      12);
    });
    // The scroll in each language's own words (files.txt RTrulle); the game falls back on the
    // English one above where a language has none.
    for (const QString& code : common::languageCodes()) {
        // Has the paper seed of the English scroll, 12, so the two look alike apart from the
        // words. The code is captured by value, because the function is called long after the loop
        // variable is gone.
        out.push_back({QStringLiteral("zor001_") + code, QStringLiteral("jpg"), {380, 560}, 1, 0,
                       QStringLiteral("intro and finals: the scroll (") + code +
                           QStringLiteral("), words of RTrulle"),
                       [code] {
                           return scroll(pictureTextLines(code, QStringLiteral("files.txt"),
                                                          QStringLiteral("RTrulle")),
                                         12);
                       }});
    }
    // Shown at the start of the story and at the end of the game, in each language's own words:
    // the start screen's title over the info screen's subtitle.
    for (const QString& code : common::languageCodes()) {
        out.push_back({QStringLiteral("zor_") + code, QStringLiteral("jpg"), {640, 480}, 1, 0,
                       QStringLiteral("finals: the title picture (") + code +
                           QStringLiteral("), words of RTtitel and info.txt"),
                       [code] {
                           const QStringList title = pictureTextLines(
                               code, QStringLiteral("files.txt"), QStringLiteral("RTtitel"));
                           const QStringList info =
                               pictureTextLines(code, QStringLiteral("info.txt"), QString());
                           // value() gives an empty string when a line is missing, where
                           // operator[] would be out of range. The subtitle is the second line
                           // read from info.txt.
                           return titlePicture(title.value(0), info.value(1));
                       }});
    }
    // Danish only: the start screen shows a logo of the language's own (pic/dan/logodan).
    out.push_back({QStringLiteral("logodan"), QStringLiteral("jpg"), {100, 110}, 1, 0,
                   QStringLiteral("start screen: the Danish logo, words of RTlogo"), [] {
                       const QStringList words = pictureTextLines(
                           QStringLiteral("dan"), QStringLiteral("files.txt"),
                           QStringLiteral("RTlogo"));
                       // As with the title pictures, missing words come out as empty lines and the
                       // logo is still painted.
                       return languageLogo(words.value(0), words.value(1));
                   }});
    add("zor407", "jpg", {100, 150}, 6, 0, "victory: the torch, its flame flickering", [] {
        return strip({100, 150}, 6, torchFrame);
    });
    add("zor306", "jpg", {110, 307}, kLadderFrames, 0, "rope ladder unrolling from its hook", [] {
        // strip() and ladderFrame() both work from kLadderFrames, so the number of frames can be
        // changed in one place and the last one still shows the ladder at full length.
        return strip({110, 307}, kLadderFrames, ladderFrame);
    });
    add("zor310", "bmp", {640, 80}, 1, 0, "rope ladders: the starry painted ceiling", ladderRoof);
    add("zor309", "bmp", {640, 80}, 1, 0, "rope ladders: the torch-lit floor", ladderFloor);
    add("zorvico", "bmp", {52, 52}, 1, 0, "info screen: the close button, a golden eye on lapis",
        infoButton);
}

} // namespace tool::pictures
