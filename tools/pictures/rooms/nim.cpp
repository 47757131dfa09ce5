// The Nim room's chamber: three stone plinths on which the heaps A, B and C stand, and a dark
// tablet on the right where the pupil's choices and the computer's moves are written.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::nim {

namespace {

// The heaps' columns as the room lays them out: the left edge of each heap's pieces and the
// floor they stand on (the form's layout uses the same numbers).
constexpr int HeapLeft[3] = {62, 162, 262};
constexpr int HeapFloor = 424;
constexpr int PieceSize = 35;

QImage nimChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(30, 70), 260, colour::torch, 1.1f},
                                        {QPointF(360, 70), 260, colour::torch, 1.0f},
                                        {QPointF(620, 70), 200, colour::torch, 0.8f}};
    torchWall(img, torches, 0.45f, 4201);
    // The dark lintel for the golden title.
    {
        StoneTone t = shadowStone();
        stoneSlab(img, roundRect(QRectF(-4, -4, 648, 50), 2), t, 4202, 2.0f, 0.8f);
        goldRule(img, QRectF(0, 45, 640, 3));
    }
    frieze(img, QRect(0, 48, 640, 30), FriezeStyle::Painted, 4203,
           {QStringLiteral("reed"), QStringLiteral("water"), QStringLiteral("sun"),
            QStringLiteral("bird"), QStringLiteral("lotus"), QStringLiteral("djed"),
            QStringLiteral("ankh")});
    goldRule(img, QRectF(0, 78, 640, 3));
    // A niche behind each heap, darker so the blue pieces stand out, with a gold letter plate
    // above it where the room writes the heap's letter.
    for (int h = 0; h < 3; ++h) {
        const double x = HeapLeft[h] - 18;
        const QRectF niche(x, 112, PieceSize + 36, HeapFloor - 112);
        QPainterPath arch;
        arch.moveTo(niche.left(), niche.bottom());
        arch.lineTo(niche.left(), niche.top() + 24);
        arch.quadTo(niche.center().x(), niche.top() - 12, niche.right(), niche.top() + 24);
        arch.lineTo(niche.right(), niche.bottom());
        arch.closeSubpath();
        const Field m = pathMask(size, arch);
        fillMask(img, m, QColor(34, 20, 12), 0.78f);
        shadeRelief(img, blurred(invert(m), 2.0f), 2.5f);
        goldLine(img, arch, 2.0, 4204u + uint32_t(h));
        darkPlate(img, QRectF(x + 8, 86, PieceSize + 20, 30), 4210u + uint32_t(h));
    }
    // The floor the heaps stand on.
    stoneSlab(img, roundRect(QRectF(20, HeapFloor, 360, 22), 3), sandstone(), 4220, 2.0f, 0.8f);
    goldRule(img, QRectF(22, HeapFloor, 356, 3));
    // The tablet of the inputs and messages.
    darkPlate(img, QRectF(392, 96, 236, 330), 4221);
    frieze(img, QRect(0, 448, 640, 32), FriezeStyle::Carved, 4222);
    vignette(img, 0.3f);
    drawTorch(img, QPointF(30, 84), 1.2f, 21);
    drawTorch(img, QPointF(360, 84), 1.1f, 22);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor420"),
                   QStringLiteral("jpg"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("Nim: three dark niches for the heaps, a tablet for the moves"),
                   nimChamber});
}

} // namespace tool::pictures::rooms::nim
