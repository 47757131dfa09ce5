// The cipher room's background: a limestone lintel for the black title and a dark tablet on
// which the numbers and the letters stand.
#include "../catalogue.h"
#include "room_chamber.h"

namespace tool::pictures::rooms::cipher {

namespace {

QImage background() {
    QImage img = chamber::wall(4301, 0.5f, false);
    // The lintel: pale limestone across the top, so the black title reads.
    tablet(img, QRectF(40, 6, 560, 70), 4302);
    // The code tablet: a wide dark plate for the numbers above and the letters below.
    chamber::darkInset(img, QRectF(24, 110, 592, 250), 4303);
    goldRule(img, QRectF(60, 232, 520, 4));
    // The tries below.
    chamber::darkInset(img, QRectF(150, 386, 340, 54), 4304);
    for (const double x : {20.0, 620.0})
        goldenSign(img, QStringLiteral("cobra"), QRectF(x - 12, 386, 24, 44), x > 320, 4305);
    vignette(img, 0.2f);
    return img;
}

} // namespace

void addPictures(std::vector<PictureSpec>& out) {
    out.push_back({"zor116",
                   "jpg",
                   {640, 480},
                   1,
                   0,
                   "cipher room: a limestone lintel, a dark code tablet, a plate for the tries",
                   background});
}

} // namespace tool::pictures::rooms::cipher
