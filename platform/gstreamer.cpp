/*
 * Builds a GStreamer playbin, points it at files and tears it down again. `make` starts the
 * library, creates the element and takes its bus; `setFile` names what to play and `reset` empties
 * the player between files. The struct holds one reference to each of its pointers and drops them
 * in its destructor.
 */
#include "gstreamer.h"

#include <QFileInfo>
#include <QUrl>
#include <QtGlobal>

namespace platform {

bool startGStreamer() {
    // The lambda runs on the first call alone, so a failed start is remembered and not tried
    // again.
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

std::unique_ptr<Playbin> Playbin::make(const char* name, GstElement* videoSink) {
    GstElement* element = startGStreamer() ? gst_element_factory_make("playbin", name) : nullptr;
    if (element == nullptr) {
        // No Playbin will exist to drop the sink later, so it is let go here.
        if (videoSink != nullptr) {
            gst_object_unref(videoSink);
        }
        return nullptr;
    }
    auto playbin = std::make_unique<Playbin>();
    playbin->element = element;
    playbin->bus = gst_element_get_bus(element);
    if (videoSink != nullptr) {
        // playbin takes the floating reference; the one added here is ours.
        playbin->videoSink = GST_ELEMENT(gst_object_ref(videoSink));
        g_object_set(element, "video-sink", videoSink, nullptr);
    }
    return playbin;
}

Playbin::~Playbin() {
    // GStreamer wants an element in the NULL state before its last reference goes.
    gst_element_set_state(element, GST_STATE_NULL);
    gst_object_unref(bus);
    if (videoSink != nullptr) {
        gst_object_unref(videoSink);
    }
    gst_object_unref(element);
}

void Playbin::setFile(const QString& fileName) {
    // A file URI needs the whole path: a resource root such as "./" names files by relative ones.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toEncoded();
    g_object_set(element, "uri", uri.constData(), nullptr);
}

void Playbin::reset() {
    gst_element_set_state(element, GST_STATE_NULL);
    // Flushing drops the queued messages and refuses new ones until it is turned off.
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
