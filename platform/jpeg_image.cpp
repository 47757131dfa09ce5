/*
 * Decodes a JPEG held in memory into a 32-bit QImage through libjpeg. decodeJpeg checks the first
 * bytes, then lets decodeInto do the work; a fatal library error jumps back into decodeInto, which
 * frees the decoder and reports failure. The error text travels in the ErrorManager that the
 * caller owns.
 */
#include "jpeg_image.h"

#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {

namespace {

// base must stay the first member: the library knows only its address, and onError casts that back
// to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The library expects its error_exit never to return, so the text is stored and control jumps to
// the setjmp in decodeInto.
[[noreturn]] void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {
    // Warnings about slightly damaged files are not worth a message to a pupil.
}

// Kept out of the function with setjmp, so that no object with a destructor lives across it.
bool decodeInto(const QByteArray& data, QImage& image, ErrorManager& errors) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    // Set after jpeg_std_error, which fills in every handler and would overwrite these.
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    errors.message[0] = '\0';
    // Gives 0 when first passed and 1 when onError jumps back. It must come before the first
    // library call that can fail.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX; // QImage::Format_RGB32 as it lies in memory
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    // The output size is known only once decompression has started.
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    // The picture could not be allocated. No library error happened, so the message stays empty.
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Each row is decoded straight into the image; the library advances output_scanline
        // itself.
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool looksLikeJpeg(const QByteArray& data) {
    // The start-of-image marker FF D8, then the FF that begins the next marker. The size is tested
    // first, so short data is never indexed.
    return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
           static_cast<unsigned char>(data[1]) == 0xD8 &&
           static_cast<unsigned char>(data[2]) == 0xFF;
}

QImage decodeJpeg(const QByteArray& data, QString* error) {
    if (!looksLikeJpeg(data)) {
        if (error != nullptr) {
            *error = QStringLiteral("not a JPEG file");
        }
        return {};
    }
    // Lives here and not in decodeInto, so a jump skips no destructor; a half-filled picture is
    // dropped on failure.
    QImage image;
    ErrorManager errors{};
    if (!decodeInto(data, image, errors)) {
        if (error != nullptr) {
            *error = QString::fromLocal8Bit(errors.message);
        }
        return {};
    }
    return image;
}

} // namespace platform
