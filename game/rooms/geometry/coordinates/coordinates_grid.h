#pragma once

// Paints the coordinates grid of the paint box PB1: red axes with arrow heads, ticks and the
// unit marks "1", over the blue grid lines on a yellow ground.

#include "rooms/geometry/coordinates/coordinates_rules.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace game::coordinates {

QColor groundColour(); // the paint box's yellow
QColor axisColour();   // red
QColor lineColour();   // blue

// Draws the whole paint box of `grid` (its ground included); `font` for the marks "1", x, y.
void paintGrid(QPainter& painter, const Grid& grid, const QFont& font);

} // namespace game::coordinates
