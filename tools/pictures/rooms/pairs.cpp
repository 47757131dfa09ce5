// The pairs room's picture card (also the lottery's frame) and the room's chamber.
#include "../catalogue.h"
#include "room_chamber.h"

namespace tool::pictures::rooms::pairs {

namespace {

// A limestone card in a gold rim with a small sign in each corner; the red number stands in the
// middle. Stretched around the lottery's number it is the frame of the draw.
QImage card() {
    QImage img = chamber::card({120, 84}, colour::limestone, true, 4201);
    for (const QPointF c : {QPointF(16, 16), QPointF(104, 16), QPointF(16, 68), QPointF(104, 68)})
        goldenSign(img, QStringLiteral("sun"), QRectF(c.x() - 6, c.y() - 6, 12, 12), false, 4202);
    return img;
}

// The chamber: four rows of cards on a dark inset; a darker lintel for the green title.
QImage background() {
    QImage img = chamber::wall(4203, 0.45f);
    chamber::darkInset(img, QRectF(18, 50, 584, 390), 4204);
    goldenSign(img, QStringLiteral("scarab"), QRectF(604, 200, 30, 30), true, 4205);
    goldenSign(img, QStringLiteral("ankh"), QRectF(608, 280, 22, 36), true, 4206);
    vignette(img, 0.25f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor411a",
                   "bmp",
                   {120, 84},
                   1,
                   0,
                   "pairs room: a limestone card for a red number; the lottery's frame",
                   card});
    out.push_back({"bakPara",
                   "jpg",
                   {640, 480},
                   1,
                   0,
                   "pairs room: a dark inset for four rows of four cards",
                   background});
}

} // namespace tool::pictures::rooms::pairs
