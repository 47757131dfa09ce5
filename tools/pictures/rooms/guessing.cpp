// The guessing room's background: a torch-lit chamber with a dark basalt tablet behind the
// twelve rows of hints, guesses and signs, a lintel for the room's name, and on the right a
// column of carved signs under a golden cartouche holding the hidden "X".
#include "../catalogue.h"
#include "../glyphs.h"
#include "../scenery.h"

#include <QPainter>

namespace tool::pictures::rooms::guessing {

namespace {

QImage background() {
    const QSize size(640, 480);
    QImage img = canvas(size);
    const std::vector<Light> torches = {{QPointF(584, 150), 260.0f, colour::torch, 1.0f}};
    torchWall(img, torches, 0.38f, 3041);
    {
        QPainter p(&img);
        p.fillRect(QRect(0, 0, 640, 47), QColor(56, 38, 24));
    }
    goldRule(img, QRectF(0, 46, 640, 2));
    // The tablet the rows stand on: labels at x 2..367, guesses at 378..426, signs at 471..521,
    // rows from y 86 to 396, the relation line at y 57 and the closing line at y 416.
    const QRectF tab(2, 52, 530, 414);
    StoneTone basalt{QColor(26, 24, 26), QColor(38, 34, 34), QColor(52, 46, 44), 120, 0.1f, 4};
    stoneSlab(img, roundRect(tab, 7), basalt, 3042, 2.5f, 0.8f);
    goldLine(img, roundRect(tab.adjusted(4, 4, -4, -4), 5), 1.6, 3043);
    const Field rules = renderMask(size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.0));
        for (int row = 1; row < 12; ++row) {
            const double y = 86 + row * 26 - 0.5;
            p.drawLine(QPointF(14, y), QPointF(520, y));
        }
        p.drawLine(QPointF(372.5, 84), QPointF(372.5, 398));
        p.drawLine(QPointF(460.5, 84), QPointF(460.5, 398));
    });
    fillMask(img, rules, QColor(120, 90, 50), 0.45f);
    // The column of signs on the right and the cartouche with the hidden number.
    const QRectF cartouche(548, 228, 76, 110);
    stoneSlab(img, roundRect(cartouche, 34), limestoneTone(), 3044, 2.5f, 0.8f);
    goldLine(img, roundRect(cartouche.adjusted(5, 5, -5, -5), 30), 2.4, 3045);
    goldText(img, QStringLiteral("X"), cartouche.adjusted(0, 6, 0, -6),
             pictureFont(Face::Title, 58));
    goldText(img, QStringLiteral("?"), QRectF(548, 342, 76, 56), pictureFont(Face::Title, 44));
    goldenSign(img, QStringLiteral("eye"), QRectF(566, 60, 40, 40), false, 3046);
    goldenSign(img, QStringLiteral("ankh"), QRectF(566, 408, 40, 40), false, 3048);
    vignette(img, 0.3f);
    addGlow(img, QPointF(586, 120), 50, colour::torch, 0.3f);
    drawTorch(img, QPointF(586, 134), 1.4f, 3047);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor304",
                   "jpg",
                   {640, 480},
                   1,
                   0,
                   "guessing room: the basalt tablet of twelve rows and the cartouche of X",
                   background});
}

} // namespace tool::pictures::rooms::guessing
