#pragma once

#include <QImage>

class QVideoFrame;

namespace platform {

// A movie frame as a picture, converted on the processor. Qt's own conversion starts a graphics
// context for the job, which costs tens of megabytes for a small logo movie. Formats this does
// not know (none that our movies use) fall back to Qt's conversion.
QImage imageFromVideoFrame(const QVideoFrame& frame);

} // namespace platform
