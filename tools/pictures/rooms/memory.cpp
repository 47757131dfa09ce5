// The memory room's pictures: the card back and front, and the chamber behind the 24 cards.
#include "../catalogue.h"
#include "room_chamber.h"

namespace tool::pictures::rooms::memory {

namespace {

// The back: deep lapis enamel with a golden eye, the same on every card.
QImage cardBack() {
    QImage img = chamber::card({68, 84}, colour::lapis, false, 4101);
    goldLine(img, chamber::rounded(QRectF(9, 9, 50, 66), 3), 1.2, 4102);
    goldenSign(img, QStringLiteral("eye"), QRectF(14, 28, 40, 28), false, 4103);
    return img;
}

// The front: smooth limestone in a gold rim, so the black calculation reads clearly.
QImage cardFront() {
    return chamber::card({68, 84}, colour::limestone, true, 4104);
}

// The chamber: a dark inset behind the four rows of six cards, the tries below it.
QImage background() {
    QImage img = chamber::wall(4105);
    chamber::darkInset(img, QRectF(60, 52, 520, 386), 4106);
    for (const double x : {28.0, 612.0}) {
        goldenSign(img, QStringLiteral("ankh"), QRectF(x - 12, 150, 24, 40), x > 320, 4107);
        goldenSign(img, QStringLiteral("lotus"), QRectF(x - 11, 300, 22, 40), false, 4108);
    }
    vignette(img, 0.25f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back(
        {"zor410", "bmp", {68, 84}, 1, 0, "memory room: the card back, a golden eye", cardBack});
    out.push_back({"zor410a",
                   "bmp",
                   {68, 84},
                   1,
                   0,
                   "memory room: the card front, limestone for the calculation",
                   cardFront});
    out.push_back({"bakMem",
                   "jpg",
                   {640, 480},
                   1,
                   0,
                   "memory room: a dark inset for four rows of six cards",
                   background});
}

} // namespace tool::pictures::rooms::memory
