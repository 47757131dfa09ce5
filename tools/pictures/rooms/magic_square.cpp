// The magic square's chamber: a gilded frame where the grid of nine cells lies, a cartouche
// with the sum every line must reach, and a tall dark tablet for the number tiles.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::magic_square {

namespace {

QImage magicChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(40, 80), 280, colour::torch, 1.1f},
                                        {QPointF(470, 80), 240, colour::torch, 0.9f}};
    torchWall(img, torches, 0.45f, 4031);
    {
        StoneTone t = shadowStone();
        stoneSlab(img, roundRect(QRectF(-4, -4, 648, 50), 2), t, 4032, 2.0f, 0.8f);
        goldRule(img, QRectF(0, 45, 640, 3));
    }
    // The frame round the grid (the grid itself, 253 x 241 at 188,100, covers its middle).
    stoneSlab(img, roundRect(QRectF(170, 84, 289, 275), 8), shadowStone(), 4033, 2.5f, 0.9f);
    goldLine(img, roundRect(QRectF(178, 92, 273, 259), 5), 3.0, 4034);
    // The sum every line must reach, on a cartouche at the left, with arrows for a row, a
    // column and a diagonal.
    darkPlate(img, QRectF(26, 150, 126, 120), 4035);
    goldText(img, QStringLiteral("15"), QRectF(26, 176, 126, 72), pictureFont(Face::Figure, 60));
    const Field arrows = renderMask(size, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        // Row, column and diagonal lines with arrow heads pointing at the sum.
        p.drawLine(QPointF(48, 162), QPointF(130, 162));
        p.drawLine(QPointF(124, 157), QPointF(130, 162));
        p.drawLine(QPointF(124, 167), QPointF(130, 162));
        p.drawLine(QPointF(38, 170), QPointF(38, 258));
        p.drawLine(QPointF(33, 252), QPointF(38, 258));
        p.drawLine(QPointF(43, 252), QPointF(38, 258));
        p.drawLine(QPointF(130, 252), QPointF(142, 262));
        p.drawLine(QPointF(134, 262), QPointF(142, 262));
        p.drawLine(QPointF(142, 254), QPointF(142, 262));
    });
    gild(img, arrows, QRectF(26, 150, 126, 120), 1.0f, 4036);
    // The tall tablet behind the number tiles (x 520, from y 58, 40 apart).
    darkPlate(img, QRectF(500, 50, 84, 372), 4037);
    frieze(img, QRect(0, 440, 640, 36), FriezeStyle::Carved, 4038);
    vignette(img, 0.3f);
    drawTorch(img, QPointF(40, 94), 1.2f, 31);
    drawTorch(img, QPointF(470, 94), 1.1f, 32);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor403"),
                   QStringLiteral("jpg"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("magic square: gilded frame for the grid, the sum 15, tiles"),
                   magicChamber});
}

} // namespace tool::pictures::rooms::magic_square
