#pragma once

// The angles room's drawings: the angle to estimate, on the black picture of the drawing panel,
// and the four small reference angles.

#include <QImage>

namespace game::angles {

// The size of the drawing picture.
inline constexpr int PictureWidth = 378;
inline constexpr int PictureHeight = 338;

// The angle of `degrees` (0..180) in yellow 1-pixel lines on black: the first ray to the right,
// the second at the angle anticlockwise, the outline between them and the small arc at the
// vertex.
QImage anglePicture(int degrees);

// A reference picture of 80 x 70 for 45, 90, 120 or 180 degrees, yellow on black.
QImage referencePicture(int degrees);

} // namespace game::angles
