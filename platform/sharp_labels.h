#pragma once

namespace platform {

// Labels draw a picture of a higher pixel ratio than their window's at the window's ratio,
// which throws away the pixels of a sharp picture on a screen that is scaled as it is drawn.
// From this call on (once per program; again does nothing) a plain picture label paints its
// picture itself, pixel for pixel through the screen's scaling.
void drawLabelPicturesSharp();

} // namespace platform
