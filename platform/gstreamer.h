#pragma once

namespace platform {

// Starts GStreamer once per process; false when it cannot (the game then has no sound or movies,
// and says so where it would play them).
bool startGStreamer();

} // namespace platform
