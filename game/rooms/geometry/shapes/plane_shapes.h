#pragma once

// The plane shapes room's drawings: each task's shapes in a 2-pixel red pen on the drawing
// sheet, in the sheet's own coordinates.

#include <QImage>

namespace game::shapes {

// Draws the shapes of task 1..5 onto `sheet` (any other task draws nothing).
void drawPlaneShapes(QImage& sheet, int task);

} // namespace game::shapes
