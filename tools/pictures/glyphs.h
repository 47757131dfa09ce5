// The carved signs, read from an SVG file of one group per sign, and the friezes made of them.
#pragma once

#include "raster.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QSvgRenderer;

namespace tool::pictures {

class Glyphs {
public:
    // Loads the sign sheet; false with a message when the file is missing or not SVG.
    static bool load(const QString& path, QString* error);
    static const Glyphs& get();

    QStringList ids() const { return ids_; }
    bool has(const QString& id) const { return ids_.contains(id); }
    // Coverage mask of one sign fitted (aspect kept, centred) into `box` of a canvas; a mirrored
    // sign faces the other way (signs face left, as they are read).
    Field mask(const QString& id, QSize canvasSize, const QRectF& box, bool mirrored = false) const;

    ~Glyphs();

private:
    Glyphs() = default;
    std::unique_ptr<QSvgRenderer> renderer_;
    QStringList ids_;
};

enum class FriezeStyle {
    Carved,  // cut into the stone
    Gilded,  // raised gold on a dark band
    Painted, // carved and painted in the old colours (lapis, turquoise, carnelian, gold)
};

// A band of signs between two gold rules. `band` is the full band including the rules.
void frieze(QImage& img, const QRect& band, FriezeStyle style, uint32_t seed,
            const QStringList& signs = {});

// One sign raised in gold with its shadow; the eye gets its white and its pupil painted in, so it
// reads as an eye even when small.
void goldenSign(QImage& img, const QString& id, const QRectF& box, bool mirrored, uint32_t seed);

// A golden rule (thin raised bar) along a rectangle's top or bottom edge.
void goldRule(QImage& img, const QRectF& bar);

} // namespace tool::pictures
