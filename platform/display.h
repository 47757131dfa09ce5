#pragma once

namespace platform {

// Bits per pixel of the primary screen (24 when there is no screen to ask).
int colourDepth();

// Returns once the display has drawn everything asked of it so far (a round trip to the X
// server); at once where there is no server to ask. A slide waits for each step, so the pupil
// sees every step and a step's time is the time until it is on the screen.
void waitForDisplay();

} // namespace platform
