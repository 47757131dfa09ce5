/*
 * Reports the colour depth, waits for the X server, and keeps pictures in server-side pixmaps for
 * copying onto a window. Making a picture checks the window and image, creates the pixmap with its
 * graphics context, and uploads the image in bands of rows; each later copy is a single request.
 * The server ids live in the handles until the destructor frees them. Built without XCB, the wait
 * does nothing and no picture is made.
 */
#include "display.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#ifdef ZORVATH_HAS_XCB
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace platform {

int colourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 24;
}

#ifdef ZORVATH_HAS_XCB
namespace {

xcb_connection_t* xConnection() {
    // The interface is null when Qt runs on something other than X11, and callers take a null
    // connection as "no server to ask".
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Whether a window of `depth` keeps its pixels as 32-bit words in the processor's byte order,
// which is how a QImage of Format_RGB32 holds them (blue, green, red, unused on little-endian).
bool wordsLikeRgb32(xcb_connection_t* c, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian) {
        return false;
    }
    // Depth alone does not settle the layout: 24-bit pixels may be stored in 24 or 32 bits, so the
    // server's own list of formats is searched.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth) {
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
        }
    }
    return false;
}

} // namespace
#endif

void waitForDisplay() {
#ifdef ZORVATH_HAS_XCB
    if (xcb_connection_t* c = xConnection()) {
        // The server answers a request only after it has carried out every one before it.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

struct DisplayPicture::Handles {
#ifdef ZORVATH_HAS_XCB
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_pixmap_t pixmap = 0;
    xcb_gcontext_t gc = 0;
#endif
};

DisplayPicture::DisplayPicture(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

DisplayPicture::~DisplayPicture() {
#ifdef ZORVATH_HAS_XCB
    // The connection belongs to Qt and stays open. The flush sends the two free requests now
    // instead of leaving them in the buffer.
    xcb_free_gc(handles_->connection, handles_->gc);
    xcb_free_pixmap(handles_->connection, handles_->pixmap);
    xcb_flush(handles_->connection);
#endif
}

std::unique_ptr<DisplayPicture> DisplayPicture::make(QWindow* window, const QImage& image) {
#ifdef ZORVATH_HAS_XCB
    xcb_connection_t* c = xConnection();
    // The handle is tested first because winId() would create a native window that does not exist
    // yet. Sizes stop at 32767 because positions in X requests are signed 16-bit numbers.
    if (c == nullptr || window == nullptr || window->handle() == nullptr || image.isNull() ||
        image.width() > 0x7fff || image.height() > 0x7fff) {
        return nullptr;
    }
    const auto id = xcb_window_t(window->winId());
    // A copy between drawables works only at equal depth, so the pixmap must take the depth the
    // window really has.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (geometry == nullptr) {
        return nullptr;
    }
    const std::uint8_t depth = geometry->depth;
    std::free(geometry);
    // Words of blue, green and red: the common 24-bit display. Any other keeps Qt's own way.
    if (depth != 24 || !wordsLikeRgb32(c, depth)) {
        return nullptr;
    }
    const QImage words = image.convertToFormat(QImage::Format_RGB32);
    auto handles = std::make_unique<Handles>();
    handles->connection = c;
    handles->window = id;
    handles->pixmap = xcb_generate_id(c);
    // A display short of memory says no here, and the slide paints as it does elsewhere.
    if (xcb_generic_error_t* refused =
            xcb_request_check(c, xcb_create_pixmap_checked(c, depth, handles->pixmap, id,
                                                           std::uint16_t(words.width()),
                                                           std::uint16_t(words.height())))) {
        std::free(refused);
        // Handles frees nothing by itself, so leaving here sends no free request for a pixmap that
        // was never created. Only a finished DisplayPicture owns the server's objects.
        return nullptr;
    }
    handles->gc = xcb_generate_id(c);
    // Otherwise the server would answer copies with exposure events that nothing here reads.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, handles->gc, handles->pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // As many rows a request as the server takes.
    const std::size_t stride = std::size_t(words.bytesPerLine());
    // The limit is counted in units of 4 bytes, and 64 bytes are kept back for the request header.
    // With a limit of 65535 units, 262076 bytes remain; a row of 1000 pixels takes 4000, so 65
    // rows go at once.
    const std::size_t most = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int rowsAtOnce = int(std::max<std::size_t>(1, most / stride));
    for (int y = 0; y < words.height(); y += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, words.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, handles->pixmap, handles->gc,
                      std::uint16_t(words.width()), std::uint16_t(rows), 0, std::int16_t(y), 0,
                      depth, std::uint32_t(stride * std::size_t(rows)), words.constScanLine(y));
    }
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<DisplayPicture>(new DisplayPicture(std::move(handles)));
#else
    (void)window;
    (void)image;
    return nullptr;
#endif
}

void DisplayPicture::copyTo(const QRect& source, QPoint at) const {
#ifdef ZORVATH_HAS_XCB
    // An empty rectangle can have a negative size, and a width of -1 would turn into 65535 in the
    // unsigned cast below.
    if (source.isEmpty()) {
        return;
    }
    // This only queues the request; waitForDisplay sends what is queued and waits until it is
    // carried out.
    xcb_copy_area(handles_->connection, handles_->pixmap, handles_->window, handles_->gc,
                  std::int16_t(source.x()), std::int16_t(source.y()), std::int16_t(at.x()),
                  std::int16_t(at.y()), std::uint16_t(source.width()),
                  std::uint16_t(source.height()));
#else
    (void)source;
    (void)at;
#endif
}

} // namespace platform
