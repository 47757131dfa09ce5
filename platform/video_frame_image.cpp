/*
 * Turns a video frame into a 32-bit RGB image on the CPU. The frame is mapped for reading, its
 * pixel format selects a loop that copies RGB bytes or converts luma and chroma by a fixed-point
 * matrix, and the frame is unmapped again. An empty result from that step hands the job to Qt's
 * own conversion.
 */
#include "video_frame_image.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace platform {

namespace {

using PF = QVideoFrameFormat::PixelFormat;

// Fixed-point (x 1024) coefficients from Y'CbCr to R'G'B'.
struct Matrix {
    int y; // scale of Y after the offset
    int yOffset;
    int rv, gu, gv, bu;
};

// Whatever is not marked full range counts as video range (black at 16, white at 235), and
// whatever is not BT.709 takes the other set of coefficients. The video-range luma scale 1192 is
// 1024 * 255 / 219.
Matrix matrixFor(const QVideoFrameFormat& format) {
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    if (full) {
        return bt709 ? Matrix{1024, 0, 1613, 192, 479, 1900}
                     : Matrix{1024, 0, 1436, 352, 731, 1815};
    }
    return bt709 ? Matrix{1192, 16, 1836, 218, 546, 2163} : Matrix{1192, 16, 1634, 401, 833, 2066};
}

inline uchar clamp8(int v) {
    return static_cast<uchar>(std::clamp(v, 0, 255));
}

// Chroma is centred on 128; adding 512 before the shift rounds to nearest. With the video-range
// matrix that is not BT.709, Y 81, U 90, V 240 gives red (77480 + 183008 + 512) >> 10 = 254, while
// green and blue both come out at -1, which is why the results are clamped.
inline QRgb toRgb(const Matrix& m, int y, int u, int v) {
    const int yy = (y - m.yOffset) * m.y;
    const int du = u - 128;
    const int dv = v - 128;
    const int r = (yy + m.rv * dv + 512) >> 10;
    const int g = (yy - m.gu * du - m.gv * dv + 512) >> 10;
    const int b = (yy + m.bu * du + 512) >> 10;
    return qRgb(clamp8(r), clamp8(g), clamp8(b));
}

// Byte positions of red, green and blue in the 32-bit formats (named in memory order).
bool rgbOffsets(PF format, int* r, int* g, int* b) {
    // Alpha is not reported, so the image becomes opaque and premultiplied colours stay as they
    // are.
    switch (format) {
    case PF::Format_ARGB8888:
    case PF::Format_ARGB8888_Premultiplied:
    case PF::Format_XRGB8888:
        *r = 1, *g = 2, *b = 3;
        return true;
    case PF::Format_BGRA8888:
    case PF::Format_BGRA8888_Premultiplied:
    case PF::Format_BGRX8888:
        *r = 2, *g = 1, *b = 0;
        return true;
    case PF::Format_ABGR8888:
    case PF::Format_XBGR8888:
        *r = 3, *g = 2, *b = 1;
        return true;
    case PF::Format_RGBA8888:
    case PF::Format_RGBX8888:
        *r = 0, *g = 1, *b = 2;
        return true;
    default:
        return false;
    }
}

QImage convertMapped(const QVideoFrame& frame) {
    const int w = frame.width();
    const int h = frame.height();
    const PF format = frame.pixelFormat();
    const Matrix m = matrixFor(frame.surfaceFormat());
    QImage image(w, h, QImage::Format_RGB32);
    // Also catches a frame of zero width or height.
    if (image.isNull()) {
        return {};
    }
    int r = 0;
    int g = 0;
    int b = 0;
    if (rgbOffsets(format, &r, &g, &b)) {
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by bytesPerLine, not by w * 4, because a row may end in padding.
            const uchar* src = frame.bits(0) + y * frame.bytesPerLine(0);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x, src += 4) {
                dst[x] = qRgb(src[r], src[g], src[b]);
            }
        }
        return image;
    }
    switch (format) {
    case PF::Format_YUV420P:
    case PF::Format_YV12:
    case PF::Format_YUV422P: {
        // YV12 stores the V plane before the U plane.
        const bool swap = format == PF::Format_YV12;
        const int uPlane = swap ? 2 : 1;
        const int vPlane = swap ? 1 : 2;
        // 4:2:0 shares a chroma row between two picture rows, so row 5 reads chroma row 2; 4:2:2
        // has one for every row. Both halve the width.
        const int rowShift = format == PF::Format_YUV422P ? 0 : 1;
        for (int y = 0; y < h; ++y) {
            const uchar* py = frame.bits(0) + y * frame.bytesPerLine(0);
            const uchar* pu = frame.bits(uPlane) + (y >> rowShift) * frame.bytesPerLine(uPlane);
            const uchar* pv = frame.bits(vPlane) + (y >> rowShift) * frame.bytesPerLine(vPlane);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                dst[x] = toRgb(m, py[x], pu[x >> 1], pv[x >> 1]);
            }
        }
        return image;
    }
    case PF::Format_NV12:
    case PF::Format_NV21: {
        const int uAt = format == PF::Format_NV12 ? 0 : 1;
        for (int y = 0; y < h; ++y) {
            const uchar* py = frame.bits(0) + y * frame.bytesPerLine(0);
            const uchar* puv = frame.bits(1) + (y >> 1) * frame.bytesPerLine(1);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // One interleaved chroma pair serves two pixels: pixels 4 and 5 both read bytes 4
                // and 5.
                const uchar* pair = puv + (x >> 1) * 2;
                dst[x] = toRgb(m, py[x], pair[uAt], pair[1 - uAt]);
            }
        }
        return image;
    }
    case PF::Format_YUYV:
    case PF::Format_UYVY: {
        const bool yFirst = format == PF::Format_YUYV;
        for (int y = 0; y < h; ++y) {
            const uchar* src = frame.bits(0) + y * frame.bytesPerLine(0);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Four bytes hold two pixels with their own luma and a shared U and V. Pixel 3
                // lies in the quad at byte 4 and takes its luma from quad[2] in YUYV, quad[3] in
                // UYVY.
                const uchar* quad = src + (x >> 1) * 4;
                const int luma = yFirst ? quad[(x & 1) * 2] : quad[1 + (x & 1) * 2];
                const int u = yFirst ? quad[1] : quad[0];
                const int v = yFirst ? quad[3] : quad[2];
                dst[x] = toRgb(m, luma, u, v);
            }
        }
        return image;
    }
    case PF::Format_Y8:
        for (int y = 0; y < h; ++y) {
            const uchar* src = frame.bits(0) + y * frame.bytesPerLine(0);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Full-range grey is used as it is; video range is stretched, so 16 becomes 0 and
                // 235 becomes 255.
                const int grey =
                    (m.yOffset == 0) ? src[x] : clamp8(((src[x] - 16) * m.y + 512) >> 10);
                dst[x] = qRgb(grey, grey, grey);
            }
        }
        return image;
    default:
        return {};
    }
}

} // namespace

QImage imageFromVideoFrame(const QVideoFrame& source) {
    // map() is not const, so it is called on a copy, which shares the pixel data with the source.
    QVideoFrame frame = source;
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly)) {
        return {};
    }
    QImage image = convertMapped(frame);
    frame.unmap();
    // Reached for formats without a loop above; a frame that could not be mapped has already
    // returned empty.
    if (image.isNull()) {
        image = source.toImage();
    }
    return image;
}

} // namespace platform
