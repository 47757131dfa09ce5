#pragma once

// The pictures built into dist/pic/, read as the game reads them at either of their sizes, and
// the measures picture tests take, in the logical pixels of the 640 x 480 play area: a place or
// an area finds the same part of a picture at both sizes.

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <functional>

namespace testsupport {

// The file the game loads for a name: name.jpg before name.bmp; at scale 2 its file of twice
// the size beside it.
inline QString builtPictureFile(const QString& name, int scale = 1) {
    const QString base = QStringLiteral(ZORVATH_DIST_DIR "/pic/") + name;
    const QString extension = QFileInfo::exists(base + QStringLiteral(".jpg"))
                                  ? QStringLiteral(".jpg")
                                  : QStringLiteral(".bmp");
    return base + (scale == 2 ? QStringLiteral("@2x") : QString()) + extension;
}

struct BuiltPicture {
    QImage image;
    int scale = 1;

    bool isNull() const { return image.isNull(); }
    // A logical area in the picture's own pixels.
    QRect pixels(const QRect& logical) const {
        return {logical.x() * scale, logical.y() * scale, logical.width() * scale,
                logical.height() * scale};
    }
};

// Read by content, as the game does (photographic bitmaps are JPEG under their .bmp names).
inline BuiltPicture loadBuiltPicture(const QString& name, int scale = 1) {
    QImage image;
    image.load(builtPictureFile(name, scale));
    return {image.convertToFormat(QImage::Format_RGB32), scale};
}

inline double luminance(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

inline double meanLuminance(const BuiltPicture& picture, const QRect& logical) {
    const QRect r = picture.pixels(logical);
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += luminance(picture.image.pixel(x, y));
    return sum / (r.width() * r.height());
}

// Mean colour of the square of logical pixels `half` around a logical point.
inline QColor meanColour(const BuiltPicture& picture, QPointF at, int half = 2) {
    const QRect logical(int(at.x()) - half, int(at.y()) - half, 2 * half + 1, 2 * half + 1);
    const QRect r = picture.pixels(logical);
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = picture.image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    const double n = double(r.width()) * r.height();
    return QColor(int(red / n), int(green / n), int(blue / n));
}

// How many logical pixels of an area `is` picks (its pixels at the picture's size, counted in
// logical ones).
inline double logicalPixelsWhere(const BuiltPicture& picture, const QRect& logical,
                                 const std::function<bool(QRgb)>& is) {
    const QRect r = picture.pixels(logical);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += is(picture.image.pixel(x, y)) ? 1 : 0;
    return double(n) / (picture.scale * picture.scale);
}

// Mean difference per colour channel (0..255) of two pictures of one size.
inline double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace testsupport
