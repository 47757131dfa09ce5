// The materials of the pyramid: sandstone and limestone surfaces, block walls, carved and gilded
// relief, soft shadows, torchlight. Painters compose a picture from these in layers: surface,
// relief, light, then small bright details.
#pragma once

#include "raster.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <vector>

namespace tool::pictures {

// The game's colours.
namespace colour {
inline const QColor gold{233, 165, 22};
inline const QColor goldLight{255, 226, 130};
inline const QColor goldDeep{150, 92, 12};
inline const QColor sandLight{238, 212, 162};
inline const QColor sandMid{212, 170, 110};
inline const QColor sandDark{150, 104, 58};
inline const QColor limestone{242, 230, 204};
inline const QColor umber{70, 44, 24};
inline const QColor night{22, 14, 9};
inline const QColor lapis{28, 58, 138};
inline const QColor lapisLight{70, 120, 210};
inline const QColor turquoise{38, 160, 156};
inline const QColor carnelian{186, 52, 28};
inline const QColor torch{255, 156, 48};
} // namespace colour

// A stone surface: three tones mixed by fractal noise, horizontal strata and a fine grain.
struct StoneTone {
    QColor dark, mid, light;
    float scale = 60.0f;  // size of the larger patches in pixels
    float strata = 0.25f; // strength of the horizontal bedding
    float grain = 10.0f;  // per-pixel speckle, in 0..255 steps
};
StoneTone sandstone();
StoneTone limestoneTone();
StoneTone shadowStone(); // the dark stone of deep chambers
StoneTone papyrus();

void paintStone(QImage& img, const QRect& area, const StoneTone& tone, uint32_t seed);

// Block courses: 1 inside a block, 0 in the joints; `tone` (optional) gets a brightness factor per
// block around 1. Edges are worn by noise so the wall looks old, not drawn with a ruler.
Field blockMask(QSize canvasSize, const QRect& area, int rowHeight, int minWidth, int maxWidth,
                float joint, uint32_t seed, Field* tone = nullptr);
void multiplyBy(QImage& img, const Field& factor);

// Relief shading of a height field, lit from the upper left.
void shadeRelief(QImage& img, const Field& height, float strength, const Field* where = nullptr);
// A sign cut into the surface: darkened floor, shaded walls.
void carve(QImage& img, const Field& mask, float depth = 1.6f, float darken = 0.62f);
// Paint a colour into a mask (alpha-composited).
void fillMask(QImage& img, const Field& mask, const QColor& c, float opacity = 1.0f);
// Polished gold in a mask: banded metal gradient over `box`, bevelled edges, a fine sparkle.
void gild(QImage& img, const Field& mask, const QRectF& box, float bevel = 2.0f, uint32_t seed = 7);
// Smooth coloured enamel or stone inlay, bevelled like gold but in one hue.
void inlay(QImage& img, const Field& mask, const QColor& base, float bevel = 2.0f);
// Soft shadow of a mask, offset down-right.
void dropShadow(QImage& img, const Field& mask, QPointF offset, float radius, float opacity,
                const QColor& c = Qt::black);

// Torchlight: the surface colour is multiplied by the ambient level plus every light's falloff.
struct Light {
    QPointF pos;
    float radius;
    QColor colour;
    float intensity;
};
void applyLights(QImage& img, const std::vector<Light>& lights, float ambient);
// Additive glow (flames, sparkles, the sun).
void addGlow(QImage& img, QPointF centre, float radius, const QColor& c, float intensity);
// Darkens towards the border.
void vignette(QImage& img, float strength);

// A flame whose shape flickers with `phase`; base is where the flame sits on the torch.
void drawFlame(QImage& img, QPointF base, float height, uint32_t phase);
// A wall torch in a bronze bracket, with its flame and glow; `top` is the top of the cup.
void drawTorch(QImage& img, QPointF top, float scale, uint32_t phase);

// A hairline crack running from `from` roughly in direction `angle` (degrees).
void drawCrack(QImage& img, QPointF from, float angle, float length, uint32_t seed);

QPainterPath roundedRect(const QRectF& r, double radius);
// A gold outline along a path (the rim of plates and cartouches).
void goldOutline(QImage& img, const QPainterPath& shape, double width, uint32_t seed);

} // namespace tool::pictures
