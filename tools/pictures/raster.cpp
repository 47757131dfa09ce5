/*
 * Draws shapes into float masks, blurs and combines them, and supplies the seeded noise and colour
 * sums that turn them into pixels. One shared number, the picture scale, ties it together:
 * renderMask, canvas, blur and the size helpers read it at the moment they are called. Set it
 * before creating any canvas or field of a picture, because buffers made under different scales no
 * longer match. Noise and hashing depend on their arguments alone, while a Dice carries state, so
 * the order of its draws matters.
 */
#include "raster.h"

#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tool::pictures {

namespace {
int scaleNow = 1;
} // namespace

int pictureScale() {
    return scaleNow;
}

void setPictureScale(int scale) {
    scaleNow = std::clamp(scale, 1, 4);
}

int devicePixels(int logical) {
    return logical * scaleNow;
}

float devicePixels(float logical) {
    return logical * static_cast<float>(scaleNow);
}

QSize logicalSize(const QImage& img) {
    // Uses the image's own ratio, not the current scale, so it stays right for a canvas made
    // earlier: 1280 x 960 at ratio 2 gives 640 x 480.
    const int s = std::max(1, static_cast<int>(std::lround(img.devicePixelRatio())));
    return {img.width() / s, img.height() / s};
}

QRect logicalRect(const QImage& img) {
    return {QPoint(0, 0), logicalSize(img)};
}

QRect deviceRect(const QRect& logical) {
    return {logical.x() * scaleNow, logical.y() * scaleNow, logical.width() * scaleNow,
            logical.height() * scaleNow};
}

void requireSameSize(const QImage& img, const Field& f, const char* where) {
    if (img.width() != f.w || img.height() != f.h) {
        QTextStream(stderr) << "zorvath-pictures: " << where << ": a field of " << f.w << 'x' << f.h
                            << " on a canvas of " << img.width() << 'x' << img.height() << '\n';
        // Field::at has no bounds check, so carrying on would index outside a buffer; abort,
        // unlike assert, also works in release builds.
        std::abort();
    }
}

void requireSameSize(const Field& a, const Field& b, const char* where) {
    if (a.w != b.w || a.h != b.h) {
        QTextStream(stderr) << "zorvath-pictures: " << where << ": fields of " << a.w << 'x' << a.h
                            << " and " << b.w << 'x' << b.h << '\n';
        std::abort();
    }
}

Field::Field(int width, int height, float fill)
    : w(width), h(height), v(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

// Needs a non-empty field, since the clamp range 0..w-1 must be valid. On a field 10 wide, x = -3
// reads column 0 and x = 12 reads column 9.
float Field::get(int x, int y) const {
    return at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
}

Field renderMask(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage img(size * scaleNow, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scaleNow);
    // A new QImage holds uninitialised memory, so without this the untouched pixels would give
    // random coverage.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(p);
    }
    // The image size is already in device pixels, hence the int constructor; the QSize one would
    // apply the scale a second time.
    Field f(img.width(), img.height());
    for (int y = 0; y < f.h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < f.w; ++x)
            f.at(x, y) = static_cast<float>(qAlpha(line[x])) / 255.0f;
    }
    return f;
}

Field pathMask(QSize size, const QPainterPath& path) {
    return renderMask(size, [&](QPainter& p) { p.fillPath(path, Qt::black); });
}

namespace {

void boxPass(Field& f, int r, bool horizontal) {
    if (r <= 0)
        return;
    const int len = horizontal ? f.w : f.h;
    const int lines = horizontal ? f.h : f.w;
    // Each line is copied first because the results overwrite the field while the window still
    // needs the old values.
    std::vector<float> src(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i)
            src[static_cast<size_t>(i)] = horizontal ? f.at(i, l) : f.at(l, i);
        auto sample = [&](int i) { return src[static_cast<size_t>(std::clamp(i, 0, len - 1))]; };
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += sample(i);
        const float norm = 1.0f / static_cast<float>(2 * r + 1);
        for (int i = 0; i < len; ++i) {
            const float value = sum * norm;
            if (horizontal)
                f.at(i, l) = value;
            else
                f.at(l, i) = value;
            // Slides the window to i + 1: the sample entering on the right is added, the one
            // leaving on the left dropped.
            sum += sample(i + r + 1) - sample(i - r);
        }
    }
}

} // namespace

void blur(Field& field, float radius) {
    if (radius <= 0.0f || field.w == 0)
        return;
    // Three box passes of this half-width approximate a Gaussian of the given radius. The
    // half-width is rounded in logical pixels, so a larger scale blurs the same shape.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f))) * pictureScale();
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(field, r, true);
        boxPass(field, r, false);
    }
}

Field blurred(Field field, float radius) {
    blur(field, radius);
    return field;
}

Field multiply(const Field& a, const Field& b) {
    requireSameSize(a, b, "multiply");
    Field r = a;
    for (size_t i = 0; i < r.v.size(); ++i)
        r.v[i] *= b.v[i];
    return r;
}

Field invert(const Field& a) {
    Field r = a;
    for (float& x : r.v)
        x = 1.0f - x;
    return r;
}

Field maximum(const Field& a, const Field& b) {
    requireSameSize(a, b, "maximum");
    Field r = a;
    for (size_t i = 0; i < r.v.size(); ++i)
        r.v[i] = std::max(r.v[i], b.v[i]);
    return r;
}

// Needs lo and hi to differ. With lo above hi the ramp is reversed: lo = 1, hi = 0 turns 0.2 into
// 0.8.
void remap(Field& f, float lo, float hi) {
    for (float& x : f.v)
        x = clamp01((x - lo) / (hi - lo));
}

// Unsigned arithmetic wraps by definition, so the result is the same on every platform. Changing
// any constant or shift changes all the noise built on it.
uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hash01(int x, int y, uint32_t seed) {
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1; the full 32 bits
    // could round up to it.
    return static_cast<float>(hash3(x, y, seed) >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    // Floor, not a plain cast, keeps cells even across zero: -0.25 lies in cell -1 at 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    float tx = x - fx;
    float ty = y - fy;
    // Smoothstep flattens the slope at cell borders, which would otherwise show as creases.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = hash01(ix, iy, seed);
    const float b = hash01(ix + 1, iy, seed);
    const float c = hash01(ix, iy + 1, seed);
    const float d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the layers are not shrunken copies of one pattern.
        sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(o) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights restores the full range: five octaves add up to only 0.96875.
    // Needs at least one octave.
    return sum / norm;
}

uint32_t Dice::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Dice::uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(next() >> 8) / 16777216.0f;
}

int Dice::range(int lo, int hi) {
    // Needs hi >= lo. For 3..5 the remainder is 0..2; equal bounds still use up a draw, which
    // shifts later ones.
    return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

int toByte(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

QColor mixColour(const QColor& a, const QColor& b, float t) {
    const float u = clamp01(t);
    return QColor(
        toByte(static_cast<float>(a.red()) + (static_cast<float>(b.red() - a.red())) * u),
        toByte(static_cast<float>(a.green()) + (static_cast<float>(b.green() - a.green())) * u),
        toByte(static_cast<float>(a.blue()) + (static_cast<float>(b.blue() - a.blue())) * u),
        toByte(static_cast<float>(a.alpha()) + (static_cast<float>(b.alpha() - a.alpha())) * u));
}

QColor scaled(const QColor& c, float f) {
    return QColor(toByte(static_cast<float>(c.red()) * f),
                  toByte(static_cast<float>(c.green()) * f),
                  toByte(static_cast<float>(c.blue()) * f), c.alpha());
}

Rgb pixel(const QImage& img, int x, int y) {
    const QRgb p = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
    return {static_cast<float>(qRed(p)), static_cast<float>(qGreen(p)),
            static_cast<float>(qBlue(p))};
}

// Writes full alpha, so a transparent ARGB32 pixel becomes opaque. Coordinates are device pixels
// and are not checked.
void setPixel(QImage& img, int x, int y, Rgb c) {
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
}

Rgb toRgb(const QColor& c) {
    return {static_cast<float>(c.red()), static_cast<float>(c.green()),
            static_cast<float>(c.blue())};
}

Rgb lerp(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

QImage canvas(QSize size, const QColor& fill) {
    QImage img(size * scaleNow, QImage::Format_RGB32);
    img.setDevicePixelRatio(scaleNow);
    img.fill(fill);
    return img;
}

} // namespace tool::pictures
