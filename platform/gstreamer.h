#pragma once

#include <QString>
#include <gst/gst.h>
#include <memory>

namespace platform {

// Starts GStreamer once per process; false when it cannot (the game then has no sound or movies,
// and says so where it would play them).
bool startGStreamer();

// A playbin and its bus, let go together, with the video sink it was given if any. Both players
// drive one from the main thread; no code of ours or Qt's runs in GStreamer's threads, so none of
// them can wait for the main thread.
struct Playbin {
    GstElement* element = nullptr;
    GstBus* bus = nullptr;
    GstElement* videoSink = nullptr;

    // A new playbin (GStreamer started first); none when GStreamer or the element is missing.
    // A video sink handed over is kept with it either way.
    static std::unique_ptr<Playbin> make(const char* name, GstElement* videoSink = nullptr);
    Playbin() = default;
    Playbin(const Playbin&) = delete;
    Playbin& operator=(const Playbin&) = delete;
    ~Playbin();

    void setFile(const QString& fileName);
    // Back to the empty state (its devices let go), with the messages of what it played dropped,
    // so none of them is read as the next file's.
    void reset();
};

// The text of an error message, or `otherwise` when it carries none.
QString errorText(GstMessage* message, const QString& otherwise);

} // namespace platform
