#pragma once

#include <QString>
#include <gst/gst.h>

namespace platform {

// Starts GStreamer once per process; false when it cannot (the game then has no sound or movies,
// and says so where it would play them).
bool startGStreamer();

// The pipeline back to its empty state (its devices let go) and the messages of what it played
// dropped, so none of them is read as the next file's.
void resetPipeline(GstElement* pipeline, GstBus* bus);

// The text of an error message, or `otherwise` when it carries none.
QString errorText(GstMessage* message, const QString& otherwise);

} // namespace platform
