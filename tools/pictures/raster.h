// Small raster toolkit for the picture painters: float fields (masks, height maps), blur,
// deterministic noise and colour arithmetic. Everything is seeded so a picture is the same on
// every build.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

namespace tool::pictures {

// A grey float image: masks (0..1 coverage) and height maps.
struct Field {
    int w = 0;
    int h = 0;
    std::vector<float> v;

    Field() = default;
    Field(int width, int height, float fill = 0.0f);
    explicit Field(QSize size, float fill = 0.0f) : Field(size.width(), size.height(), fill) {}

    float& at(int x, int y) {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    float at(int x, int y) const {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    // Clamped to the border, so filters need no special edges.
    float get(int x, int y) const;
    QSize size() const { return {w, h}; }
};

// Coverage of whatever `paint` draws (any opaque colour) on a transparent canvas.
Field renderMask(QSize size, const std::function<void(QPainter&)>& paint);
Field pathMask(QSize size, const QPainterPath& path);

// Approximate Gaussian blur (three box passes), radius in pixels.
void blur(Field& field, float radius);
Field blurred(Field field, float radius);

// Element-wise helpers.
Field multiply(const Field& a, const Field& b);
Field invert(const Field& a);
Field maximum(const Field& a, const Field& b);
// Moves every value of `f` from [lo, hi] to [0, 1], clamped.
void remap(Field& f, float lo, float hi);

// Deterministic noise.
uint32_t hash3(int x, int y, uint32_t seed);
float hash01(int x, int y, uint32_t seed);
float valueNoise(float x, float y, uint32_t seed);
// Fractal sum of value noise in [0, 1].
float fbm(float x, float y, uint32_t seed, int octaves = 5);

// Small seeded generator for layout decisions (block widths, grain positions).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next();
    float uniform(float lo = 0.0f, float hi = 1.0f);
    int range(int lo, int hi); // inclusive

private:
    uint32_t state_;
};

// Colour arithmetic.
float clamp01(float v);
int toByte(float v);
QColor mixColour(const QColor& a, const QColor& b, float t);
QColor scaled(const QColor& c, float f);

// Per-pixel access of an RGB32 / ARGB32 image as floats 0..255.
struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb pixel(const QImage& img, int x, int y);
void setPixel(QImage& img, int x, int y, Rgb c);
Rgb toRgb(const QColor& c);
Rgb lerp(Rgb a, Rgb b, float t);

// A fresh opaque canvas for a picture.
QImage canvas(QSize size, const QColor& fill = Qt::black);

} // namespace tool::pictures
