// The percent room's pictures: its right and wrong marks and the closing picture of a solved
// room.
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::percent {

namespace {

// A small board of four squares: three red, one black, in gold settings.
void boardSign(QImage& img, const QRectF& box) {
    // The cell comes from the width alone, so the board is as tall as it is wide, whatever the
    // height of the box.
    const double cell = box.width() / 2.0;
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row, so i = 3 is the lower right square, the black
        // one. The inset of 1.5 on each side leaves a gap of 3 between neighbours.
        const QRectF r(box.left() + (i % 2) * cell + 1.5, box.top() + (i / 2) * cell + 1.5,
                       cell - 3.0, cell - 3.0);
        const Field m =
            renderMask(logicalSize(img), [&](QPainter& p) { p.fillRect(r, Qt::black); });
        inlay(img, m, i == 3 ? QColor(20, 14, 10) : colour::carnelian, 1.2f);
    }
}

QImage mark(bool right) {
    return resultMark({54, 54}, right, boardSign, right ? 5051u : 5052u);
}

// A golden tablet in a torch-lit niche: a board of twenty squares, all red, and "100%".
QImage closing() {
    const QSize size(415, 321);
    QImage img = canvas(size);
    torchWall(
        img,
        {{QPointF(40, 60), 240, colour::torch, 1.0f}, {QPointF(375, 60), 240, colour::torch, 1.0f}},
        0.35f, 2171, 36);
    const QRectF plate(70, 30, 275, 262);
    const QPainterPath shape = roundRect(plate, 10);
    stoneSlab(img, shape, shadowStone(), 2172, 3.0f, 0.8f);
    // With no brush set, just the outline enters the mask. The pen of 5 is centred 4 inside the
    // plate, so the gold runs from 1.5 to 6.5 within its edge.
    const Field rim = renderMask(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 5));
        p.drawPath(roundRect(plate.adjusted(4, 4, -4, -4), 8));
    });
    gild(img, rim, plate, 1.5f, 2173);
    const double cell = 40;
    // Five cells take 200 of the plate's 275, which leaves 37.5 on either side: the squares start
    // at x = 107.5, y = 52.
    const QPointF origin(plate.left() + (plate.width() - 5 * cell) / 2, plate.top() + 22);
    // Four rows of five: i = 7 falls in column 2, row 1. With 20 squares each one stands for 5 %,
    // so all of them red make the 100 % written below.
    for (int i = 0; i < 20; ++i) {
        const QRectF r(origin.x() + (i % 5) * cell + 3, origin.y() + (i / 5) * cell + 3, cell - 6,
                       cell - 6);
        inlay(img, renderMask(size, [&](QPainter& p) { p.fillRect(r, Qt::black); }),
              colour::carnelian, 2.0f);
    }
    goldText(img, QStringLiteral("100%"), QRectF(plate.left(), 200, plate.width(), 80),
             pictureFont(Face::Title, 64), Qt::AlignCenter, 2174);
    drawTorch(img, QPointF(30, 70), 0.8f, 3);
    drawTorch(img, QPointF(385, 70), 0.8f, 7);
    // Coming after the torches, the vignette works on their flames as well.
    vignette(img, 0.35f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    // The size repeats the one mark() paints with, so change the two together.
    out.push_back({QStringLiteral("zor505"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("percent room: right mark, a red board square with a green tick"),
                   [] { return mark(true); }});
    out.push_back({QStringLiteral("zor505g"),
                   QStringLiteral("bmp"),
                   {54, 54},
                   1,
                   0,
                   QStringLiteral("percent room: wrong mark, the board dimmed under a red cross"),
                   [] { return mark(false); }});
    out.push_back({QStringLiteral("zor217"),
                   QStringLiteral("jpg"),
                   {415, 321},
                   1,
                   0,
                   QStringLiteral("percent room solved: a tablet of 20 red squares, 100%"),
                   closing});
}

} // namespace tool::pictures::rooms::percent
