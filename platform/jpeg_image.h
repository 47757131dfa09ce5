#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// JPEG pictures decoded with libjpeg-turbo. Returns a null image and sets `error` when the data
// is not a readable JPEG.
QImage decodeJpeg(const QByteArray& data, QString* error = nullptr);

// True when the data starts like a JPEG file.
bool looksLikeJpeg(const QByteArray& data);

} // namespace platform
