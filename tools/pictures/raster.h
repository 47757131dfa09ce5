// Small raster toolkit for the picture painters: float fields (masks, height maps), blur,
// deterministic noise and colour arithmetic. Everything is seeded so a picture is the same on
// every build.
//
// A picture is drawn at a scale: 1 for the 640 x 480 pictures the game has always loaded, 2 for
// the sharp ones it loads on large screens. Painters think in logical pixels (the 1x ones): a
// canvas holds scale x scale device pixels per logical pixel and carries the scale as its device
// pixel ratio, so a QPainter on it draws in logical coordinates. Fields are at device resolution,
// like the canvas they belong to. Sizes, rectangles, points and radii given to the toolkit are
// logical; per-pixel work runs over device pixels with its radii and noise scaled, so the 2x
// picture is the 1x one, only sharper.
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

// The scale pictures are drawn at (1 unless set).
int pictureScale();
void setPictureScale(int scale);
// A logical length in device pixels, and the logical size and rectangle of a canvas.
int devicePixels(int logical);
float devicePixels(float logical);
QSize logicalSize(const QImage& img);
QRect logicalRect(const QImage& img);
// A logical rectangle in device pixels (the pixels it covers).
QRect deviceRect(const QRect& logical);
// Where the centre of device pixel `i` lies in logical coordinates (i itself at scale 1).
inline float logicalAt(int i) {
    const int s = pictureScale();
    return s == 1 ? static_cast<float>(i)
                  : (static_cast<float>(i) + 0.5f) / static_cast<float>(s) - 0.5f;
}

// A grey float image: masks (0..1 coverage) and height maps, at device resolution.
struct Field {
    int w = 0;
    int h = 0;
    std::vector<float> v;

    Field() = default;
    // Device pixels.
    Field(int width, int height, float fill = 0.0f);
    // A field for a canvas of this logical size.
    explicit Field(QSize logical, float fill = 0.0f)
        : Field(devicePixels(logical.width()), devicePixels(logical.height()), fill) {}

    float& at(int x, int y) {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    float at(int x, int y) const {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    // Clamped to the border, so filters need no special edges.
    float get(int x, int y) const;
    // Device pixels.
    QSize size() const { return {w, h}; }
};
// Stops the tool when a field does not cover its canvas pixel for pixel (a painter mixing
// logical and device sizes), instead of reading past either.
void requireSameSize(const QImage& img, const Field& f, const char* where);
void requireSameSize(const Field& a, const Field& b, const char* where);

// Coverage of whatever `paint` draws (any opaque colour, logical coordinates) on a transparent
// canvas of the logical size.
Field renderMask(QSize size, const std::function<void(QPainter&)>& paint);
Field pathMask(QSize size, const QPainterPath& path);

// Approximate Gaussian blur (three box passes), radius in logical pixels.
void blur(Field& field, float radius);
Field blurred(Field field, float radius);

// Element-wise helpers.
Field multiply(const Field& a, const Field& b);
Field invert(const Field& a);
Field maximum(const Field& a, const Field& b);
// Moves every value of `f` from [lo, hi] to [0, 1], clamped.
void remap(Field& f, float lo, float hi);

// Deterministic noise. Noise is sampled at logical coordinates (logicalAt), so its patches
// keep their size at every scale; per-pixel grain (hash01 of device pixels) gets finer.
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

// A fresh opaque canvas for a picture of the logical size, at the picture scale.
QImage canvas(QSize size, const QColor& fill = Qt::black);

} // namespace tool::pictures
