// Pieces the logic rooms' pictures share: a torch-lit block wall with friezes, and small
// enamelled and limestone cards with a gold rim.
#pragma once

#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace tool::pictures::rooms::chamber {

inline QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

inline void darkInset(QImage& img, const QRectF& r, uint32_t seed);

// A sandstone chamber wall lit by two torches with a gilded frieze below. Above, a dark band
// for the room's title (gold or green on dark reads well), or a painted frieze.
inline QImage wall(uint32_t seed, float ambient = 0.5f, bool titleBand = true) {
    QImage img = canvas({640, 480});
    torchWall(img,
              {{QPointF(40, 60), 300, colour::torch, 0.85f},
               {QPointF(600, 60), 300, colour::torch, 0.85f}},
              ambient, seed, 40);
    if (titleBand)
        darkInset(img, QRectF(6, 1, 628, 46), seed + 1);
    else
        frieze(img, QRect(0, 0, 640, 30), FriezeStyle::Painted, seed + 1);
    frieze(img, QRect(0, 450, 640, 30), FriezeStyle::Gilded, seed + 2);
    return img;
}

// A deep, dark inset with a gold rim: the calm ground that cards and figures stand on.
inline void darkInset(QImage& img, const QRectF& r, uint32_t seed) {
    StoneTone t = shadowStone();
    t.dark = QColor(26, 18, 12);
    t.mid = QColor(40, 29, 20);
    t.light = QColor(58, 42, 29);
    t.scale = 140;
    stoneSlab(img, rounded(r, 10), t, seed, 3.0f, 0.9f);
    goldLine(img, rounded(r.adjusted(6, 6, -6, -6), 6), 2.2, seed + 1);
}

// A small card: enamel (or limestone) in a gold rim with bevelled edges, on a transparent-free
// black ground so the stretched card keeps its corners dark.
inline QImage card(QSize size, const QColor& enamel, bool stone, uint32_t seed) {
    QImage img = canvas(size, QColor(20, 12, 8));
    const QRectF outer(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const Field rim = pathMask(size, rounded(outer, 6));
    gild(img, rim, outer, 1.6f, seed);
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    const Field face = pathMask(size, rounded(inner, 4));
    if (stone) {
        QImage s = img.copy();
        StoneTone t = limestoneTone();
        t.scale = 30;
        t.grain = 5;
        paintStone(s, inner.toAlignedRect(), t, seed + 1);
        for (int y = 0; y < devicePixels(size.height()); ++y)
            for (int x = 0; x < devicePixels(size.width()); ++x) {
                const float a = face.at(x, y);
                if (a > 0)
                    setPixel(img, x, y, lerp(pixel(img, x, y), pixel(s, x, y), a));
            }
        shadeRelief(img, blurred(face, 1.5f), 2.0f, &face);
    } else {
        inlay(img, face, enamel, 2.0f);
    }
    return img;
}

} // namespace tool::pictures::rooms::chamber
