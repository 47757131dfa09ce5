#include "gstreamer.h"

#include <QtGlobal>
#include <gst/gst.h>

namespace platform {

bool startGStreamer() {
    static const bool ready = [] {
        GError* error = nullptr;
        const bool ok = gst_init_check(nullptr, nullptr, &error) != FALSE;
        if (error != nullptr) {
            qWarning("GStreamer does not start: %s", error->message);
            g_error_free(error);
        }
        return ok;
    }();
    return ready;
}

} // namespace platform
