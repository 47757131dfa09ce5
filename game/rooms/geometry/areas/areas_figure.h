#pragma once

// Paints an areas figure (the strokes of game::areas::Figure) over its background, in the
// colours the room uses for its side labels too, so the numbers and the lines match.

#include "rooms/geometry/areas/areas_rules.h"

#include <QColor>

class QPainter;

namespace game::areas {

QColor inkColour(Ink ink);
QColor fillColour(); // the teal of the composite shapes

// Draws the strokes in picture coordinates (the picture's top left at 0, 0).
void paintFigure(QPainter& painter, const Figure& figure);

} // namespace game::areas
