// The three-in-a-row room: its chamber with a raised board and a maroon panel for the counts,
// and the pieces: the two plaques in sixteen colours, the lifted pupil piece, the empty cell.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../materials.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::tic_tac_toe {

namespace {

// The board as the room lays it out: nine cells of 84 x 84 on a panel at this place.
const QRectF Board(300, 92, 264, 264);

QImage ticChamber() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(270, 80), 260, colour::torch, 1.1f},
                                        {QPointF(600, 80), 240, colour::torch, 1.0f}};
    torchWall(img, torches, 0.45f, 4011);
    {
        StoneTone t = shadowStone();
        stoneSlab(img, roundRect(QRectF(-4, -4, 648, 50), 2), t, 4012, 2.0f, 0.8f);
        goldRule(img, QRectF(0, 45, 640, 3));
    }
    // The raised stone under the board, with a gold frame just outside it.
    stoneSlab(img, roundRect(Board.adjusted(-22, -22, 22, 22), 10), sandstone(), 4013, 3.0f, 0.9f);
    goldLine(img, roundRect(Board.adjusted(-9, -9, 9, 9), 6), 3.0, 4014);
    // The maroon panel at the left where the moves left, the level and the draws are shown.
    {
        StoneTone maroon{
            QColor(70, 10, 14), QColor(104, 18, 22), QColor(132, 32, 30), 50.0f, 0.15f, 6.0f};
        stoneSlab(img, roundRect(QRectF(20, 92, 236, 264), 8), maroon, 4015, 2.5f, 0.9f);
        goldLine(img, roundRect(QRectF(28, 100, 220, 248), 5), 2.0, 4016);
    }
    // The players' signs over the panel: the scarab of the computer, the eye of the pupil.
    goldenSign(img, QStringLiteral("scarab"), QRectF(60, 52, 36, 36), false, 4017);
    goldenSign(img, QStringLiteral("eye"), QRectF(180, 52, 36, 36), false, 4018);
    frieze(img, QRect(0, 440, 640, 36), FriezeStyle::Painted, 4019);
    vignette(img, 0.3f);
    drawTorch(img, QPointF(270, 66), 1.0f, 41);
    drawTorch(img, QPointF(600, 66), 1.0f, 42);
    return img;
}

// A plaque in sixteen flat colours: the few-colour pieces of the computer and the pupil.
QImage flatPiece(const QColor& stone, const QColor& light, const QString& sign) {
    const QSize size(52, 65);
    QImage img = canvas(size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 0));
        p.drawRoundedRect(QRectF(4, 3, 44, 59), 13, 13);
        p.setBrush(stone);
        p.drawRoundedRect(QRectF(8, 7, 36, 51), 10, 10);
        p.setPen(QPen(light, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(11, 10, 22, 22), 90 * 16, 90 * 16);
    }
    const Field glyph = Glyphs::get().mask(sign, size, QRectF(11, 16, 30, 32));
    for (int y = 0; y < devicePixels(65); ++y)
        for (int x = 0; x < devicePixels(52); ++x)
            if (glyph.at(x, y) > 0.5f)
                setPixel(img, x, y, toRgb(QColor(255, 200, 0)));
    return img;
}

// The pupil's piece lifted for moving: the eye plaque raised out of its cell, lighter and ringed
// with a bright gold halo, so that the piece about to move stands out from the others at once.
QImage liftedPiece() {
    const QSize size(52, 65);
    QImage img = canvas(size);
    addGlow(img, QPointF(26, 30), 34, QColor(255, 214, 96), 1.4f);
    const QPainterPath shape = roundRect(QRectF(5, 1, 42, 57), 12);
    const Field m = pathMask(size, shape);
    dropShadow(img, m, QPointF(0, 6), 3.0f, 0.9f);
    inlay(img, m, QColor(250, 132, 92), 3.0f);
    goldLine(img, roundRect(QRectF(6, 2, 40, 55), 11), 4.0, 4019);
    goldenSign(img, QStringLiteral("eye"), QRectF(9, 10, 34, 34), false, 4020);
    return img;
}

// An empty cell: plain black, like the board's cells.
QImage emptyCell() {
    return canvas({52, 65});
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({QStringLiteral("zor401"),
                   QStringLiteral("jpg"),
                   {640, 480},
                   1,
                   0,
                   QStringLiteral("three in a row: raised board, maroon panel for the counts"),
                   ticChamber});
    out.push_back({QStringLiteral("ttComp"),
                   QStringLiteral("bmp"),
                   {52, 65},
                   1,
                   16,
                   QStringLiteral("three in a row: computer piece, sixteen colours"),
                   [] {
                       return flatPiece(QColor(0, 0, 170), QColor(85, 85, 255),
                                        QStringLiteral("scarab"));
                   }});
    out.push_back(
        {QStringLiteral("ttHum"),
         QStringLiteral("bmp"),
         {52, 65},
         1,
         16,
         QStringLiteral("three in a row: pupil piece, sixteen colours"),
         [] { return flatPiece(QColor(170, 0, 0), QColor(255, 85, 85), QStringLiteral("eye")); }});
    out.push_back({QStringLiteral("ttVald"),
                   QStringLiteral("bmp"),
                   {52, 65},
                   1,
                   0,
                   QStringLiteral("three in a row: the pupil's piece lifted, glowing"),
                   liftedPiece});
    out.push_back({QStringLiteral("sBlack"),
                   QStringLiteral("bmp"),
                   {52, 65},
                   1,
                   0,
                   QStringLiteral("three in a row: an empty cell, black"),
                   emptyCell});
}

} // namespace tool::pictures::rooms::tic_tac_toe
