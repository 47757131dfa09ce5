#include "gstreamer.h"

#include <QtGlobal>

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

void resetPipeline(GstElement* pipeline, GstBus* bus) {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_bus_set_flushing(bus, TRUE);
    gst_bus_set_flushing(bus, FALSE);
}

QString errorText(GstMessage* message, const QString& otherwise) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    QString text = otherwise;
    if (error != nullptr) {
        text = QString::fromUtf8(error->message);
        g_error_free(error);
    }
    return text;
}

} // namespace platform
