#pragma once

namespace platform {

// Bits per pixel of the primary screen (24 when there is no screen to ask).
int colourDepth();

} // namespace platform
