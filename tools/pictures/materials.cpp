/*
 * Paints stone, carving, gold, shadow, light, fire and cracks straight into a QImage, each effect
 * working on the pixels left by the one before, so the order of calls decides the look. Callers
 * give areas, positions and radii in logical pixels, while the loops walk device pixels and
 * convert through deviceRect, logicalAt and pictureScale. Effects with relief share one path: a
 * mask is blurred into a height field, slope turns its gradient into a signed light value, and
 * shade turns that into a colour change. Masks and height fields must have the size of the image.
 * Seeds and phases drive the randomness.
 */
#include "materials.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace tool::pictures {

namespace {

// The two parts form a unit vector (0.36 + 0.64 = 1), so changing the direction while keeping that
// length leaves the strength of all relief shading as it is.
constexpr float kLightX = 0.6f; // light from the upper left
constexpr float kLightY = 0.8f;

float fl(double v) {
    return static_cast<float>(v);
}
// With both overloads present, a size_t argument is ambiguous and does not compile; cast it first.
float fl(int v) {
    return static_cast<float>(v);
}

// The clamp lets callers pass a mask value times an opacity or strength without checking it: a
// weight above 1 gives plain src instead of overshooting it.
Rgb mixInto(Rgb dst, Rgb src, float a) {
    return lerp(dst, src, clamp01(a));
}

// Shade value of a height field at device pixel x,y: > 0 faces the light, < 0 turns away from
// it. The differences are per logical pixel, so a bevel shades alike at every scale.
float slope(const Field& h, int x, int y, float strength) {
    // The difference spans two pixels and is not halved. At the borders it asks for coordinates
    // one step outside the field, which is why it reads through get and not at.
    const float dx = h.get(x + 1, y) - h.get(x - 1, y);
    const float dy = h.get(x, y + 1) - h.get(x, y - 1);
    // A ramp rising 0.1 per logical pixel to the right gives dx = 0.2 at scale 1. At scale 2 the
    // neighbours are half as far apart and dx is 0.1, so the factor 2 brings it back to 0.2.
    return (dx * kLightX + dy * kLightY) * strength * static_cast<float>(pictureScale());
}

// Light blends towards a warm white by at most 75 percent, so a lit edge keeps some of its own
// colour. Shadow multiplies instead, which keeps the hue: s = -0.5 leaves 0.575 of the colour, and
// anything from -1 down leaves 0.15, never black.
Rgb shade(Rgb c, float s) {
    if (s > 0)
        return mixInto(c, Rgb{255, 246, 222}, std::min(s, 1.0f) * 0.75f);
    const float k = 1.0f + std::max(s, -1.0f) * 0.85f;
    return {c.r * k, c.g * k, c.b * k};
}

} // namespace

StoneTone sandstone() {
    return {QColor(168, 118, 66), QColor(206, 160, 100), QColor(236, 200, 142), 70.0f, 0.3f, 9.0f};
}
StoneTone limestoneTone() {
    return {
        QColor(214, 196, 160), QColor(232, 218, 186), QColor(247, 238, 214), 90.0f, 0.12f, 6.0f};
}
StoneTone shadowStone() {
    return {QColor(52, 34, 22), QColor(88, 60, 38), QColor(124, 88, 56), 60.0f, 0.3f, 7.0f};
}
StoneTone papyrus() {
    return {QColor(210, 182, 120), QColor(228, 204, 150), QColor(244, 228, 184), 40.0f, 0.5f, 7.0f};
}

// Replaces whatever was in the area, which may hang over the image edge because it is clipped. The
// noise is taken at image positions, not relative to the area, so neighbouring areas with the same
// tone and seed join without a seam.
void paintStone(QImage& img, const QRect& area, const StoneTone& tone, uint32_t seed) {
    const QRect r = deviceRect(area).intersected(img.rect());
    const Rgb dark = toRgb(tone.dark), mid = toRgb(tone.mid), light = toRgb(tone.light);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // tone.scale is the number of logical pixels per noise unit and must not be zero; a
            // larger value gives broader patches. The grain further down is hashed per device
            // pixel instead, so it gets finer at scale 2.
            const float fx = logicalAt(x) / tone.scale, fy = logicalAt(y) / tone.scale;
            float t = fbm(fx, fy, seed);
            // Bedding: wavy horizontal bands, as in real sandstone.
            const float band =
                0.5f + 0.5f * std::sin(fy * 9.0f + fbm(fx * 0.5f, fy * 0.5f, seed + 3) * 6.0f);
            // strata is the share of the bands in the mix. With strata 0.3, noise 0.5 and band 1,
            // t becomes 0.35 + 0.3 = 0.65.
            t = t * (1.0f - tone.strata) + band * tone.strata;
            // Stretches the middle range 0.25 to 0.75 over the full one, as blended noise gathers
            // around the middle and would show little but the mid colour. The 0.65 above becomes
            // 0.8, which the next step places 0.6 of the way from mid to light.
            t = clamp01((t - 0.25f) * 2.0f);
            Rgb c = t < 0.5f ? lerp(dark, mid, t * 2.0f) : lerp(mid, light, (t - 0.5f) * 2.0f);
            const float g = (hash01(x, y, seed + 17) - 0.5f) * tone.grain;
            // Occasional darker pits.
            const float pit = hash01(x, y, seed + 29) > 0.985f ? -tone.grain * 1.6f : 0.0f;
            // Blue takes less of the grain than red and green, so bright specks lean slightly
            // warm.
            c = {c.r + g + pit, c.g + g + pit, c.b + g * 0.8f + pit};
            setPixel(img, x, y, c);
        }
    }
}

// Lays a wall of blocks in rows and returns its mask: up to 1 on a block, falling to 0 in the
// joints and staying 0 outside the area. rowHeight and minWidth must be positive, or the loops do
// not advance. If tone is given, it receives one brightness factor per block, in a form multiplyBy
// can apply.
Field blockMask(QSize canvasSize, const QRect& area, int rowHeight, int minWidth, int maxWidth,
                float joint, uint32_t seed, Field* tone) {
    Field m(canvasSize, 0.0f);
    // Starting at 1 keeps pixels outside the wall unchanged when the field is used as a factor.
    if (tone)
        *tone = Field(canvasSize, 1.0f);
    // One generator serves the whole wall, and its draws do not depend on the clipping. Adding,
    // removing or reordering a draw changes every block after it.
    Dice dice(seed);
    const int s = pictureScale();
    const QRect r = deviceRect(area).intersected(QRect(0, 0, m.w, m.h));
    int row = 0;
    for (int top = area.top(); top <= area.bottom(); top += rowHeight, ++row) {
        // Each row starts a random distance left of the area, so the upright joints of
        // neighbouring rows do not line up; the part that sticks out is clipped below.
        int left = area.left() - dice.range(0, maxWidth);
        while (left <= area.right()) {
            const int width = dice.range(minWidth, maxWidth);
            const float blockTone = dice.uniform(0.88f, 1.1f);
            const uint32_t blockSeed = dice.next();
            // Each block gives up half a joint on every side. With left 10, width 30 and joint 2
            // it runs from 11 to 39, and the next one starts at 41, leaving a gap of 2.
            const float x0 = fl(left) + joint * 0.5f, x1 = fl(left + width) - joint * 0.5f;
            const float y0 = fl(top) + joint * 0.5f, y1 = fl(top + rowHeight) - joint * 0.5f;
            for (int y = std::max(top * s, r.top());
                 y < std::min((top + rowHeight) * s, r.bottom() + 1); ++y) {
                for (int x = std::max(left * s, r.left());
                     x < std::min((left + width) * s, r.right() + 1); ++x) {
                    const float fx = logicalAt(x) + 0.5f, fy = logicalAt(y) + 0.5f;
                    // Distance to the block's edge, worn by noise; the edge is one device pixel
                    // soft.
                    const float d =
                        std::min(std::min(fx - x0, x1 - fx), std::min(fy - y0, y1 - fy));
                    // blockSeed gives each block its own wear. Together with the 0.6 below, the
                    // noise moves the edge by up to about 0.9 logical pixels either way.
                    const float wear = (fbm(fx / 5.0f, fy / 5.0f, blockSeed, 3) - 0.5f) * 3.0f;
                    // d is negative outside the block. At scale 1 without wear, d = -0.5 gives 0,
                    // the edge itself 0.5 and d = 0.5 gives 1; multiplying by s keeps that ramp
                    // one device pixel wide at scale 2.
                    m.at(x, y) = clamp01(d * fl(s) + 0.5f + wear * 0.6f * fl(s));
                    // The tone covers the block's whole cell, its share of the joints included, so
                    // no untoned line remains around the block.
                    if (tone)
                        tone->at(x, y) = blockTone;
                }
            }
            left += width;
        }
    }
    return m;
}

// Factors above 1 brighten, those below 1 darken, and exactly 1 keeps the pixel.
void multiplyBy(QImage& img, const Field& factor) {
    requireSameSize(img, factor, "multiplyBy");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float k = factor.at(x, y);
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * k, c.g * k, c.b * k});
        }
}

// Takes a ready height field, unlike carve, gild and inlay, which build theirs from a mask. A null
// where shades the whole image; otherwise its values scale the effect, and zero leaves a pixel
// alone.
void shadeRelief(QImage& img, const Field& height, float strength, const Field* where) {
    requireSameSize(img, height, "shadeRelief");
    if (where)
        requireSameSize(img, *where, "shadeRelief");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float weight = where ? where->at(x, y) : 1.0f;
            if (weight <= 0.0f)
                continue;
            const float s = slope(height, x, y, strength) * weight;
            if (s != 0.0f)
                setPixel(img, x, y, shade(pixel(img, x, y), s));
        }
}

// Sinks the masked shape into the surface already painted. darken is the brightness left at the
// bottom of the cut, so 1 means no darkening.
void carve(QImage& img, const Field& mask, float depth, float darken) {
    requireSameSize(img, mask, "carve");
    // Inverting makes the shape low and its surroundings high; blurring turns the hard step into a
    // slope that can catch light. A larger depth therefore gives wider, softer walls.
    const Field height = blurred(invert(mask), depth);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float m = mask.at(x, y);
            const float s = slope(height, x, y, 4.0f);
            // The blur carries the slope past the mask, so pixels just outside it still need
            // shading. Testing the mask alone would cut off the outer rim.
            if (m <= 0.0f && std::abs(s) < 0.01f)
                continue;
            Rgb c = pixel(img, x, y);
            // With darken 0.7, a half-covered edge pixel (m = 0.5) keeps 0.85 of its brightness.
            // The darkening comes before shade so that highlights on the walls are not dimmed.
            const float k = 1.0f - (1.0f - darken) * m;
            c = {c.r * k, c.g * k, c.b * k};
            setPixel(img, x, y, shade(c, s));
        }
}

// An opacity above 1 is allowed and hardens soft mask edges, as mixInto caps the weight at 1.
void fillMask(QImage& img, const Field& mask, const QColor& col, float opacity) {
    requireSameSize(img, mask, "fillMask");
    const Rgb src = toRgb(col);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = mask.at(x, y) * opacity;
            if (a > 0.0f)
                setPixel(img, x, y, mixInto(pixel(img, x, y), src, a));
        }
}

// box gives the height over which the metal bands run, in logical pixels; parts of the mask above
// or below it take the first or last colour. bevel is the blur that rounds the edges, and seed
// affects nothing but the sparkles.
void gild(QImage& img, const Field& mask, const QRectF& box, float bevel, uint32_t seed) {
    // Metal: light and dark bands across the height, like a polished curved surface.
    static const std::vector<std::pair<float, Rgb>> stops = {
        {0.00f, {255, 240, 170}}, {0.22f, {248, 200, 70}}, {0.45f, {214, 140, 16}},
        {0.55f, {188, 116, 10}},  {0.70f, {240, 180, 46}}, {0.86f, {255, 218, 110}},
        {1.00f, {160, 98, 12}}};
    // Looks up the band colour between neighbouring stops, which must stay in ascending order from
    // 0 to 1. For t = 0.5 the stops 0.45 and 0.55 apply with u = 0.5, giving (201, 128, 13).
    auto metal = [&](float t) {
        t = clamp01(t);
        for (size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].first) {
                const float u = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                return lerp(stops[i - 1].second, stops[i].second, u);
            }
        return stops.back().second;
    };
    requireSameSize(img, mask, "gild");
    const Field height = blurred(mask, bevel);
    // The minimum of 1 avoids a division by zero when the box is flat, as for a horizontal line.
    const float top = fl(box.top()), hgt = std::max(1.0f, fl(box.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = mask.at(x, y);
            if (a <= 0.0f)
                continue;
            const float s = slope(height, x, y, 5.0f);
            // The bevel tilts the reflection: lit edges read higher up the band, shaded ones lower.
            Rgb c = metal((logicalAt(y) - top) / hgt - s * 0.25f);
            c = shade(c, s * 0.8f);
            // Sparkles need a solid pixel on a slope facing the light, so flat gold has none, and
            // even there about 3 in 1000 pixels qualify.
            if (a > 0.95f && s > 0.08f && hash01(x, y, seed) > 0.997f)
                c = {255, 252, 235};
            setPixel(img, x, y, mixInto(pixel(img, x, y), c, a));
        }
}

// The mask is blurred without inverting it, so the shape stands proud of the surface, the opposite
// of carve. The speckle seeds are fixed and tied to the image position, so inlays of different
// colours share one texture.
void inlay(QImage& img, const Field& mask, const QColor& base, float bevel) {
    requireSameSize(img, mask, "inlay");
    const Field height = blurred(mask, bevel);
    const Rgb c0 = toRgb(base);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = mask.at(x, y);
            if (a <= 0.0f)
                continue;
            // Fine speckle over a soft mottling, like polished stone or packed sand.
            const float grain =
                (fbm(logicalAt(x) / 9.0f, logicalAt(y) / 9.0f, 41, 3) - 0.5f) * 0.14f +
                (hash01(x, y, 43) - 0.5f) * 0.12f;
            // The two noises add up to at most about 0.13 either way, so a channel of 100 stays
            // between 87 and 113 before shading.
            Rgb c = {c0.r * (1 + grain), c0.g * (1 + grain), c0.b * (1 + grain)};
            c = shade(c, slope(height, x, y, 4.0f) * 0.8f);
            setPixel(img, x, y, mixInto(pixel(img, x, y), c, a));
        }
}

// Call this before painting the shape that casts the shadow: it darkens the area under the shape
// as well and would otherwise stain it.
void dropShadow(QImage& img, const Field& mask, QPointF offset, float radius, float opacity,
                const QColor& c) {
    requireSameSize(img, mask, "dropShadow");
    Field shifted(mask.w, mask.h, 0.0f);
    // The offset is rounded to whole device pixels so that the mask can be copied without
    // interpolation.
    const int ox = static_cast<int>(std::lround(devicePixels(fl(offset.x())))),
              oy = static_cast<int>(std::lround(devicePixels(fl(offset.y()))));
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            const int sx = x - ox, sy = y - oy;
            // Pixels whose source lies outside the mask stay 0, so a shadow runs off the image
            // instead of wrapping round to the other side.
            if (sx >= 0 && sy >= 0 && sx < mask.w && sy < mask.h)
                shifted.at(x, y) = mask.at(sx, sy);
        }
    blur(shifted, radius);
    fillMask(img, shifted, c, opacity);
}

// Multiplies the image by the sum of ambient and all lights, per channel. With no lights, ambient
// 1 leaves the image as it is; where lights add up to more than 1, it gets brighter than it was
// painted.
void applyLights(QImage& img, const std::vector<Light>& lights, float ambient) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            float lr = ambient, lg = ambient, lb = ambient;
            for (const Light& l : lights) {
                const float dx = logicalAt(x) - fl(l.pos.x()), dy = logicalAt(y) - fl(l.pos.y());
                const float d2 = (dx * dx + dy * dy) / (l.radius * l.radius);
                // The radius is no cut-off: at that distance d2 is 1 and 1 / 3.5, about 0.29, of
                // the intensity is left, fading slowly beyond. It must not be zero.
                const float fall = l.intensity / (1.0f + d2 * 2.5f);
                lr += fall * fl(l.colour.red()) / 255.0f;
                lg += fall * fl(l.colour.green()) / 255.0f;
                lb += fall * fl(l.colour.blue()) / 255.0f;
            }
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * lr, c.g * lg, c.b * lb});
        }
}

void addGlow(QImage& img, QPointF centre, float radius, const QColor& col, float intensity) {
    const Rgb c = toRgb(col);
    const float s = fl(pictureScale());
    // Three radii out the glow has fallen to exp(-9), about 0.0001, below the threshold in the
    // loop for ordinary intensities, so the box cuts off nothing visible. A glow wholly outside
    // the image gives an empty range.
    const int x0 = std::max(0, static_cast<int>((centre.x() - radius * 3) * s)),
              x1 = std::min(img.width() - 1, static_cast<int>((centre.x() + radius * 3) * s));
    const int y0 = std::max(0, static_cast<int>((centre.y() - radius * 3) * s)),
              y1 = std::min(img.height() - 1, static_cast<int>((centre.y() + radius * 3) * s));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = logicalAt(x) - fl(centre.x()), dy = logicalAt(y) - fl(centre.y());
            const float g = intensity * std::exp(-(dx * dx + dy * dy) / (radius * radius));
            if (g < 0.002f)
                continue;
            // A channel at 200 lit with g * c / 255 = 0.5 becomes 255 - 55 * 0.5 = 227.5; with g
            // up to 1 the result cannot pass 255.
            const Rgb p = pixel(img, x, y);
            // Screen blend: bright, never clipped harshly.
            setPixel(img, x, y,
                     {255 - (255 - p.r) * (1 - g * c.r / 255),
                      255 - (255 - p.g) * (1 - g * c.g / 255),
                      255 - (255 - p.b) * (1 - g * c.b / 255)});
        }
}

void vignette(QImage& img, float strength) {
    const float cx = fl(logicalSize(img).width()) / 2, cy = fl(logicalSize(img).height()) / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float dx = (logicalAt(x) - cx) / cx, dy = (logicalAt(y) - cy) / cy;
            // In a corner the squares add up to about 2, so the full strength applies; in the
            // middle of an edge it is half. Strength 0.4 leaves 0.6 and 0.8 of the brightness
            // there.
            const float k = 1.0f - strength * clamp01((dx * dx + dy * dy) * 0.5f);
            const Rgb c = pixel(img, x, y);
            setPixel(img, x, y, {c.r * k, c.g * k, c.b * k});
        }
}

// base is the foot of the flame, which rises from it by height. Each phase gives its own sway and
// sparks, so frames of an animation can differ by phase alone.
void drawFlame(QImage& img, QPointF base, float height, uint32_t phase) {
    Dice dice(phase * 31u + 5u);
    const double h = height;
    // The glow comes first so that the flame is painted over it, and before the painter opens
    // because it writes the pixels directly.
    addGlow(img, base - QPointF(0, h * 0.45), height * 0.9f, colour::torch, 0.55f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Layers from the outer red tongue to the white-hot core; each sways a little with the phase.
    const struct {
        double scale;
        QColor col;
    } layers[] = {{1.0, QColor(214, 60, 18, 210)},
                  {0.78, QColor(246, 128, 26, 235)},
                  {0.55, QColor(255, 200, 60, 245)},
                  {0.32, QColor(255, 246, 200, 255)}};
    for (const auto& layer : layers) {
        const double lh = h * layer.scale;
        const double lw = h * 0.42 * layer.scale;
        // Sway is a share of the layer's own height, at most 2.88 for the outer layer of a flame
        // 16 high. It moves the tip and the curve near it while the foot stays put.
        const double sway = dice.uniform(-0.18f, 0.18f) * lh;
        const QPointF tip = base + QPointF(sway, -lh);
        QPainterPath path;
        // Runs from just below the base up the left side to the tip and back down the right. The
        // two sides use different control points, so the flame is not symmetrical.
        path.moveTo(base + QPointF(0, lh * 0.08));
        path.cubicTo(base + QPointF(-lw * 1.1, 0), base + QPointF(-lw * 0.9, -lh * 0.55),
                     tip + QPointF(-lw * 0.05, lh * 0.08));
        path.lineTo(tip);
        path.cubicTo(tip + QPointF(lw * 0.25, lh * 0.25), base + QPointF(lw * 0.95, -lh * 0.5),
                     base + QPointF(lw * 1.1, 0));
        path.closeSubpath();
        QRadialGradient g(base + QPointF(0, -lh * 0.3), lh * 0.8);
        g.setColorAt(0, layer.col.lighter(115));
        g.setColorAt(1, layer.col);
        p.setBrush(g);
        p.drawPath(path);
    }
    // A few sparks above the flame.
    for (int i = 0; i < 3; ++i) {
        // Sparks start at 1.05 flame heights, just above the tallest tip. Their size is fixed and
        // does not follow the height.
        const QPointF s =
            base + QPointF(dice.uniform(-0.4f, 0.4f) * h, -h * dice.uniform(1.05f, 1.5f));
        p.setBrush(QColor(255, 210, 120, dice.range(120, 230)));
        p.drawEllipse(s, 0.9, 0.9);
    }
}

// top is the middle of the cup's rim. The cup, handle and wall plate hang below it, reaching 34
// units times scale, and the flame rises above.
void drawTorch(QImage& img, QPointF top, float scale, uint32_t phase) {
    const double s = scale;
    {
        // This painter lives in its own block because it must be finished before drawFlame, which
        // opens another on the same image; Qt allows one active painter per image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Wall plate.
        QLinearGradient plate(top + QPointF(-6 * s, 0), top + QPointF(6 * s, 0));
        plate.setColorAt(0, QColor(70, 44, 22));
        plate.setColorAt(0.5, QColor(150, 100, 44));
        plate.setColorAt(1, QColor(60, 36, 18));
        p.setPen(QPen(QColor(40, 24, 12), 0.8 * s));
        p.setBrush(plate);
        p.drawRoundedRect(QRectF(top + QPointF(-4 * s, 14 * s), QSizeF(8 * s, 20 * s)), 2 * s,
                          2 * s);
        // Handle: wood, narrowing downwards.
        QLinearGradient wood(top + QPointF(-3 * s, 0), top + QPointF(3 * s, 0));
        wood.setColorAt(0, QColor(74, 42, 20));
        wood.setColorAt(0.4, QColor(140, 86, 40));
        wood.setColorAt(1, QColor(60, 34, 16));
        p.setBrush(wood);
        p.setPen(Qt::NoPen);
        QPainterPath handle;
        handle.moveTo(top + QPointF(-3.2 * s, 4 * s));
        handle.lineTo(top + QPointF(3.2 * s, 4 * s));
        handle.lineTo(top + QPointF(1.6 * s, 30 * s));
        handle.lineTo(top + QPointF(-1.6 * s, 30 * s));
        handle.closeSubpath();
        p.drawPath(handle);
        // Bronze cup and ring.
        QLinearGradient bronze(top + QPointF(-6 * s, 0), top + QPointF(6 * s, 0));
        bronze.setColorAt(0, QColor(120, 70, 20));
        bronze.setColorAt(0.35, QColor(250, 200, 100));
        bronze.setColorAt(0.7, QColor(190, 120, 30));
        bronze.setColorAt(1, QColor(90, 50, 14));
        p.setBrush(bronze);
        QPainterPath cup;
        cup.moveTo(top + QPointF(-6 * s, 0));
        cup.lineTo(top + QPointF(6 * s, 0));
        cup.lineTo(top + QPointF(3.5 * s, 7 * s));
        cup.lineTo(top + QPointF(-3.5 * s, 7 * s));
        cup.closeSubpath();
        // Drawn after the handle, so the cup hides the handle's upper end.
        p.drawPath(cup);
        p.drawRect(QRectF(top + QPointF(-4.5 * s, 19 * s), QSizeF(9 * s, 2.2 * s)));
    }
    // The flame starts slightly below the rim, so that no gap shows between fire and cup.
    drawFlame(img, top + QPointF(0, 1 * s), 16.0f * scale, phase);
}

namespace {

// Walks from a point in short steps, turning up to half a radian at each, and collects one path
// per crack or branch. angle is in degrees, and the last step may overshoot length by less than 9.
void crackPaths(std::vector<QPainterPath>& out, QPointF from, double angle, double length,
                Dice& dice) {
    QPainterPath path(from);
    QPointF at = from;
    double a = angle * M_PI / 180.0;
    double travelled = 0;
    while (travelled < length) {
        const double step = dice.uniform(4, 9);
        a += dice.uniform(-0.5f, 0.5f);
        at += QPointF(std::cos(a) * step, std::sin(a) * step);
        path.lineTo(at);
        travelled += step;
        // About one step in seven starts a branch with 40 percent of the length still to go: after
        // 20 of 60 it gets 16. The shrinking length ends the recursion, and a zero or negative
        // rest adds no steps.
        if (dice.uniform() > 0.85f)
            crackPaths(out, at, a * 180.0 / M_PI + dice.uniform(-50, 50),
                       (length - travelled) * 0.4, dice);
    }
    // A crack is stored after its branches, so the main one comes last and is drawn over them.
    out.push_back(path);
}

} // namespace

void drawCrack(QImage& img, QPointF from, float angle, float length, uint32_t seed) {
    Dice dice(seed);
    std::vector<QPainterPath> paths;
    crackPaths(paths, from, angle, length, dice);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPainterPath& path : paths) {
        // The pale line, shifted right and down, is the far lip of the crack catching light from
        // the upper left. It goes first so that the dark line covers most of it.
        p.setPen(QPen(QColor(255, 230, 190, 70), 1.2));
        p.drawPath(path.translated(0.8, 0.8));
        p.setPen(QPen(QColor(20, 10, 4, 220), 1.1));
        p.drawPath(path);
    }
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// The stroke is centred on the path, so half of width lies outside the shape.
void goldOutline(QImage& img, const QPainterPath& shape, double width, uint32_t seed) {
    const Field rim = renderMask(logicalSize(img), [&](QPainter& p) {
        p.setPen(QPen(Qt::black, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
    // The bevel of 0.45 widths nearly reaches the middle of the stroke, 1.8 against 2 for a width
    // of 4, so the rim looks round and not flat with soft edges.
    gild(img, rim, shape.boundingRect(), fl(width) * 0.45f, seed);
}

} // namespace tool::pictures
