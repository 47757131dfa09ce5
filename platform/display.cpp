#include "display.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef ZORVATH_HAS_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace platform {

int colourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 24;
}

void waitForDisplay() {
#ifdef ZORVATH_HAS_XCB
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    // The server answers a request only after it has carried out every one before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

} // namespace platform
