// Scenery shared by the corridor, slide and intro pictures: skies, dunes, pyramids, the Nile,
// palms, walls, tablets, lettering and small figures. Built on the materials, so every scene has
// the same sandstone, gold and torchlight as the shell's pictures.
#pragma once

#include "materials.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace tool::pictures {

// The faces used for lettering inside pictures: free fonts from Debian's packages.
enum class Face {
    Title,  // Berenika Bold: carved-looking titles
    Figure, // Andika Bold: digits and letters a pupil must read
};
QFont pictureFont(Face face, double pixelSize);

// Dusk or night sky between two colours, with `stars` small twinkling points (0 for none).
void sky(QImage& img, const QRect& area, const QColor& top, const QColor& horizon, int stars,
         uint32_t seed);
// Rolling dunes from `horizon` down to the bottom of the picture, warm sand lit from the left.
void dunes(QImage& img, int horizon, uint32_t seed, float light = 1.0f);
// A sandstone pyramid with block courses, a lit left face and a shaded right face.
void pyramid(QImage& img, QPointF apex, double halfBase, double baseY, uint32_t seed,
             bool goldCap = true, float light = 1.0f);
// A palm tree whose trunk stands at `foot`, `height` pixels tall.
void palm(QImage& img, QPointF foot, double height, uint32_t seed, float light = 1.0f);
// A river ribbon along `path` (its centre line), `width` pixels wide, with green banks.
void river(QImage& img, const QPainterPath& path, double width, float light = 1.0f);
// A sandstone block wall, torch-lit, over the whole picture.
void torchWall(QImage& img, const std::vector<Light>& lights, float ambient, uint32_t seed,
               int rowHeight = 40);
// A raised slab with bevelled edges and a soft shadow.
void stoneSlab(QImage& img, const QPainterPath& shape, const StoneTone& tone, uint32_t seed,
               float bevel = 2.5f, float shadowOpacity = 0.7f);
// A gold line along a path.
void goldLine(QImage& img, const QPainterPath& shape, double width, uint32_t seed = 5);
// A limestone tablet with a gold rim: the calm place for figures and words.
void tablet(QImage& img, const QRectF& r, uint32_t seed);
// A dark stone plate with a gold rim, for light words.
void darkPlate(QImage& img, const QRectF& r, uint32_t seed);
// Lettering: gold with a dark outline, or plain ink.
void goldText(QImage& img, const QString& text, const QRectF& box, const QFont& font,
              int flags = Qt::AlignCenter, uint32_t seed = 3);
void inkText(QImage& img, const QString& text, const QRectF& box, const QFont& font,
             const QColor& colour, int flags = Qt::AlignCenter);
// A star with `points` points (5 or 8), gold and glowing.
void goldStar(QImage& img, QPointF centre, double radius, int points = 5, float glow = 0.5f);
// A frame around the whole picture: a gold rim and a soft vignette.
void pictureFrame(QImage& img, float vignetteStrength = 0.3f);
// A darker band at the bottom so silver words over it read well.
void darkenBottom(QImage& img, int from, float strength);
// Simple painted figures, in profile, for reliefs and scenes (colour is their paint).
void walkingPerson(QPainter& p, QPointF foot, double height, const QColor& colour);
void crawlingBaby(QPainter& p, QPointF ground, double height, const QColor& colour);
void oldPersonWithStick(QPainter& p, QPointF foot, double height, const QColor& colour);
void camel(QPainter& p, QPointF foot, double height, const QColor& colour);
void boat(QImage& img, QPointF waterline, double length, uint32_t seed);

QPainterPath roundRect(const QRectF& r, double radius);

// A result mark for a room's column of frames: a dark stone tile with a gold rim and the room's
// own sign painted by `sign` into the box it is given; a right mark adds a green tick, a wrong
// one dims the sign and crosses it in red.
QImage resultMark(QSize size, bool right, const std::function<void(QImage&, const QRectF&)>& sign,
                  uint32_t seed);

// A desert at dusk: a starry sky down to the horizon, its last colour below it, and dunes; with
// `sunGlow` the light of the set sun stands low on the left, behind the dunes.
QImage duskDunes(QSize size, int horizon, uint32_t seed, int stars, bool sunGlow = false);

} // namespace tool::pictures
