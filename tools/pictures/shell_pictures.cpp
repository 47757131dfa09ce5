// The pictures of the game shell: the clock and room-number plate, the panel button, the raised
// button faces, the hourglass and the maker's logo.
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

float fl(int v) {
    return static_cast<float>(v);
}

// ---- The clock and room-number plate: a gold-rimmed cartouche of dark stone. ----

QImage clockPlate() {
    const QSize size(78, 28);
    QImage img = canvas(size);
    const QPainterPath shape = roundedRect(QRectF(1.5, 1.5, 75, 25), 12.5);
    const Field m = pathMask(size, shape);
    QImage stone = img.copy();
    paintStone(stone, logicalRect(img), shadowStone(), 405);
    // Darker in the middle so the figures stand out, warmer towards the rim.
    for (int y = 0; y < devicePixels(28); ++y)
        for (int x = 0; x < devicePixels(78); ++x) {
            const float dy = (logicalAt(y) - 14.0f) / 14.0f;
            const float k = 0.55f + 0.25f * dy * dy;
            const Rgb c = pixel(stone, x, y);
            setPixel(stone, x, y, {c.r * k, c.g * k * 0.95f, c.b * k * 0.9f});
        }
    // Inner shadow under the rim.
    const Field inner = blurred(invert(m), 2.5f);
    for (int y = 0; y < devicePixels(28); ++y)
        for (int x = 0; x < devicePixels(78); ++x) {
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
    paintStone(stone, logicalRect(img), tone, pressed ? 2 : 1);
    for (int y = 0; y < devicePixels(28); ++y)
        for (int x = 0; x < devicePixels(86); ++x) {
            const float t = logicalAt(y) / 27.0f;
            const float dx = (logicalAt(x) - 43.0f) / 43.0f, dy = (logicalAt(y) - 14.0f) / 14.0f;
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
    for (int y = 0; y < devicePixels(28); ++y)
        for (int x = 0; x < devicePixels(86); ++x)
            if (m.at(x, y) > 0)
                setPixel(img, x, y, lerp(pixel(img, x, y), pixel(stone, x, y), m.at(x, y)));
    if (pressed) {
        // The shadow of the panel edge falls into the pressed face.
        Field shadow(size, 0.0f);
        for (int y = 0; y < devicePixels(28); ++y)
            for (int x = 0; x < devicePixels(86); ++x)
                shadow.at(x, y) = m.at(x, y) * clamp01(1.0f - (logicalAt(y) - fl(1)) / 7.0f) * 0.7f;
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
        for (int y = 0; y < devicePixels(65); ++y)
            for (int x = 0; x < devicePixels(52); ++x)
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
    for (int y = 0; y < devicePixels(65); ++y)
        for (int x = 0; x < devicePixels(52); ++x) {
            if (glyph.at(x, y) > 0.5f)
                setPixel(img, x, y, toRgb(QColor(255, 200, 0)));
            else if (glyph.get(x - pictureScale(), y - pictureScale()) > 0.5f)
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
    for (int y = 0; y < devicePixels(110); ++y)
        for (int x = 0; x < devicePixels(100); ++x) {
            const float t = logicalAt(y) / 110.0f;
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
                       QStringLiteral("jpg"),
                       {100, 227},
                       kHourglassFrames,
                       0,
                       QStringLiteral("hourglass stage %1 of %2").arg(stage).arg(kHourglassStages),
                       [stage] {
                           return strip({100, 227}, kHourglassFrames,
                                        [stage](int f) { return hourglassFrame(stage, f); });
                       }});
    out.push_back({QStringLiteral("Vlogo"),
                   QStringLiteral("jpg"),
                   {100, 110},
                   kLogoFrames,
                   0,
                   QStringLiteral("maker's logo: sunrise over a golden pyramid, then a glint"),
                   [] {
                       return strip({100, 110}, kLogoFrames, logoFrame);
                   }});
}

} // namespace tool::pictures
