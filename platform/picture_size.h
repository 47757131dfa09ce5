#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace platform {

// A picture's size in logical pixels: a picture loaded at twice the size for a large screen
// carries a device pixel ratio of 2 and keeps the size of the ordinary picture here.
inline QSize pictureSize(const QPixmap& picture) {
    return picture.deviceIndependentSize().toSize();
}

// A rectangle of a picture in logical pixels, as QPainter's source rectangles want it: in the
// picture's own (device) pixels.
inline QRectF pictureSource(const QPixmap& picture, const QRect& logical) {
    const qreal ratio = picture.devicePixelRatio();
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
            logical.height() * ratio};
}

} // namespace platform
